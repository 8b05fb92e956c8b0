// SPDX-License-Identifier: GPL-3.0-or-later
#include "shops/RollShop.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/Controls.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"

#include <string>
#include <string_view>

namespace rollopack::shops {

namespace {

// Characters 2 to 4 of a UTF-8 text (fewer when it is shorter), as bytes.
std::string_view Characters2To4(std::string_view text) {
    std::size_t start = text.size();
    std::size_t end = text.size();
    int character = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        ++character;
        if (character == 2)
            start = i;
        if (character == 5) {
            end = i;
            break;
        }
    }
    return text.substr(start, end - start);
}

// The foil a combo text names by characters 2 to 4, as the foil names have
// them ("300" for F300, "100" for F1000, "120" for F1200); anything unknown,
// a short text included, is F200.
int32_t FoilOfComboText(const std::string& text) {
    const std::string_view digits = Characters2To4(text);
    for (int32_t f = 1; f <= FoilCount; ++f)
        if (std::string_view(Foils()[f].Name).substr(1, 3) == digits)
            return f;
    return 1;
}

// Price of a promotion: 3, 5 or 7 dollars a roll, by the same draw.
int32_t PromoRollPrice(int32_t r) {
    if (r < 2000)
        return 3;
    if (r > 7000)
        return 7;
    return 5;
}

} // namespace

void BuyFoilLot(GameContext& game, int32_t lot) {
    GameState& s = game.state;
    const int32_t foil = FoilOfComboText(game.screen.ComboText(control::FoilCombo));
    const int64_t cost = int64_t{lot} * s.FoilPrice[foil];
    if (cost > s.Saldo) {
        game.dialogs.Message("Sorry, but you have no money enough to buy this foil!");
        return;
    }
    game.SetSaldo(Reason::FoilBought, SubClamped(s.Saldo, cost));
    s.FoilStock[foil] = AddClamped(s.FoilStock[foil], lot);
    display::ShowSaldo(game);
    display::ShowYourFoil(game);
}

void BuyPromo(GameContext& game) {
    GameState& s = game.state;
    // A promotion read from a file may name no foil: there is nothing to buy.
    if (!OneBased<int32_t, FoilCount>::InRange(s.PromoFoil))
        return;
    if (s.Saldo < s.PromoPrice) {
        game.dialogs.Message("Sorry, but you have no money enough to buy all this foil!");
        return;
    }
    game.SetSaldo(Reason::Promotion, SubClamped(s.Saldo, s.PromoPrice));
    s.FoilStock[s.PromoFoil] = AddClamped(s.FoilStock[s.PromoFoil], s.PromoRolls);
    display::ShowSaldo(game);
    display::ShowYourFoil(game);
}

void NewFoilPromo(GameContext& game) {
    GameState& s = game.state;
    const int32_t r = game.random.Below(9999);
    s.PromoFoil = r % 8 + 1;
    s.PromoRolls = (r % 7 + 2) * 100;
    s.PromoPrice = s.PromoRolls * PromoRollPrice(r);
    display::ShowPromo(game);
}

} // namespace rollopack::shops
