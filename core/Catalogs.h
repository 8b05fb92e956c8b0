// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <string>

namespace rollopack {

struct MachineModel {
    const char* Stem;
    const char* ShopName;    // name on the machinery shop card
    const char* Description; // e.g. "hand-operated (slow)"
    int32_t MinWidth;
    int32_t MaxWidth;
    int32_t MinFoil;
    int32_t MaxFoil;
    int32_t Speed;
    int32_t FullCondition;
    OneBased<int32_t, 5> Prices;
    int32_t Wear;
};

struct Building {
    int32_t MachinePlaces;
    int32_t Storage;
    int32_t Rent;
};

struct FoilType {
    const char* Name;
    int32_t Width;
    int32_t StartPrice;
};

// The constant catalogues, 1-based like everything else.
const OneBased<MachineModel, ModelCount>& Models();
const OneBased<Building, BuildingCount>& Buildings();
const OneBased<FoilType, FoilCount>& Foils();

// Name of foil f, or "" when f is no foil number.
std::string FoilName(int32_t f);
// The foil of a product width; a width no foil has is F200's.
int32_t WidthToFoilnr(int32_t width);

} // namespace rollopack
