// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

namespace rollopack::orders {

// The ticked publicity options make their offers and are paid; the board then
// shows the last offer.
void GetNewOrders(GameContext& game);

} // namespace rollopack::orders
