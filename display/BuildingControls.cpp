#include "display/BuildingControls.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// Three rows of two. The mark of building 6 stands 4 pixels higher than that of 5.
// clang-format off
constexpr OneBased<BuildingControls, BuildingCount> Controls = std::array<BuildingControls, BuildingCount>{{
    {"Image30", 36, 76, "Label82", 88, 148},
    {"Image31", 260, 76, "Label160", 312, 148},
    {"Image32", 36, 248, "Label161", 88, 316},
    {"Image33", 260, 248, "Label162", 312, 316},
    {"Image34", 36, 420, "Label163", 88, 496},
    {"Image35", 260, 420, "Label164", 312, 492},
}};
// clang-format on

} // namespace

const BuildingControls& BuildingControlsOf(int32_t building) {
    return Controls[building];
}

} // namespace rollopack
