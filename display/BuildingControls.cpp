#include "display/BuildingControls.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// clang-format off
constexpr OneBased<BuildingControls, BuildingCount> Controls = std::array<BuildingControls, BuildingCount>{{
    {"Image30", "Label82"},
    {"Image31", "Label160"},
    {"Image32", "Label161"},
    {"Image33", "Label162"},
    {"Image34", "Label163"},
    {"Image35", "Label164"},
}};
// clang-format on

} // namespace

const BuildingControls& BuildingControlsOf(int32_t building) {
    return Controls[building];
}

} // namespace rollopack
