// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/MachineDisplay.h"

#include "core/Catalogs.h"
#include "core/Places.h"
#include "display/Pictures.h"

#include <string>

namespace rollopack::display {

namespace {

// A full bar stands for "nothing here" on both gauges.
constexpr int32_t FullBar = 100;

// The two groups behave differently without a machine: load, start and stop disappear, while
// repair, sell and destroy stay in sight but disabled.
void ShowMachineButtons(Screen& screen, const PanelControls& panel, bool machine) {
    for (ControlName button : {panel.Load, panel.Start, panel.Stop})
        screen.SetVisible(button, machine);
    for (ControlName button : {panel.Repair, panel.Sell, panel.Destroy})
        screen.SetEnabled(button, machine);
}

// "baby-SL F200 - 400"
std::string MachineHint(const MachineModel& model) {
    return std::string(model.Stem) + " F" + std::to_string(model.MinWidth) + " - " +
           std::to_string(model.MaxWidth);
}

} // namespace

void ShowNoMachine(GameContext& game, const PanelControls& panel) {
    ShowPicture(game, panel.MachinePicture, "180.jpg");
    // Clears the hint ShowMachine may have set for a machine that stood here before.
    game.screen.SetHint(panel.MachinePicture, "");
    ShowMachineButtons(game.screen, panel, false);
}

// Shared by ShowMachineItem and DeleteItemVisual, which leave the job gauge in different
// positions: full in the first, 0 in the second.
void ShowNoJob(GameContext& game, const PanelControls& panel) {
    ShowPicture(game, panel.JobPicture, "60.jpg");
    game.screen.SetText(panel.FoilLabel, "-");
    game.screen.SetText(panel.ToDo, "0");
    game.screen.SetText(panel.Done, "0");
}

void ShowMachine(GameContext& game, int32_t place) {
    // A number that is no place is ignored, here and in the functions below, before it can index
    // the panels or the slots.
    if (!IsPlace(place))
        return;
    Screen& screen = game.screen;
    const PanelControls& panel = PanelOf(place);
    const MachineSlot& slot = game.state.Slots[place];
    // Tested before the model number is used as an index into Models().
    if (!IsModel(slot.Model)) {
        screen.SetGaugeMax(panel.ConditionGauge, FullBar);
        screen.SetGaugePos(panel.ConditionGauge, FullBar);
        ShowNoMachine(game, panel);
        return;
    }
    const MachineModel& model = Models()[slot.Model];
    // The maximum has to be set again for each machine, since an empty place leaves it at FullBar
    // and the scale differs by model. The position is then the slot's condition on that model's
    // own scale.
    screen.SetGaugeMax(panel.ConditionGauge, model.FullCondition);
    screen.SetGaugePos(panel.ConditionGauge, slot.Condition);
    ShowPicture(game, panel.MachinePicture, std::string("mach/") + model.Stem + ".jpg");
    screen.SetHint(panel.MachinePicture, MachineHint(model));
    ShowMachineButtons(screen, panel, true);
}

// Not a pure display function: it also clears the job item in the slot of a place without a
// machine, so that the test below takes the empty branch.
void ShowMachineItem(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    Screen& screen = game.screen;
    MachineSlot& slot = game.state.Slots[place];
    // A place without a machine holds no job.
    if (slot.Model == 0)
        slot.JobItem = 0;
    const PanelControls& panel = PanelOf(place);
    if (slot.JobItem <= 0) {
        ShowNoJob(game, panel);
        screen.SetGaugeMax(panel.JobGauge, FullBar);
        screen.SetGaugePos(panel.JobGauge, FullBar);
        // With no job there is nothing to take back; the other branch enables the button again.
        screen.SetEnabled(panel.TakeBack, false);
        return;
    }
    ShowItemPicture(game, panel.JobPicture, slot.JobItem);
    screen.SetText(panel.FoilLabel, FoilName(slot.JobFoil));
    // The bar measures finished pieces against the whole job: with JobQty 500 and Done 120 it
    // stands at 120 of 500. The to-do label comes from ToPack, not from the difference of these
    // two.
    screen.SetGaugeMax(panel.JobGauge, slot.JobQty);
    screen.SetGaugePos(panel.JobGauge, slot.Done);
    screen.SetText(panel.ToDo, std::to_string(slot.ToPack));
    screen.SetText(panel.Done, std::to_string(slot.Done));
    screen.SetEnabled(panel.TakeBack, true);
}

void BlinkerOnOff(GameContext& game, int32_t place, bool on) {
    if (IsPlace(place))
        game.screen.SetBlinking(PanelOf(place).Led, on);
}

// Changes the panel alone and leaves the slot as it is. The bar drops to 0 here, where
// ShowMachineItem would show a full one for a place without a job.
void DeleteItemVisual(GameContext& game, int32_t place) {
    if (!IsPlace(place))
        return;
    const PanelControls& panel = PanelOf(place);
    ShowNoJob(game, panel);
    // The gauge's maximum and the take back button stay as they were.
    game.screen.SetGaugePos(panel.JobGauge, 0);
}

} // namespace rollopack::display
