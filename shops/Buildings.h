// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::shops {

void ChooseHouse(GameContext& game, int32_t building); // Image30Click
// ColorButton9Click. True when the chosen building is now hired.
bool Hire(GameContext& game);

} // namespace rollopack::shops
