#include "core/Engine.h"

#include "core/Catalogs.h"
#include "shops/BuildingControls.h"

#include <string>
#include <vector>

namespace rollopack {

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

void Engine::ShowHouse() {
    const int32_t b = state_.ChosenHouse;
    if (!BuildingRange::InRange(b)) {
        // A file may name no building: show none rather than fail.
        screen.ClearPicture("Image36");
        screen.SetText("Label94", "");
        screen.SetText("Label95", "");
        screen.SetText("Label96", "");
        return;
    }
    const Building& building = Buildings()[b];
    ShowPicture("Image36", "pix/bh" + std::to_string(b) + ".jpg");
    screen.SetText("Label94",
                   "Room for " + std::to_string(building.MachinePlaces) + " packaging machines");
    screen.SetText("Label95", "Magazin for " + Amount(building.Storage, 7) + " pieces");
    screen.SetText("Label96", "$" + Amount(building.Rent, 5) + " per week");
}

void Engine::HousesOnOff() {
    for (int32_t b = 1; b <= BuildingCount; ++b)
        screen.SetVisible(BuildingControlsOf(b).Mark, state_.HouseFree[b] == 0);
}

void Engine::ChooseHouse(int32_t building) {
    if (!BuildingRange::InRange(building) || state_.HouseFree[building] != 1)
        return;
    state_.ChosenHouse = building;
    ShowHouse();
}

void Engine::Hire() {
    const int32_t b = state_.ChosenHouse;
    if (!BuildingRange::InRange(b))
        return;
    const int32_t places = Buildings()[b].MachinePlaces;
    // Every building has its own place count, so this is the hired one.
    if (places == state_.Places) {
        dialogs.Message("Sorry, you`re already hiring that building!");
        return;
    }
    // All eight places count: a machine is never left in a place the new
    // building does not show.
    if (MachineCount(state_) > places) {
        dialogs.Message("Sorry, but this building has too less place for all your machines!");
        return;
    }

    const std::vector<Move> moves = MoveMachinesDown(state_, places);
    state_.House = b;
    state_.Places = places;

    for (const Move& move : moves) {
        for (const int32_t p : {move.From, move.To}) {
            ShowMachine(p);
            ShowMachineItem(p);
            BlinkerOnOff(p, state_.Slots[p].Running);
        }
    }
    ShowPlaces();
    ShowMainAndRun();
}

} // namespace rollopack
