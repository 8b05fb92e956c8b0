#include "display/FoilCells.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// Two rows of four: F200..F500 above F600..F1200.
// clang-format off
constexpr OneBased<FoilCell, FoilCount> Cells = std::array<FoilCell, FoilCount>{{
    {"Label125", "Label126", 520, 12, "Label165", "Label166", 556, 4},
    {"Label127", "Label128", 568, 12, "Label167", "Label168", 604, 4},
    {"Label129", "Label130", 616, 12, "Label169", "Label170", 652, 4},
    {"Label131", "Label132", 664, 12, "Label171", "Label172", 700, 4},
    {"Label133", "Label134", 520, 48, "Label173", "Label174", 556, 40},
    {"Label135", "Label136", 568, 48, "Label175", "Label176", 604, 40},
    {"Label137", "Label138", 616, 48, "Label177", "Label178", 652, 40},
    {"Label139", "Label140", 664, 48, "Label179", "Label180", 700, 40},
}};
// clang-format on

} // namespace

const FoilCell& FoilCellOf(int32_t foil) {
    return Cells[foil];
}

} // namespace rollopack
