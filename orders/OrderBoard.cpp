// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderBoard.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/Controls.h"
#include "display/OrderDisplay.h"

#include <algorithm>

namespace rollopack::orders {

namespace {

const char* const NoRoomText = "Sorry, you have too less place in your building!";

// Cursor 0 shows the standing offer.
const Order& ShownOrder(const GameState& state) {
    return state.OfferCursor == 0 ? state.IdleOffer : state.Offers[state.OfferCursor];
}

int64_t StorageOfHouse(int32_t house) {
    // No building hired, no storage.
    return OneBased<Building, BuildingCount>::InRange(house) ? Buildings()[house].Storage : 0;
}

// The last offer fills the gap, and the cursor stays within the offers left.
void RemoveOffer(GameState& state) {
    if (state.OfferCursor < state.OfferCount)
        state.Offers[state.OfferCursor] = state.Offers[state.OfferCount];
    state.OfferCount -= 1;
    if (state.OfferCursor > state.OfferCount)
        state.OfferCursor = state.OfferCount;
}

} // namespace

void PreviousOffer(GameContext& game) {
    GameState& s = game.state;
    if (s.OfferCursor > 1) {
        s.OfferCursor -= 1;
    } else {
        if (s.OfferCount == 0)
            s.OfferCursor = 0;
        // From the first offer the board wraps to the last.
        if (s.OfferCursor == 1)
            s.OfferCursor = s.OfferCount;
    }
    display::ShowOrders(game);
}

void NextOffer(GameContext& game) {
    GameState& s = game.state;
    if (s.OfferCursor < s.OfferCount) {
        s.OfferCursor += 1;
    } else {
        // From the last offer the board wraps to the first.
        if (s.OfferCursor == s.OfferCount)
            s.OfferCursor = 1;
        if (s.OfferCount == 0)
            s.OfferCursor = 0;
    }
    display::ShowOrders(game);
}

void Accept(GameContext& game) {
    GameState& s = game.state;
    const bool idle = s.OfferCursor == 0;
    const Order order = ShownOrder(s);
    // Storage first, then the 99 entries: both refusals give the same answer.
    if (int64_t{s.StockTotal} + order.Qty > StorageOfHouse(s.House) || s.StockCount >= MaxStock) {
        game.dialogs.Message(NoRoomText);
        return;
    }
    s.StockCount = std::max(s.StockCount, 0) + 1;
    const int32_t k = s.StockCount;
    s.StockTotal = AddClamped(s.StockTotal, order.Qty);
    s.Stock[k] = order;
    display::AddStockLine(game, k);
    // The standing offer is never used up, and the board already shows it.
    if (idle)
        return;
    RemoveOffer(s);
    display::ShowOrders(game);
}

} // namespace rollopack::orders
