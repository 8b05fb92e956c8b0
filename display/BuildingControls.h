#pragma once

#include <cstdint>

namespace rollopack {

// Building b's picture (Tag b) and its NOT FREE mark on the building page.
struct BuildingControls {
    const char* Picture;
    const char* Mark;
};

// Building 1..6; any other building throws IndexError.
const BuildingControls& BuildingControlsOf(int32_t building);

} // namespace rollopack
