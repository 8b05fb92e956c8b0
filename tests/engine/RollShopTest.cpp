// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineFixture.h"

#include "core/Catalogs.h"
#include "display/FoilCells.h"
#include "display/ShopDisplay.h"
#include "shops/RollShop.h"

#include <limits>
#include <vector>

namespace rollopack::test {
namespace {

// Fixes the starting point for the sums below: a balance of 10000, every foil at its start price,
// and a promotion of 200 rolls of foil 3 for 1000. Foils are numbered from 1, so the loops start
// there.
class RollShopTest : public EngineFixture {
protected:
    RollShopTest() {
        S().Saldo = 10000;
        screen.activePage = "TabSheet6";
        for (int f = 1; f <= FoilCount; ++f)
            S().FoilPrice[f] = Foils()[f].StartPrice;
        S().PromoRolls = 200;
        S().PromoFoil = 3;
        S().PromoPrice = 1000;
    }

    // The purchase finds its foil through the text of the combo box, so the text has to be set
    // before the lot is bought.
    void BuyLot(const std::string& comboText, int32_t lot) {
        screen.comboText = comboText;
        shops::BuyFoilLot(game, lot);
    }
};

TEST_F(RollShopTest, ShowYourFoilWritesBothTablesAsPlainNumbers) {
    // A different number for each foil makes swapped cells show. Four digits would also reveal a
    // thousands separator: foil 7 must read 7777 and not 7,777.
    for (int f = 1; f <= FoilCount; ++f)
        S().FoilStock[f] = f * 1111;
    S().FoilStock[8] = -5;
    display::ShowYourFoil(game);
    for (int f = 1; f <= FoilCount; ++f) {
        const std::string expected = f == 8 ? "-5" : std::to_string(f * 1111);
        EXPECT_EQ(screen[FoilCellOf(f).MainValue].text, expected) << f;
        EXPECT_EQ(screen[FoilCellOf(f).ShopValue].text, expected) << f;
    }
    // The loop takes the cell names from FoilCellOf and would not notice a wrong name there. These
    // two are written out to pin the names themselves.
    EXPECT_EQ(screen["Label126"].text, "1111");
    EXPECT_EQ(screen["Label180"].text, "-5");
}

TEST_F(RollShopTest, TheComboTextNamesTheFoil) {
    struct Case {
        const char* text;
        int32_t foil;
    };
    // The first character is free: x300 still finds foil 2. The price in the line plays no part,
    // and a text that names no known foil falls back to foil 1, as F700 and the empty text do.
    const Case cases[] = {
        {"F200 - $10", 1},
        {"F300 - $12", 2},
        {"F400 - $14", 3},
        {"F500 - $15", 4},
        {"F600 - $17", 5},
        {"F800 - $20", 6},
        {"F1000 - $22", 7},
        {"F1200 - $25", 8},
        {"x300", 2},
        {"F1200", 8},
        {"F700 - $99", 1},
        {"F30", 1},
        {"F", 1},
        {"", 1},
        {"f 300", 1},
        {"hello", 1},
        // Characters, not bytes: a first letter of two, three or four bytes.
        {"\u00e9300 - $12", 2},
        {"\u20ac800", 6},
        {"\U0001D53D1200", 8},
        {"F3\u00e90", 1},
        {"F30\u00e9", 1},
        {"\u00e9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The purchases add up over the cases, so each one is measured against the state just
        // before it and not against the start.
        const GameState before = S();
        BuyLot(c.text, 1);
        EXPECT_EQ(S().FoilStock[c.foil], before.FoilStock[c.foil] + 1);
        EXPECT_EQ(S().Saldo, before.Saldo - Foils()[c.foil].StartPrice);
    }
}

TEST_F(RollShopTest, HundredRollsOfF1200Cost2500) {
    // 100 rolls at 25 each make 2500, which leaves 7500 of the 10000. A purchase that succeeds
    // shows no message.
    BuyLot("F1200 - $25", 100);
    EXPECT_EQ(S().Saldo, 7500);
    EXPECT_EQ(S().FoilStock[8], 100);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(RollShopTest, AnUnknownTextBuysF200AtItsPrice) {
    // Ten rolls at foil 1's price of 10 cost 100. The $1 in the text does not count.
    BuyLot("F250 - $1", 10);
    EXPECT_EQ(S().FoilStock[1], 10);
    EXPECT_EQ(S().Saldo, 10000 - 100);
}

TEST_F(RollShopTest, TheLotCostsItsFoilPriceNotTheComboLine) {
    // The price is raised to 40 while the line still says $17, so the lot costs 10 * 40 = 400 and
    // not 170.
    S().FoilPrice[5] = 40;
    BuyLot("F600 - $17", 10);
    EXPECT_EQ(S().Saldo, 10000 - 400);
}

TEST_F(RollShopTest, ExactlyTheCostIsEnoughOneDollarLessIsRefused) {
    // One dollar less than the 2500 that the lot costs. The whole state is compared, so a partial
    // purchase would show as well.
    S().Saldo = 2499;
    const GameState before = S();
    BuyLot("F1200 - $25", 100);
    EXPECT_EQ(S(), before);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{
                               "message: Sorry, but you have no money enough to buy this foil!"});
    // With exactly the cost the purchase goes through and leaves a balance of 0. Two labels for
    // foil 8 are brought up to date with it.
    S().Saldo = 2500;
    BuyLot("F1200 - $25", 100);
    EXPECT_EQ(S().Saldo, 0);
    EXPECT_EQ(S().FoilStock[8], 100);
    EXPECT_EQ(screen["Label140"].text, "100");
    EXPECT_EQ(screen["Label180"].text, "100");
}

TEST_F(RollShopTest, HugePricesAndStocksFromAFileDoNotOverflow) {
    // In 32 bits, 100 times the maximum would wrap around to -100, and a cost of -100 would look
    // affordable. The cost has to be worked out in a wider type for the purchase to be refused.
    S().Saldo = std::numeric_limits<int32_t>::max();
    S().FoilPrice[2] = std::numeric_limits<int32_t>::max();
    BuyLot("F300 - $12", 100); // 100 times the int32 maximum: more than any balance
    EXPECT_EQ(S().FoilStock[2], 0);
    EXPECT_EQ(S().Saldo, std::numeric_limits<int32_t>::max());

    // Room for five more rolls, but ten are bought. The stock stops at the maximum instead of
    // turning negative.
    S().FoilStock[1] = std::numeric_limits<int32_t>::max() - 5;
    BuyLot("F200 - $10", 10);
    EXPECT_EQ(S().FoilStock[1], std::numeric_limits<int32_t>::max());

    // The promotion overflows twice here. Its 200 rolls meet a stock with room for 5, and its
    // price of -100 adds 100 to a balance with room for 10. Both numbers stop at the maximum.
    S().FoilStock[3] = std::numeric_limits<int32_t>::max() - 5;
    S().Saldo = std::numeric_limits<int32_t>::max() - 10;
    S().PromoPrice = -100;
    shops::BuyPromo(game);
    EXPECT_EQ(S().FoilStock[3], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(S().Saldo, std::numeric_limits<int32_t>::max());
}

TEST_F(RollShopTest, ThePromotionCanBeBoughtTwice) {
    // Exactly two promotions at 1000. The offer stays after the first purchase, so the stock grows
    // by 200 twice, to 400.
    S().Saldo = 2000;
    shops::BuyPromo(game);
    shops::BuyPromo(game);
    EXPECT_EQ(S().Saldo, 0);
    EXPECT_EQ(S().FoilStock[3], 400);
    EXPECT_EQ(screen["Label130"].text, "400");
    EXPECT_EQ(screen["Label170"].text, "400");
    EXPECT_TRUE(dialogs.log.empty());

    // With a balance of 0 the third attempt must change nothing. Its message speaks of "all this
    // foil", unlike the one for a single lot.
    const GameState before = S();
    shops::BuyPromo(game);
    EXPECT_EQ(S(), before);
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{
                  "message: Sorry, but you have no money enough to buy all this foil!"});
}

TEST_F(RollShopTest, APromotionNamingNoFoilSellsNothing) {
    // Foils run from 1 to 8, so these are the numbers just outside the range and a negative one.
    // None of them may be used as an index into the stock.
    for (int32_t foil : {0, 9, -1}) {
        S().PromoFoil = foil;
        const GameState before = S();
        shops::BuyPromo(game);
        EXPECT_EQ(S(), before) << foil;
    }
}

TEST_F(RollShopTest, APromotionIsDrawnFromOneNumber) {
    struct Case {
        int32_t r;
        int32_t foil;
        int32_t rolls;
        int32_t price;
        const char* label;
    };
    // The cases fit three rules on the same r. The foil is r % 8 + 1, the rolls are 200 + 100 * (r
    // % 7), and a roll costs 3 up to 1999, 5 from 2000 to 7000 and 7 from 7001. For 1999 this
    // gives foil 8, 600 rolls and a price of 1800.
    const Case cases[] = {
        {0, 1, 200, 600, "200 rolls F200 for $  600"},
        {1, 2, 300, 900, "300 rolls F300 for $  900"},
        {1999, 8, 600, 1800, "600 rolls F1200 for $1,800"},
        {2000, 1, 700, 3500, "700 rolls F200 for $3,500"},
        {7000, 1, 200, 1000, "200 rolls F200 for $1,000"},
        {7001, 2, 300, 2100, "300 rolls F300 for $2,100"},
        {9998, 7, 400, 2800, "400 rolls F1000 for $2,800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Forgets the ranges asked for by the case before, so that the check below sees this draw
        // alone.
        random.ranges.clear();
        // The queued number is what the next draw returns. The expected list with a single 9999
        // then shows that one draw decides the foil, the rolls and the price.
        random.queued.push_back(c.r);
        shops::NewFoilPromo(game);
        EXPECT_EQ(random.ranges, std::vector<int32_t>{9999});
        EXPECT_EQ(S().PromoFoil, c.foil);
        EXPECT_EQ(S().PromoRolls, c.rolls);
        EXPECT_EQ(S().PromoPrice, c.price);
        EXPECT_EQ(screen["Label100"].text, c.label);
    }
}

TEST_F(RollShopTest, ShowPromoWritesTheCurrentPromotion) {
    display::ShowPromo(game);
    EXPECT_EQ(screen["Label100"].text, "200 rolls F400 for $1,000");
    // The label is still written, with nothing where the name would stand, which leaves two spaces
    // in a row.
    S().PromoFoil = 12; // from a file: no such foil
    display::ShowPromo(game);
    EXPECT_EQ(screen["Label100"].text, "200 rolls  for $1,000");
}

} // namespace
} // namespace rollopack::test
