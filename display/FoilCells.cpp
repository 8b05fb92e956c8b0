// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/FoilCells.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

using namespace control_literals;

// clang-format off
constexpr OneBased<FoilCell, FoilCount> Cells = std::array<FoilCell, FoilCount>{{
    {"Label125"_control, "Label126"_control, "Label165"_control, "Label166"_control},
    {"Label127"_control, "Label128"_control, "Label167"_control, "Label168"_control},
    {"Label129"_control, "Label130"_control, "Label169"_control, "Label170"_control},
    {"Label131"_control, "Label132"_control, "Label171"_control, "Label172"_control},
    {"Label133"_control, "Label134"_control, "Label173"_control, "Label174"_control},
    {"Label135"_control, "Label136"_control, "Label175"_control, "Label176"_control},
    {"Label137"_control, "Label138"_control, "Label177"_control, "Label178"_control},
    {"Label139"_control, "Label140"_control, "Label179"_control, "Label180"_control},
}};
// clang-format on

} // namespace

// Rows count from 1. The labels run in pairs, name then value: foil f has Label(123 + 2f) and the
// next one on the main page, and Label(163 + 2f) and the next one in the shop. Foil 3 thus has
// Label129 and Label130, Label169 and Label170.
const FoilCell& FoilCellOf(int32_t foil) {
    return Cells[foil];
}

} // namespace rollopack
