#pragma once

#include <cstdint>

namespace rollopack {

// The cell of foil f in the two foil stock tables (main page, wrap roll shop page).
struct FoilCell {
    const char* MainName;
    const char* MainValue;
    int MainLeft; // of the name label; the value label sits 16 pixels below
    int MainTop;
    const char* ShopName;
    const char* ShopValue;
    int ShopLeft;
    int ShopTop;
};

// Foil 1..8; any other foil throws IndexError.
const FoilCell& FoilCellOf(int32_t foil);

} // namespace rollopack
