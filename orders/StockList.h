// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

namespace rollopack::orders {

// ListBox1MouseUp: the selected entry's picture and foil, or none.
void StockListMouseUp(GameContext& game);

} // namespace rollopack::orders
