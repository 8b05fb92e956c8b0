// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/StockList.h"

#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/OrderDisplay.h"
#include "display/Pictures.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rollopack::orders {

// Answers a click in the stock list by reading an entry number back out of the selected line's
// text and showing that entry's item picture and foil.
void StockListMouseUp(GameContext& game) {
    const GameState& s = game.state;
    const std::optional<std::string> line = game.screen.SelectedListLine(control::StockList);
    const std::optional<int32_t> n = line ? display::StockEntryOfLine(*line) : std::nullopt;
    // Entries count from 1: with StockCount 3, only 1 to 3 pass. The min keeps the index within
    // MaxStock.
    if (!n || *n < 1 || *n > std::min(s.StockCount, MaxStock)) {
        display::ResetSelectedEntry(game);
        return;
    }
    const Order& entry = s.Stock[*n];
    display::ShowItemPicture(game, control::SelectedPicture, entry.Item);
    game.screen.SetText(control::SelectedFoil, FoilName(entry.Foil));
}

} // namespace rollopack::orders
