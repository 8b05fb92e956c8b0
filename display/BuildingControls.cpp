// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/BuildingControls.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

using namespace control_literals;

// clang-format off
constexpr OneBased<BuildingControls, BuildingCount> Controls = std::array<BuildingControls, BuildingCount>{{
    {"Image30"_control, "Label82"_control},
    {"Image31"_control, "Label160"_control},
    {"Image32"_control, "Label161"_control},
    {"Image33"_control, "Label162"_control},
    {"Image34"_control, "Label163"_control},
    {"Image35"_control, "Label164"_control},
}};
// clang-format on

} // namespace

// Rows count from 1: building b has picture Image(29 + b), so building 1 is Image30 and building 6
// is Image35. The marks are less regular, Label82 for building 1 and then Label160 to Label164,
// hence a table.
const BuildingControls& BuildingControlsOf(int32_t building) {
    return Controls[building];
}

} // namespace rollopack
