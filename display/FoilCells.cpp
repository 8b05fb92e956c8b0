#include "display/FoilCells.h"

#include "core/Errors.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// clang-format off
constexpr OneBased<FoilCell, FoilCount> Cells = std::array<FoilCell, FoilCount>{{
    {"Label125", "Label126", "Label165", "Label166"},
    {"Label127", "Label128", "Label167", "Label168"},
    {"Label129", "Label130", "Label169", "Label170"},
    {"Label131", "Label132", "Label171", "Label172"},
    {"Label133", "Label134", "Label173", "Label174"},
    {"Label135", "Label136", "Label175", "Label176"},
    {"Label137", "Label138", "Label177", "Label178"},
    {"Label139", "Label140", "Label179", "Label180"},
}};
// clang-format on

} // namespace

const FoilCell& FoilCellOf(int32_t foil) {
    return Cells[foil];
}

} // namespace rollopack
