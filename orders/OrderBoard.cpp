#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/SafeInt.h"

#include <algorithm>
#include <string>

namespace rollopack {

namespace {

constexpr Rgb IdleOfferColor = 0xC0C0C0;
constexpr Rgb OfferColor = 0xDCEEF8;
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

void Engine::ShowOrders() {
    const bool idle = state_.OfferCursor == 0;
    const Order& order = ShownOrder(state_);
    screen.SetColor("Panel1", idle ? IdleOfferColor : OfferColor);
    screen.SetText("Label2", Amount(order.Qty, 5));
    screen.SetText("Label142", catalog_.At(order.Item).Plural);
    ShowItemPicture("Image45", order.Item);
    screen.SetText("Label3", std::to_string(order.Days) + " days");
    screen.SetText("Label4", "$" + Amount(order.Price, 6));
    screen.SetText("Label5", "needs foil " + FoilName(order.Foil));
}

void Engine::PreviousOffer() {
    if (state_.OfferCursor > 1) {
        state_.OfferCursor -= 1;
    } else {
        if (state_.OfferCount == 0)
            state_.OfferCursor = 0;
        // From the first offer the board wraps to the last.
        if (state_.OfferCursor == 1)
            state_.OfferCursor = state_.OfferCount;
    }
    ShowOrders();
}

void Engine::NextOffer() {
    if (state_.OfferCursor < state_.OfferCount) {
        state_.OfferCursor += 1;
    } else {
        // From the last offer the board wraps to the first.
        if (state_.OfferCursor == state_.OfferCount)
            state_.OfferCursor = 1;
        if (state_.OfferCount == 0)
            state_.OfferCursor = 0;
    }
    ShowOrders();
}

void Engine::Accept() {
    const bool idle = state_.OfferCursor == 0;
    const Order order = ShownOrder(state_);
    // Storage first, then the 99 entries: both refusals give the same answer.
    if (int64_t{state_.StockTotal} + order.Qty > StorageOfHouse(state_.House) ||
        state_.StockCount >= MaxStock) {
        dialogs.Message(NoRoomText);
        return;
    }
    state_.StockCount = std::max(state_.StockCount, 0) + 1;
    const int32_t k = state_.StockCount;
    state_.StockTotal = AddClamped(state_.StockTotal, order.Qty);
    state_.Stock[k] = order;
    screen.AddListLine("ListBox1", StockLine(k));
    // The standing offer is never used up, and the board already shows it.
    if (idle)
        return;
    RemoveOffer(state_);
    ShowOrders();
}

} // namespace rollopack
