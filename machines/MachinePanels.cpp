/*
 * Brings the controls of one place's panel in line with that place's slot in state_. PanelOf turns
 * the place number into control names, and the machine half and the job half are redrawn by
 * separate methods, so a change that touches both halves needs both calls. The two free functions
 * give a half its bare look and leave its gauge to the caller. Place numbers that IsPlace refuses
 * are ignored.
 */
#include "core/Catalogs.h"
#include "core/Engine.h"
#include "machines/PanelControls.h"
#include "machines/PanelLooks.h"
#include "machines/Places.h"

#include <string>

namespace rollopack {

namespace {

// A full bar stands for "nothing here" on both gauges.
constexpr int32_t FullBar = 100;

void ShowMachineButtons(Screen& screen, const PanelControls& panel, bool machine) {
    // Take back is not in either group: it depends on the job, so ShowMachineItem switches it.
    for (const char* button : {panel.Load, panel.Start, panel.Stop})
        screen.SetVisible(button, machine);
    for (const char* button : {panel.Repair, panel.Sell, panel.Destroy})
        screen.SetEnabled(button, machine);
}

// "baby-SL F200 - 400"
std::string MachineHint(const MachineModel& model) {
    return std::string(model.Stem) + " F" + std::to_string(model.MinWidth) + " - " +
           std::to_string(model.MaxWidth);
}

} // namespace

void ShowNoMachine(Engine& engine, const PanelControls& panel) {
    engine.ShowPicture(panel.MachinePicture, "180.jpg");
    engine.screen.SetHint(panel.MachinePicture, "");
    ShowMachineButtons(engine.screen, panel, false);
}

void ShowNoJob(Engine& engine, const PanelControls& panel) {
    engine.ShowPicture(panel.JobPicture, "60.jpg");
    engine.screen.SetText(panel.FoilLabel, "-");
    engine.screen.SetText(panel.ToDo, "0");
    engine.screen.SetText(panel.Done, "0");
}

void Engine::ShowMachine(int32_t place) {
    if (!IsPlace(place))
        return;
    const PanelControls& panel = PanelOf(place);
    const MachineSlot& slot = state_.Slots[place];
    if (!IsModel(slot.Model)) {
        screen.SetGaugeMax(panel.ConditionGauge, FullBar);
        screen.SetGaugePos(panel.ConditionGauge, FullBar);
        ShowNoMachine(*this, panel);
        return;
    }
    // The catalogue is indexed only after IsModel has accepted the number.
    const MachineModel& model = Models()[slot.Model];
    screen.SetGaugeMax(panel.ConditionGauge, model.FullCondition);
    screen.SetGaugePos(panel.ConditionGauge, slot.Condition);
    ShowPicture(panel.MachinePicture, std::string("mach/") + model.Stem + ".jpg");
    screen.SetHint(panel.MachinePicture, MachineHint(model));
    ShowMachineButtons(screen, panel, true);
}

// Not purely a display call: it can clear JobItem in the slot before drawing. Only model 0 does
// so; the other job fields stay as they are.
void Engine::ShowMachineItem(int32_t place) {
    if (!IsPlace(place))
        return;
    MachineSlot& slot = state_.Slots[place];
    // A place without a machine holds no job.
    if (slot.Model == 0)
        slot.JobItem = 0;
    const PanelControls& panel = PanelOf(place);
    if (slot.JobItem <= 0) {
        ShowNoJob(*this, panel);
        screen.SetGaugeMax(panel.JobGauge, FullBar);
        screen.SetGaugePos(panel.JobGauge, FullBar);
        screen.SetEnabled(panel.TakeBack, false);
        return;
    }
    ShowItemPicture(panel.JobPicture, slot.JobItem);
    screen.SetText(panel.FoilLabel, FoilName(slot.JobFoil));
    // The bar's scale is the whole job: with JobQty 500 and Done 120 it stands at 120 of 500.
    screen.SetGaugeMax(panel.JobGauge, slot.JobQty);
    screen.SetGaugePos(panel.JobGauge, slot.Done);
    screen.SetText(panel.ToDo, std::to_string(slot.ToPack));
    screen.SetText(panel.Done, std::to_string(slot.Done));
    screen.SetEnabled(panel.TakeBack, true);
}

// Changes the lamp only; the slot's Running flag is left to the caller.
void Engine::BlinkerOnOff(int32_t place, bool on) {
    if (IsPlace(place))
        screen.SetBlinking(PanelOf(place).Led, on);
}

} // namespace rollopack
