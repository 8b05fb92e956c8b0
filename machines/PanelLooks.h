#pragma once

#include "core/Engine.h"
#include "machines/PanelControls.h"

#include <cstdint>
#include <string>

namespace rollopack {

// Looks of a panel half that more than one operation sets.

// Machine half of a place without a machine: "180.jpg", no hint, load, start and
// stop hidden, repair, sell and destroy disabled. The condition gauge is the
// caller's: full for a place shown empty, empty for a machine just removed.
void ShowNoMachine(Engine& engine, const PanelControls& panel);

// Job half without a job: "60.jpg", "-", both counters "0". The job gauge and
// the take back button are the caller's.
void ShowNoJob(Engine& engine, const PanelControls& panel);

} // namespace rollopack
