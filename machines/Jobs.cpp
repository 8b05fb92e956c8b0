#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/Errors.h"
#include "core/SafeInt.h"
#include "machines/PanelControls.h"
#include "machines/PanelLooks.h"
#include "machines/Places.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rollopack {

namespace {

constexpr const char* StockListBox = "ListBox1";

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

// The stock entry a list line stands for: its first two characters, "01" to "99".
int32_t EntryOfLine(const std::string& line) {
    const std::string digits = line.substr(0, 2);
    const bool twoDigits =
        digits.size() == 2 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!twoDigits)
        throw ConversionError(digits);
    return (digits[0] - '0') * 10 + (digits[1] - '0');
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

void Engine::LoadJob(int32_t place) {
    if (!IsPlace(place))
        return;
    MachineSlot& slot = state_.Slots[place];
    if (!IsModel(slot.Model))
        return;
    if (slot.JobItem > 0) {
        dialogs.Message("Sorry, but you can wrap only one product at the time!");
        return;
    }
    const std::optional<std::string> line = screen.SelectedListLine(StockListBox);
    if (!line) {
        dialogs.Message("Please select a stock item first!");
        return;
    }
    const int32_t n = EntryOfLine(*line);
    CheckIsEntry(state_, n);
    // The selected-entry picture goes blank even when a check below refuses.
    ResetSelectedEntry();

    const Order entry = state_.Stock[n];
    const MachineModel& model = Models()[slot.Model];
    if (entry.Foil < model.MinFoil || entry.Foil > model.MaxFoil) {
        dialogs.Message("Sorry, but your machine can not handle that type of foil (" +
                        FoilName(entry.Foil) + ")!");
        return;
    }
    const int32_t rolls = RollsNeeded(entry.Qty);
    if (state_.FoilStock[entry.Foil] < rolls) {
        dialogs.Message("Sorry, but you have not enough " + FoilName(entry.Foil) +
                        " foil for this task!");
        return;
    }

    // All checked: the rolls, the machine and the stock change together, and
    // only then the displays, so that no failure can leave half a load behind.
    state_.FoilStock[entry.Foil] -= rolls;
    slot.JobQty = entry.Qty;
    slot.JobItem = entry.Item;
    slot.JobDays = entry.Days;
    slot.JobPrice = entry.Price;
    slot.JobFoil = entry.Foil;
    slot.ToPack = entry.Qty;
    slot.Done = 0;
    RemoveStockEntry(state_, n);

    ShowYourFoil();
    ShowMachineItem(place);
    RebuildStockList();
}

void Engine::StartMachine(int32_t place) {
    if (!IsPlace(place))
        return;
    MachineSlot& slot = state_.Slots[place];
    // A model the catalogue does not know could not be worn or run by the clock.
    if (!IsModel(slot.Model) || slot.JobQty == 0)
        return;
    slot.Running = true;
    BlinkerOnOff(place, true);
}

void Engine::StopMachine(int32_t place) {
    if (!IsPlace(place))
        return;
    state_.Slots[place].Running = false;
    BlinkerOnOff(place, false);
}

void Engine::TakeBack(int32_t place) {
    if (!IsPlace(place))
        return;
    if (state_.Slots[place].JobItem <= 0) {
        dialogs.Message("Sorry, but there is nothing to take back!");
        return;
    }
    if (state_.StockCount >= MaxStock) {
        dialogs.Message("Sorry, you have too less place in your building!");
        return;
    }
    ItemTakeBack(place);
}

bool Engine::ItemTakeBack(int32_t place) {
    if (!IsPlace(place))
        return true;
    MachineSlot& slot = state_.Slots[place];
    slot.Running = false;
    BlinkerOnOff(place, false);
    if (slot.JobItem <= 0)
        return true;

    // Only the clock, losing a machine, comes here with a full list: the job
    // then has no entry to go to and is dropped, its unused rolls returned.
    const int32_t k = state_.StockCount + 1;
    const bool listHasRoom = k >= 1 && k <= MaxStock;
    if (listHasRoom) {
        state_.StockCount = k;
        state_.Stock[k] =
            Order{slot.ToPack, slot.JobItem, slot.JobDays, slot.JobPrice, slot.JobFoil};
        state_.StockTotal = AddClamped(state_.StockTotal, slot.ToPack);
    }
    if (IsFoil(slot.JobFoil))
        state_.FoilStock[slot.JobFoil] =
            AddClamped(state_.FoilStock[slot.JobFoil], RollsReturned(slot.ToPack));
    slot.JobQty = 0;
    slot.JobItem = 0;

    if (listHasRoom)
        screen.AddListLine(StockListBox, StockLine(k));
    ShowYourFoil();
    DeleteItemVisual(place);
    return listHasRoom;
}

void Engine::DeleteItemVisual(int32_t place) {
    if (!IsPlace(place))
        return;
    const PanelControls& panel = PanelOf(place);
    ShowNoJob(*this, panel);
    // The gauge's maximum and the take back button stay as they were.
    screen.SetGaugePos(panel.JobGauge, 0);
}

} // namespace rollopack
