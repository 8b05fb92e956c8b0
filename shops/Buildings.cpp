// SPDX-License-Identifier: GPL-3.0-or-later
#include "shops/Buildings.h"

#include "core/Catalogs.h"
#include "display/MachineDisplay.h"
#include "display/ShopDisplay.h"

#include <vector>

namespace rollopack::shops {

namespace {

using BuildingRange = OneBased<Building, BuildingCount>;

bool HasMachine(const MachineSlot& slot) {
    return slot.Model != 0;
}

int32_t MachineCount(const GameState& state) {
    int32_t count = 0;
    for (int32_t p = 1; p <= PlaceCount; ++p)
        if (HasMachine(state.Slots[p]))
            ++count;
    return count;
}

struct Move {
    int32_t From;
    int32_t To;
};

// Moves every machine standing above `places` into the lowest free place below
// it, with its job and running state. The caller has checked that they fit.
std::vector<Move> MoveMachinesDown(GameState& state, int32_t places) {
    std::vector<Move> moves;
    int32_t to = 1;
    for (int32_t from = places + 1; from <= PlaceCount; ++from) {
        MachineSlot& leaving = state.Slots[from];
        if (!HasMachine(leaving))
            continue;
        while (HasMachine(state.Slots[to]))
            ++to;
        state.Slots[to] = leaving;
        leaving.Model = 0;
        leaving.Running = false;
        leaving.JobQty = 0;
        leaving.JobItem = 0;
        moves.push_back({from, to});
    }
    return moves;
}

} // namespace

void ChooseHouse(GameContext& game, int32_t building) {
    if (!BuildingRange::InRange(building) || game.state.HouseFree[building] != 1)
        return;
    game.state.ChosenHouse = building;
    display::ShowHouse(game);
}

bool Hire(GameContext& game) {
    GameState& s = game.state;
    const int32_t b = s.ChosenHouse;
    if (!BuildingRange::InRange(b))
        return false;
    const int32_t places = Buildings()[b].MachinePlaces;
    // Every building has its own place count, so this is the hired one.
    if (places == s.Places) {
        game.dialogs.Message("Sorry, you`re already hiring that building!");
        return false;
    }
    // All eight places count: a machine is never left in a place the new
    // building does not show.
    if (MachineCount(s) > places) {
        game.dialogs.Message("Sorry, but this building has too less place for all your machines!");
        return false;
    }

    const std::vector<Move> moves = MoveMachinesDown(s, places);
    s.House = b;
    s.Places = places;

    for (const Move& move : moves) {
        for (const int32_t p : {move.From, move.To}) {
            display::ShowMachine(game, p);
            display::ShowMachineItem(game, p);
            display::BlinkerOnOff(game, p, s.Slots[p].Running);
        }
    }
    display::ShowPlaces(game);
    return true;
}

} // namespace rollopack::shops
