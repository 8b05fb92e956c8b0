// SPDX-License-Identifier: GPL-3.0-or-later
#include "machines/Production.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/MachineDisplay.h"
#include "display/Notices.h"
#include "machines/Jobs.h"
#include "machines/MachineService.h"

#include <string>

namespace rollopack::machines {

namespace {

// Shown before the job goes back; ItemTakeBack drops a job that no longer fits
// into a full stock list and returns its foil instead.
std::string LostMachineMessage(const GameState& s, const MachineSlot& slot) {
    if (s.StockCount >= MaxStock && slot.JobItem > 0)
        return "You lost a machine\nYour stock list is full, so its job is lost; the foil it had "
               "left is back in store.";
    return "You lost a machine";
}

void FinishJob(GameContext& game, int32_t place) {
    GameState& s = game.state;
    MachineSlot& slot = s.Slots[place];
    // Told, since a finished machine stands idle unnoticed until it is loaded again.
    const Order job{
        .Qty = slot.JobQty, .Item = slot.JobItem, .Days = 0, .Price = slot.JobPrice, .Foil = 0};
    slot.ToPack = 0;
    slot.Done = slot.JobQty;
    game.SetSaldo(Reason::JobPaid, AddClamped(s.Saldo, slot.JobPrice));
    slot.Running = false;
    display::BlinkerOnOff(game, place, false);
    slot.JobQty = 0;
    slot.JobItem = 0;
    display::DeleteItemVisual(game, place);
    display::Notice(game, "Machine " + std::to_string(place) + " has finished " +
                              display::JobName(game, job) + ": $" + game.Amount(job.Price, 1) +
                              " paid");
}

} // namespace

void RunPlace(GameContext& game, int32_t place) {
    GameState& s = game.state;
    MachineSlot& slot = s.Slots[place];
    // A place that holds no known model has nothing to wear or to work with.
    if (!slot.Running || !OneBased<MachineModel, ModelCount>::InRange(slot.Model))
        return;
    const MachineModel& model = Models()[slot.Model];
    const PanelControls& panel = PanelOf(place);

    slot.Condition = SubClamped(slot.Condition, model.Wear);
    if (slot.Condition < 1) {
        // Lost: it packs nothing more in this tick.
        game.dialogs.Message(LostMachineMessage(s, slot));
        ItemTakeBack(game, place);
        DeleteMachine(game, place);
        return;
    }
    game.screen.SetGaugePos(panel.ConditionGauge, slot.Condition);

    slot.ToPack = SubClamped(slot.ToPack, model.Speed);
    slot.Done = SubClamped(slot.JobQty, slot.ToPack);
    game.screen.SetText(panel.ToDo, std::to_string(slot.ToPack));
    game.screen.SetText(panel.Done, std::to_string(slot.Done));
    game.screen.SetGaugePos(panel.JobGauge, slot.Done);
    if (slot.ToPack <= 0)
        FinishJob(game, place);
}

} // namespace rollopack::machines
