// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/Publicity.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/OrderDisplay.h"
#include "display/StatusDisplay.h"
#include "orders/PublicityOptions.h"

#include <algorithm>
#include <string>

namespace rollopack::orders {

namespace {

// The count draw of the options without a fixed number of draws.
constexpr int32_t CountDrawRange = 3333;

// Waiting offers at positions 3, 5, 7, ... survive and move to the front; a single
// waiting offer always survives.
void ThinOffers(GameState& state) {
    const int32_t count = std::min(state.OfferCount, MaxOffers);
    if (count <= 1)
        return;
    const int32_t kept = (count - 1) / 2;
    for (int32_t j = 1; j <= kept; ++j)
        state.Offers[j] = state.Offers[2 * j + 1];
    state.OfferCount = kept;
}

bool KindFits(const PublicityOption& option, const std::string& kind) {
    if (option.Kinds[0] == nullptr)
        return true;
    return std::any_of(std::begin(option.Kinds), std::end(option.Kinds),
                       [&](const char* wanted) { return wanted != nullptr && kind == wanted; });
}

// A file can carry any PriceLevel, so the sum and the product are taken in 64 bits.
int32_t OfferPrice(int32_t spread, int32_t priceLevel, int32_t addend, const Order& offer) {
    const int64_t sum = int64_t{spread} + priceLevel + addend + offer.Foil;
    return Clamp32(sum * offer.Qty / 90 * 5);
}

// Past the limit every new offer takes the last position.
void PlaceOffer(GameState& state, const Order& offer) {
    state.OfferCount = std::min(std::max(state.OfferCount, 0) + 1, MaxOffers);
    state.Offers[state.OfferCount] = offer;
}

} // namespace

void GetNewOrders(GameContext& game) {
    GameState& s = game.state;
    const ItemCatalog& catalog = game.catalog;
    Random& random = game.random;
    ThinOffers(s);
    for (const PublicityOption& option : PublicityOptions()) {
        if (!game.screen.IsChecked(option.CheckBox))
            continue;
        const int32_t draws = option.FixedDraws > 0
                                  ? option.FixedDraws
                                  : random.Below(CountDrawRange) % option.DrawMod + option.DrawAdd;
        for (int32_t i = 0; i < draws; ++i) {
            const int32_t item = random.Below(catalog.Count()) + 1;
            // An empty catalogue has no item to offer; a filtered draw is used up.
            if (item < 1 || item > catalog.Count() || !KindFits(option, catalog.At(item).Kind))
                continue;
            Order offer;
            offer.Qty = (random.Below(option.QtyCount) + 1) * option.QtyStep;
            offer.Item = item;
            offer.Days = random.Below(option.DaysSpan) + option.DaysFirst;
            offer.Foil = WidthToFoilnr(catalog.At(item).Width);
            const int32_t spread = random.Below(option.Spread);
            offer.Price = OfferPrice(spread, s.PriceLevel, option.Addend, offer);
            PlaceOffer(s, offer);
        }
        // Paid in full whatever the draws made.
        game.SetSaldo(Reason::Publicity, SubClamped(s.Saldo, option.Cost));
        game.screen.SetChecked(option.CheckBox, false);
    }
    s.OfferCursor = s.OfferCount;
    display::ShowSaldo(game);
    display::ShowOrders(game);
}

} // namespace rollopack::orders
