#include "core/Engine.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "machines/PanelControls.h"
#include "shops/ShopCards.h"

#include <algorithm>
#include <array>

namespace rollopack {

namespace {

// The place counts the buildings have; any other count leaves the panels alone.
constexpr std::array<int32_t, 7> ShownPlaceCounts{0, 1, 2, 3, 4, 6, 8};

// Lowest place in 1..places without a machine, or 0.
int32_t LowestFreePlace(const GameState& state, int32_t places) {
    const int32_t last = std::clamp(places, 0, PlaceCount);
    for (int32_t p = 1; p <= last; ++p)
        if (state.Slots[p].Model == 0)
            return p;
    return 0;
}

} // namespace

void Engine::CreateShop() {
    for (int32_t m = 1; m <= ModelCount; ++m) {
        // Both draws are made for every model, in stock or not, so the sequence
        // of draws does not depend on the stock.
        const int32_t r = random.Below(9);
        const int32_t row = random.Below(67) % 5 + 1;
        const ShopCard& card = CardOf(m);
        if (r < state_.ShopChance[m]) {
            const int32_t price = Models()[m].Prices[row];
            state_.ShopPrice[m] = price;
            screen.SetText(card.PriceLabel, "$" + Amount(price, 6));
            screen.SetVisible(card.NotInStock, false);
            screen.SetEnabled(card.BuyButton, true);
        } else {
            // The price label keeps the last price under the mark.
            state_.ShopPrice[m] = 0;
            screen.SetVisible(card.NotInStock, true);
            screen.SetEnabled(card.BuyButton, false);
        }
    }
}

void Engine::Buy(int32_t model) {
    if (!OneBased<int32_t, ModelCount>::InRange(model))
        return;
    const int32_t price = state_.ShopPrice[model];
    // Out of stock: its BUY button is disabled, and a machine is never free.
    if (price <= 0)
        return;
    if (price > state_.Saldo) {
        dialogs.Message("Sorry, you are not rich enough to buy this!");
        return;
    }
    const int32_t place = LowestFreePlace(state_, state_.Places);
    if (place == 0) {
        dialogs.Message("Sorry, you have no place enough for this machine!");
        return;
    }

    // The purchase is complete before anything is shown: a picture that cannot
    // be read is reported afterwards and never leaves a machine unpaid.
    MachineSlot& slot = state_.Slots[place];
    slot.Model = model;
    slot.Condition = Models()[model].FullCondition;
    state_.Saldo = SubClamped(state_.Saldo, price);

    ShowMachine(place);
    ShowSaldo();
    ShowMainAndRun();
}

void Engine::ShowPlaces() {
    const int32_t places = state_.Places;
    if (std::find(ShownPlaceCounts.begin(), ShownPlaceCounts.end(), places) ==
        ShownPlaceCounts.end())
        return;
    for (int32_t p = 1; p <= PlaceCount; ++p)
        screen.SetVisible(PanelOf(p).Panel, p <= places);
}

} // namespace rollopack
