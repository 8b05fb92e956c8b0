// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/MachineService.h"

#include "core/Catalogs.h"
#include "core/Places.h"
#include "core/SafeInt.h"
#include "display/MachineDisplay.h"
#include "display/StatusDisplay.h"

#include <cmath>
#include <string>

namespace rollopack::machines {

namespace {

// ((F - C) / F) x part in floating point, in exactly this order, brought to the
// nearest dollar with halves to the even one (the default rounding mode).
// F - C is taken in 64 bits: a condition from a file may be any int32. The
// result stays far inside int64 since F is at least 1000.
int64_t WearShare(const MachineModel& model, int32_t condition, int32_t part) {
    const double worn = static_cast<double>(int64_t{model.FullCondition} - condition);
    return static_cast<int64_t>(std::nearbyint(worn / model.FullCondition * part));
}

int32_t ListPrice(const MachineModel& model) {
    return model.Prices[3];
}

// A place with a machine the catalogue knows: the only kind service works on.
bool HasKnownMachine(const GameState& state, int32_t place) {
    return IsPlace(place) && IsModel(state.Slots[place].Model);
}

} // namespace

int32_t RepairCost(int32_t model, int32_t condition) {
    if (!IsModel(model))
        return 0;
    const MachineModel& m = Models()[model];
    return Clamp32(WearShare(m, condition, ListPrice(m) / 8));
}

int32_t SalePrice(int32_t model, int32_t condition) {
    if (!IsModel(model))
        return 0;
    const MachineModel& m = Models()[model];
    return Clamp32(int64_t{ListPrice(m) / 3} * 2 - WearShare(m, condition, ListPrice(m) / 4));
}

void Repair(GameContext& game, int32_t place) {
    GameState& s = game.state;
    if (!HasKnownMachine(s, place))
        return;
    MachineSlot& slot = s.Slots[place];
    const int32_t cost = RepairCost(slot.Model, slot.Condition);
    if (cost > s.Saldo) {
        game.dialogs.Message("Sorry, your balance is too low for repairing this machine!");
        return;
    }
    game.SetSaldo(Reason::Repair, SubClamped(s.Saldo, cost));
    display::ShowSaldo(game);
    slot.Condition = Models()[slot.Model].FullCondition;
    game.dialogs.Message("Repaired at $" + std::to_string(cost));
    // The clock may have ticked while the message was open.
    game.screen.SetGaugePos(PanelOf(place).ConditionGauge, slot.Condition);
}

void Sell(GameContext& game, int32_t place) {
    GameState& s = game.state;
    if (!HasKnownMachine(s, place))
        return;
    MachineSlot& slot = s.Slots[place];
    if (slot.JobQty > 0) {
        game.dialogs.Message("Please remove the products before selling the machine!");
        return;
    }
    // Stopped before any box opens, so the clock neither wears it nor runs it meanwhile.
    slot.Running = false;
    display::BlinkerOnOff(game, place, false);
    if (s.Day % 2 == 0) {
        game.dialogs.Message("Sorry, nobody is interessed. Try tomorrow again!");
        return;
    }
    const int32_t price = SalePrice(slot.Model, slot.Condition);
    if (!game.dialogs.Question("Will you sell your machine for $" + std::to_string(price) + " ?"))
        return;
    DeleteMachine(game, place);
    // The balance labels catch up at the next tick.
    game.SetSaldo(Reason::MachineSold, AddClamped(s.Saldo, price));
    game.dialogs.Message("Sold for $" + std::to_string(price));
}

void Destroy(GameContext& game, int32_t place) {
    GameState& s = game.state;
    if (!HasKnownMachine(s, place))
        return;
    MachineSlot& slot = s.Slots[place];
    if (slot.JobQty > 0) {
        game.dialogs.Message("Please remove the products before destroying the machine!");
        return;
    }
    slot.Running = false;
    display::BlinkerOnOff(game, place, false);
    if (game.dialogs.Question("Destroying your machine? Are you sure?"))
        DeleteMachine(game, place);
}

void DeleteMachine(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    // Only the model goes: the callers have stopped the machine and emptied its job.
    game.state.Slots[place].Model = 0;
    const PanelControls& panel = PanelOf(place);
    // An empty bar, its maximum left as it was, tells a lost place from a never used one.
    game.screen.SetGaugePos(panel.ConditionGauge, 0);
    display::ShowNoMachine(game, panel);
}

} // namespace rollopack::machines
