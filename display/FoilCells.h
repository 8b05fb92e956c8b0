// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstdint>

namespace rollopack {

// The cell of foil f in the two foil stock tables (main page, wrap roll shop page).
struct FoilCell {
    ControlName MainName;
    ControlName MainValue;
    ControlName ShopName;
    ControlName ShopValue;
};

// Foil 1..8; any other foil throws IndexError.
const FoilCell& FoilCellOf(int32_t foil);

} // namespace rollopack
