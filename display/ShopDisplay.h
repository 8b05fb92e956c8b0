// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

namespace rollopack::display {

// The rolls in stock, in the foil tables of the main page and the wrap roll shop.
void ShowYourFoil(GameContext& game);
// Label100 from the current promotion.
void ShowPromo(GameContext& game);
// The chosen building's picture and its places, storage and rent.
void ShowHouse(GameContext& game);
// The NOT FREE marks of the buildings.
void HousesOnOff(GameContext& game);
// The machine panels of the hired building's places.
void ShowPlaces(GameContext& game);

} // namespace rollopack::display
