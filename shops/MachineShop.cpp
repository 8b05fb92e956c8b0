// SPDX-License-Identifier: GPL-3.0-or-later
#include "shops/MachineShop.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/MachineDisplay.h"
#include "display/ShopCards.h"
#include "display/StatusDisplay.h"

#include <algorithm>

namespace rollopack::shops {

namespace {

// Lowest place in 1..places without a machine, or 0.
int32_t LowestFreePlace(const GameState& state, int32_t places) {
    const int32_t last = std::clamp(places, 0, PlaceCount);
    for (int32_t p = 1; p <= last; ++p)
        if (state.Slots[p].Model == 0)
            return p;
    return 0;
}

} // namespace

void CreateShop(GameContext& game) {
    GameState& s = game.state;
    Screen& screen = game.screen;
    for (int32_t m = 1; m <= ModelCount; ++m) {
        // Both draws are made for every model, in stock or not, so the sequence
        // of draws does not depend on the stock.
        const int32_t r = game.random.Below(9);
        const int32_t row = game.random.Below(67) % 5 + 1;
        const ShopCard& card = CardOf(m);
        if (r < s.ShopChance[m]) {
            const int32_t price = Models()[m].Prices[row];
            s.ShopPrice[m] = price;
            screen.SetText(card.PriceLabel, "$" + game.Amount(price, 6));
            screen.SetVisible(card.NotInStock, false);
            screen.SetEnabled(card.BuyButton, true);
        } else {
            // The price label keeps the last price under the mark.
            s.ShopPrice[m] = 0;
            screen.SetVisible(card.NotInStock, true);
            screen.SetEnabled(card.BuyButton, false);
        }
    }
}

bool Buy(GameContext& game, int32_t model) {
    GameState& s = game.state;
    if (!OneBased<int32_t, ModelCount>::InRange(model))
        return false;
    const int32_t price = s.ShopPrice[model];
    // Out of stock: its BUY button is disabled, and a machine is never free.
    if (price <= 0)
        return false;
    if (price > s.Saldo) {
        game.dialogs.Message("Sorry, you are not rich enough to buy this!");
        return false;
    }
    const int32_t place = LowestFreePlace(s, s.Places);
    if (place == 0) {
        game.dialogs.Message("Sorry, you have no place enough for this machine!");
        return false;
    }

    // The purchase is complete before anything is shown: a picture that cannot
    // be read is reported afterwards and never leaves a machine unpaid.
    MachineSlot& slot = s.Slots[place];
    slot.Model = model;
    slot.Condition = Models()[model].FullCondition;
    game.SetSaldo(Reason::MachineBought, SubClamped(s.Saldo, price));

    display::ShowMachine(game, place);
    display::ShowSaldo(game);
    return true;
}

} // namespace rollopack::shops
