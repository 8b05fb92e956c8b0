// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstdint>

namespace rollopack {

// The controls of one machine panel on the main page, by place.
struct PanelControls {
    ControlName Panel;
    ControlName MachinePicture;
    ControlName ConditionGauge;
    ControlName Load;
    ControlName Start;
    ControlName Stop;
    ControlName Led;
    ControlName Repair;
    ControlName Sell;
    ControlName Destroy;
    ControlName JobPicture;
    ControlName FoilLabel;
    ControlName ToDo;
    ControlName Done;
    ControlName JobGauge;
    ControlName TakeBack;
};

// Place 1..8; any other place throws IndexError.
const PanelControls& PanelOf(int32_t place);

} // namespace rollopack
