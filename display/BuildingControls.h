// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstdint>

namespace rollopack {

// Building b's picture (Tag b) and its NOT FREE mark on the building page.
struct BuildingControls {
    ControlName Picture;
    ControlName Mark;
};

// Building 1..6; any other building throws IndexError.
const BuildingControls& BuildingControlsOf(int32_t building);

} // namespace rollopack
