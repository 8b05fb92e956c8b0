// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/Jobs.h"

#include "core/Catalogs.h"
#include "core/Errors.h"
#include "core/Places.h"
#include "core/SafeInt.h"
#include "display/Controls.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/ShopDisplay.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rollopack::machines {

namespace {

bool IsFoil(int32_t foil) {
    return foil >= 1 && foil <= FoilCount;
}

// One roll per 100 pieces begun. In 64 bits: a file may hold any quantity.
int32_t RollsNeeded(int32_t qty) {
    return Clamp32(std::max<int64_t>(0, (int64_t{qty} + 99) / 100));
}

// One roll per 100 pieces left; a last part of up to 10 pieces gives none back.
int32_t RollsReturned(int32_t toPack) {
    return Clamp32(std::max<int64_t>(0, (int64_t{toPack} + 89) / 100));
}

// The stock entry a list line stands for; a line that does not begin with it
// is a conversion error, as the game has always reported it.
int32_t EntryOfLine(const std::string& line) {
    const std::optional<int32_t> n = display::StockEntryOfLine(line);
    if (!n)
        throw ConversionError(line.substr(0, 2));
    return *n;
}

// A line that names no current entry means the list and the stock disagree:
// a fault to report, never an entry to guess.
void CheckIsEntry(const GameState& state, int32_t n) {
    const int32_t count = state.StockCount;
    if (count > MaxStock || n < 1 || n > count)
        throw IndexError("stock entry " + std::to_string(n) + " outside 1.." +
                         std::to_string(count));
}

// The last entry takes the number of the removed one; the others keep theirs.
void RemoveStockEntry(GameState& state, int32_t n) {
    if (n < state.StockCount)
        state.Stock[n] = state.Stock[state.StockCount];
    state.StockCount -= 1;
}

} // namespace

void LoadJob(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    GameState& s = game.state;
    MachineSlot& slot = s.Slots[place];
    if (!IsModel(slot.Model))
        return;
    if (slot.JobItem > 0) {
        game.dialogs.Message("Sorry, but you can wrap only one product at the time!");
        return;
    }
    const std::optional<std::string> line = game.screen.SelectedListLine(control::StockList);
    if (!line) {
        game.dialogs.Message("Please select a stock item first!");
        return;
    }
    const int32_t n = EntryOfLine(*line);
    CheckIsEntry(s, n);
    // The selected-entry picture goes blank even when a check below refuses.
    display::ResetSelectedEntry(game);

    const Order entry = s.Stock[n];
    const MachineModel& model = Models()[slot.Model];
    if (entry.Foil < model.MinFoil || entry.Foil > model.MaxFoil) {
        game.dialogs.Message("Sorry, but your machine can not handle that type of foil (" +
                             FoilName(entry.Foil) + ")!");
        return;
    }
    const int32_t rolls = RollsNeeded(entry.Qty);
    if (s.FoilStock[entry.Foil] < rolls) {
        game.dialogs.Message("Sorry, but you have not enough " + FoilName(entry.Foil) +
                             " foil for this task!");
        return;
    }

    // All checked: the rolls, the machine and the stock change together, and
    // only then the displays, so that no failure can leave half a load behind.
    s.FoilStock[entry.Foil] -= rolls;
    slot.JobQty = entry.Qty;
    slot.JobItem = entry.Item;
    slot.JobDays = entry.Days;
    slot.JobPrice = entry.Price;
    slot.JobFoil = entry.Foil;
    slot.ToPack = entry.Qty;
    slot.Done = 0;
    RemoveStockEntry(s, n);

    display::ShowYourFoil(game);
    display::ShowMachineItem(game, place);
    display::RebuildStockList(game);
}

void StartMachine(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    MachineSlot& slot = game.state.Slots[place];
    // A model the catalogue does not know could not be worn or run by the clock.
    if (!IsModel(slot.Model) || slot.JobQty == 0)
        return;
    slot.Running = true;
    display::BlinkerOnOff(game, place, true);
}

void StopMachine(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    game.state.Slots[place].Running = false;
    display::BlinkerOnOff(game, place, false);
}

void TakeBack(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    if (game.state.Slots[place].JobItem <= 0) {
        game.dialogs.Message("Sorry, but there is nothing to take back!");
        return;
    }
    if (game.state.StockCount >= MaxStock) {
        game.dialogs.Message("Sorry, you have too less place in your building!");
        return;
    }
    ItemTakeBack(game, place);
}

bool ItemTakeBack(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return true;
    GameState& s = game.state;
    MachineSlot& slot = s.Slots[place];
    slot.Running = false;
    display::BlinkerOnOff(game, place, false);
    if (slot.JobItem <= 0)
        return true;

    // Only the clock, losing a machine, comes here with a full list: the job
    // then has no entry to go to and is dropped, its unused rolls returned.
    const int32_t k = s.StockCount + 1;
    const bool listHasRoom = k >= 1 && k <= MaxStock;
    if (listHasRoom) {
        s.StockCount = k;
        s.Stock[k] = Order{slot.ToPack, slot.JobItem, slot.JobDays, slot.JobPrice, slot.JobFoil};
        s.StockTotal = AddClamped(s.StockTotal, slot.ToPack);
    }
    if (IsFoil(slot.JobFoil))
        s.FoilStock[slot.JobFoil] =
            AddClamped(s.FoilStock[slot.JobFoil], RollsReturned(slot.ToPack));
    slot.JobQty = 0;
    slot.JobItem = 0;

    if (listHasRoom)
        display::AddStockLine(game, k);
    display::ShowYourFoil(game);
    display::DeleteItemVisual(game, place);
    return listHasRoom;
}

} // namespace rollopack::machines
