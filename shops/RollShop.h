// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::shops {

void BuyFoilLot(GameContext& game, int32_t lot); // ColorButton12Click
void BuyPromo(GameContext& game);                // ColorButton15Click
// A new promotion: foil, rolls and price from one draw.
void NewFoilPromo(GameContext& game);

} // namespace rollopack::shops
