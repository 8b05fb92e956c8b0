// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

namespace rollopack::orders {

// The arrows of the order board; each wraps around the offers.
void PreviousOffer(GameContext& game); // SpeedButton25Click
void NextOffer(GameContext& game);     // SpeedButton26Click
// ACCEPT: the shown offer into the stock list, if the building's storage allows.
void Accept(GameContext& game); // ColorButton4Click

} // namespace rollopack::orders
