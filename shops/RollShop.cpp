#include "core/Engine.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "shops/FoilCells.h"

#include <array>
#include <string>
#include <string_view>

namespace rollopack {

namespace {

struct FoilKey {
    std::string_view Digits; // characters 2 to 4 of the combo text
    int32_t Foil;
};

// "100" is F1000 and "120" F1200: only three characters are looked at.
constexpr std::array<FoilKey, 7> FoilKeys{{
    {"300", 2},
    {"400", 3},
    {"500", 4},
    {"600", 5},
    {"800", 6},
    {"100", 7},
    {"120", 8},
}};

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

// The foil a combo text names; anything unknown, a short text included, is F200.
int32_t FoilOfComboText(const std::string& text) {
    const std::string_view digits = Characters2To4(text);
    for (const FoilKey& key : FoilKeys)
        if (key.Digits == digits)
            return key.Foil;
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

void Engine::ShowYourFoil() {
    for (int32_t f = 1; f <= FoilCount; ++f) {
        const FoilCell& cell = FoilCellOf(f);
        const std::string rolls = std::to_string(state_.FoilStock[f]);
        screen.SetText(cell.MainValue, rolls);
        screen.SetText(cell.ShopValue, rolls);
    }
}

void Engine::BuyFoilLot(int32_t lot) {
    const int32_t foil = FoilOfComboText(screen.ComboText("ComboBox1"));
    const int64_t cost = int64_t{lot} * state_.FoilPrice[foil];
    if (cost > state_.Saldo) {
        dialogs.Message("Sorry, but you have no money enough to buy this foil!");
        return;
    }
    state_.Saldo = SubClamped(state_.Saldo, cost);
    state_.FoilStock[foil] = AddClamped(state_.FoilStock[foil], lot);
    ShowSaldo();
    ShowYourFoil();
}

void Engine::BuyPromo() {
    // A promotion read from a file may name no foil: there is nothing to buy.
    if (!OneBased<int32_t, FoilCount>::InRange(state_.PromoFoil))
        return;
    if (state_.Saldo < state_.PromoPrice) {
        dialogs.Message("Sorry, but you have no money enough to buy all this foil!");
        return;
    }
    state_.Saldo = SubClamped(state_.Saldo, state_.PromoPrice);
    state_.FoilStock[state_.PromoFoil] =
        AddClamped(state_.FoilStock[state_.PromoFoil], state_.PromoRolls);
    ShowSaldo();
    ShowYourFoil();
}

void Engine::NewFoilPromo() {
    const int32_t r = random.Below(9999);
    state_.PromoFoil = r % 8 + 1;
    state_.PromoRolls = (r % 7 + 2) * 100;
    state_.PromoPrice = state_.PromoRolls * PromoRollPrice(r);
    ShowPromo();
}

void Engine::ShowPromo() {
    screen.SetText("Label100", std::to_string(state_.PromoRolls) + " rolls " +
                                   FoilName(state_.PromoFoil) + " for $" +
                                   Amount(state_.PromoPrice, 5));
}

} // namespace rollopack
