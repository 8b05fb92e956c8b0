#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/SafeInt.h"
#include "machines/PanelControls.h"
#include "machines/PanelLooks.h"
#include "machines/Places.h"

#include <cmath>
#include <string>

namespace rollopack {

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

} // namespace

int32_t Engine::RepairCost(int32_t model, int32_t condition) {
    if (!IsModel(model))
        return 0;
    const MachineModel& m = Models()[model];
    return Clamp32(WearShare(m, condition, ListPrice(m) / 8));
}

int32_t Engine::SalePrice(int32_t model, int32_t condition) {
    if (!IsModel(model))
        return 0;
    const MachineModel& m = Models()[model];
    return Clamp32(int64_t{ListPrice(m) / 3} * 2 - WearShare(m, condition, ListPrice(m) / 4));
}

void Engine::Repair(int32_t place) {
    if (!IsPlace(place) || !IsModel(state_.Slots[place].Model))
        return;
    MachineSlot& slot = state_.Slots[place];
    const int32_t cost = RepairCost(slot.Model, slot.Condition);
    if (cost > state_.Saldo) {
        dialogs.Message("Sorry, your balance is too low for repairing this machine!");
        return;
    }
    state_.Saldo = SubClamped(state_.Saldo, cost);
    ShowSaldo();
    slot.Condition = Models()[slot.Model].FullCondition;
    dialogs.Message("Repaired at $" + std::to_string(cost));
    // The clock may have ticked while the message was open.
    screen.SetGaugePos(PanelOf(place).ConditionGauge, slot.Condition);
}

void Engine::Sell(int32_t place) {
    if (!IsPlace(place) || !IsModel(state_.Slots[place].Model))
        return;
    MachineSlot& slot = state_.Slots[place];
    if (slot.JobQty > 0) {
        dialogs.Message("Please remove the products before selling the machine!");
        return;
    }
    // Stopped before any box opens, so the clock neither wears it nor runs it meanwhile.
    slot.Running = false;
    BlinkerOnOff(place, false);
    if (state_.Day % 2 == 0) {
        dialogs.Message("Sorry, nobody is interessed. Try tomorrow again!");
        return;
    }
    const int32_t price = SalePrice(slot.Model, slot.Condition);
    if (!dialogs.Question("Will you sell your machine for $" + std::to_string(price) + " ?"))
        return;
    DeleteMachine(place);
    // The balance labels catch up at the next tick.
    state_.Saldo = AddClamped(state_.Saldo, price);
    dialogs.Message("Sold for $" + std::to_string(price));
}

void Engine::Destroy(int32_t place) {
    if (!IsPlace(place) || !IsModel(state_.Slots[place].Model))
        return;
    MachineSlot& slot = state_.Slots[place];
    if (slot.JobQty > 0) {
        dialogs.Message("Please remove the products before destroying the machine!");
        return;
    }
    slot.Running = false;
    BlinkerOnOff(place, false);
    if (dialogs.Question("Destroying your machine? Are you sure?"))
        DeleteMachine(place);
}

void Engine::DeleteMachine(int32_t place) {
    if (!IsPlace(place))
        return;
    // Only the model goes: the callers have stopped the machine and emptied its job.
    state_.Slots[place].Model = 0;
    const PanelControls& panel = PanelOf(place);
    // An empty bar, its maximum left as it was, tells a lost place from a never used one.
    screen.SetGaugePos(panel.ConditionGauge, 0);
    ShowNoMachine(*this, panel);
}

} // namespace rollopack
