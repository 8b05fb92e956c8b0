#pragma once

#include <cstdint>

namespace rollopack {

// The controls of one machine panel on the main page, by place.
struct PanelControls {
    const char* Panel;
    const char* MachinePicture;
    const char* ConditionGauge;
    const char* Load;
    const char* Start;
    const char* Stop;
    const char* Led;
    const char* Repair;
    const char* Sell;
    const char* Destroy;
    const char* JobPicture;
    const char* FoilLabel;
    const char* ToDo;
    const char* Done;
    const char* JobGauge;
    const char* TakeBack;
};

// Place 1..8; any other place throws IndexError.
const PanelControls& PanelOf(int32_t place);

} // namespace rollopack
