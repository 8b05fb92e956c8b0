// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pages/ControlSpec.h"

#include <cstdint>
#include <string>

namespace rollopack::ui {

// The pace strip at the main page's bottom right, below the machine panels:
// whether the clock runs and at which speed, the pause button and one button
// for each speed. The engine never writes to it; the window does.
namespace pace {
inline constexpr const char* State = "PaceState";
inline constexpr const char* Pause = "PacePause";
// "PaceSpeed4" for x4.
std::string SpeedButton(int32_t speed);
} // namespace pace

PageSpec PaceStrip();

} // namespace rollopack::ui
