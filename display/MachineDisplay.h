// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"
#include "display/PanelControls.h"

#include <cstdint>

namespace rollopack::display {

// The machine half of place's panel from its slot.
void ShowMachine(GameContext& game, int32_t place);
// The job half of place's panel from its slot; a place without a machine holds no job.
void ShowMachineItem(GameContext& game, int32_t place);
void BlinkerOnOff(GameContext& game, int32_t place, bool on);
// The job half after a job has left: its gauge's maximum and the take back button stay.
void DeleteItemVisual(GameContext& game, int32_t place);

// Machine half of a place without a machine: "180.jpg", no hint, load, start and
// stop hidden, repair, sell and destroy disabled. The condition gauge is the
// caller's: full for a place shown empty, empty for a machine just removed.
void ShowNoMachine(GameContext& game, const PanelControls& panel);

// Job half without a job: "60.jpg", "-", both counters "0". The job gauge and
// the take back button are the caller's.
void ShowNoJob(GameContext& game, const PanelControls& panel);

} // namespace rollopack::display
