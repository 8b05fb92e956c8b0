// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::shops {

// A restock: every model is drawn in or out of stock at one of its prices.
void CreateShop(GameContext& game);
// ColorButton55Click. True when the machine was bought and stands in its place.
bool Buy(GameContext& game, int32_t model);

} // namespace rollopack::shops
