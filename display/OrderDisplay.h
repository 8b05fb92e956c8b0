// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rollopack::display {

// The order board: the offer under the cursor, or the standing offer at cursor 0.
void ShowOrders(GameContext& game);

// Stock entry k as the list box shows it: "07. 250 soap bars". The two digits
// in front keep the sorted list box in stock order.
std::string StockLine(const GameContext& game, int32_t k);
// The entry number a stock line begins with, "01" to "99"; empty for any other line.
std::optional<int32_t> StockEntryOfLine(const std::string& line);
// What the player needs to plan entry k, as its line's hint: "500 teddy bears:
// 12 days left, pays $1,000, foil F400".
std::string StockHint(const GameContext& game, int32_t k);
// Every stock line's hint, from the entries: after each change of the list or
// of the deadlines.
void ShowStockHints(GameContext& game);
// Adds entry k's line to the list box, with the hints.
void AddStockLine(GameContext& game, int32_t k);
// The list box from the stock entries; recomputes StockTotal.
void RebuildStockList(GameContext& game);
// No entry selected: Image48 "60.jpg", Label190 "-".
void ResetSelectedEntry(GameContext& game);

} // namespace rollopack::display
