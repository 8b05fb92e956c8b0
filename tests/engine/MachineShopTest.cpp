// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineFixture.h"

#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/ShopCards.h"
#include "display/ShopDisplay.h"
#include "game/PlayerActions.h"
#include "shops/MachineShop.h"

#include <limits>
#include <utility>
#include <vector>

namespace rollopack::test {
namespace {

// Drives the machine shop through restocking, buying and showing machine places, and compares the
// game state, the shop cards and the dialogs with fixed results. The constructor gives each test
// 100000 in Saldo and a chance of 6 for every model. A test then queues random draws, lets
// CreateShop turn them into prices and card states, sets the places with Hire and presses a card's
// button through Act. Draws have to be queued before CreateShop runs, because it takes them in
// model order.
class MachineShopTest : public EngineFixture {
protected:
    MachineShopTest() {
        S().Saldo = 100000;
        screen.activePage = "TabSheet3";
        for (int m = 1; m <= ModelCount; ++m)
            S().ShopChance[m] = 6;
    }

    // Queues the two draws of every model: availability r, then the price draw.
    void QueueRestock(int r, int priceDraw) {
        // The values go to the end of the queue as pairs, in the order in which CreateShop takes
        // them.
        for (int m = 1; m <= ModelCount; ++m)
            random.queued.insert(random.queued.end(), {r, priceDraw});
    }

    // Every model in stock at its first price row.
    void StockAll() {
        // Draw 0 is below the chance of 6, so each model is in stock, and price draw 0 gives row 0
        // % 5 = 0.
        QueueRestock(0, 0);
        shops::CreateShop(game);
    }

    void Hire(int32_t house) {
        // The state is written directly, so hiring costs nothing and Saldo stays as the test set
        // it.
        S().House = house;
        S().Places = Buildings()[house].MachinePlaces;
    }
};

TEST_F(MachineShopTest, RestockDrawsAvailabilityThenPriceForEveryModel) {
    for (int m = 1; m <= ModelCount; ++m)
        S().ShopChance[m] = m % 2 == 0 ? 0 : 9; // in and out of stock alike
    // No draws are queued, since only the ranges asked for matter here.
    shops::CreateShop(game);
    std::vector<int32_t> expected;
    // A model without stock still uses up its price draw; skipping it would shift the draws of the
    // models after it.
    for (int m = 1; m <= ModelCount; ++m)
        expected.insert(expected.end(), {9, 67});
    EXPECT_EQ(random.ranges, expected);
}

TEST_F(MachineShopTest, AvailabilityFollowsShopChance) {
    struct Case {
        int32_t chance;
        int32_t r;
        bool inStock;
    };
    // The rule is r < chance: with 6, r 5 is in stock and r 6 is not. Chances of 0 and below are
    // never met, and 20 is met even by r 8.
    const Case cases[] = {
        {0, 0, false}, {9, 8, true}, {6, 5, true}, {6, 6, false}, {-3, 0, false}, {20, 8, true},
    };
    // The cases share one state, so the restock has to switch the card both on and off.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", r " << c.r);
        S().ShopChance[4] = c.chance;
        QueueRestock(c.r, 0);
        shops::CreateShop(game);
        const ShopCard& card = CardOf(4);
        EXPECT_EQ(S().ShopPrice[4], c.inStock ? 2500 : 0);
        EXPECT_EQ(screen[card.NotInStock].visible, !c.inStock);
        EXPECT_EQ(screen[card.BuyButton].enabled, c.inStock);
    }
}

TEST_F(MachineShopTest, PriceRowIsTheSecondDrawModuloFive) {
    // 66 % 5 = 1 gives the second row, 7500; 62 % 5 = 2 gives 8000; 65 % 5 = 0 is back at 7000.
    const std::pair<int32_t, int32_t> drawToPrice[] = {
        {0, 7000}, {66, 7500}, {62, 8000}, {3, 8500}, {4, 9000}, {65, 7000},
    };
    for (const auto& [draw, price] : drawToPrice) {
        SCOPED_TRACE(draw);
        QueueRestock(0, draw);
        shops::CreateShop(game);
        EXPECT_EQ(S().ShopPrice[7], price);
    }
}

TEST_F(MachineShopTest, PriceLabelIsPaddedToSixCharacters) {
    StockAll();
    // The spaces go between the dollar sign and the amount: 700 gets three, 1,500 gets one and
    // 42,000 fills the width.
    EXPECT_EQ(screen[CardOf(1).PriceLabel].text, "$   700");
    EXPECT_EQ(screen[CardOf(2).PriceLabel].text, "$ 1,500");
    EXPECT_EQ(screen[CardOf(15).PriceLabel].text, "$42,000");
}

TEST_F(MachineShopTest, OutOfStockCardKeepsItsLastPriceText) {
    StockAll();
    QueueRestock(8, 4); // r 8 is not below 6: nothing in stock
    shops::CreateShop(game);
    const ShopCard& card = CardOf(2);
    EXPECT_EQ(S().ShopPrice[2], 0);
    // Price draw 4 would be the 2,500 row, so the old text proves that the label was not
    // rewritten.
    EXPECT_EQ(screen[card.PriceLabel].text, "$ 1,500");
    EXPECT_TRUE(screen[card.NotInStock].visible);
    EXPECT_FALSE(screen[card.BuyButton].enabled);
}

TEST_F(MachineShopTest, BuyingWithExactlyThePriceLeavesZero) {
    StockAll();
    Hire(1);
    // Exactly the first-row price of model 15, so the money check has to accept equality.
    S().Saldo = 42000;
    Act(CardOf(15).BuyButton);
    EXPECT_EQ(S().Saldo, 0);
    EXPECT_EQ(S().Slots[1].Model, 15);
    EXPECT_EQ(S().Slots[1].Condition, 100000);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(MachineShopTest, BuyTakesTheLowestFreePlace) {
    StockAll();
    Hire(3);
    // Places 1 and 3 are taken, which leaves a gap at 2 that a search from the last machine
    // onwards would miss.
    S().Slots[1].Model = 2;
    S().Slots[3].Model = 5;
    Act(CardOf(1).BuyButton);
    EXPECT_EQ(S().Slots[2].Model, 1);
    EXPECT_EQ(S().Slots[2].Condition, 1000);
    EXPECT_EQ(S().Slots[1].Model, 2);
    EXPECT_EQ(S().Slots[3].Model, 5);
    EXPECT_EQ(S().Saldo, 100000 - 700);
}

TEST_F(MachineShopTest, BuyWritesOnlyModelAndCondition) {
    StockAll();
    Hire(2);
    // Model keeps its default, so the place counts as free although other fields hold leftovers.
    MachineSlot stale;
    stale.Reserved = 7;
    stale.ToPack = 3;
    stale.JobDays = 4;
    S().Slots[1] = stale;
    Act(CardOf(3).BuyButton);
    // Built from the leftovers, so the comparison of whole slots catches a write to any other
    // field.
    MachineSlot expected = stale;
    expected.Model = 3;
    expected.Condition = 2000;
    EXPECT_EQ(S().Slots[1], expected);
}

TEST_F(MachineShopTest, RefusalsComeInOrderAndChangeNothing) {
    StockAll();
    struct Case {
        int32_t saldo;
        int32_t house; // 0: none hired
        bool full;
        const char* message;
    };
    // The machine costs 700, so 699 is one short. The first two cases lack both money and a place,
    // and the money message has to win.
    const Case cases[] = {
        {699, 0, false, "message: Sorry, you are not rich enough to buy this!"},
        {699, 1, true, "message: Sorry, you are not rich enough to buy this!"},
        {700, 0, false, "message: Sorry, you have no place enough for this machine!"},
        {700, 2, true, "message: Sorry, you have no place enough for this machine!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        S().Saldo = c.saldo;
        // Clears what the previous case hired, as house 0 skips Hire.
        S().House = 0;
        S().Places = 0;
        if (c.house > 0)
            Hire(c.house);
        // Fills exactly the hired places when the case is full and empties all others.
        for (int p = 1; p <= PlaceCount; ++p)
            S().Slots[p].Model = c.full && p <= S().Places ? 9 : 0;
        // Taken after the set-up, so that only the button press can make a difference.
        const GameState before = S();
        dialogs.log.clear();
        Act(CardOf(1).BuyButton);
        EXPECT_EQ(dialogs.log, std::vector<std::string>{c.message});
        EXPECT_EQ(S(), before);
        EXPECT_EQ(screen.activePage, "TabSheet3");
        EXPECT_FALSE(clock.enabled);
    }
}

TEST_F(MachineShopTest, SameModelTwiceChargesTwiceAndFillsTwoPlaces) {
    // Draw 4 selects the fifth row, 4 % 5 = 4.
    QueueRestock(0, 4); // top row: BABY-3246 at 2,500
    shops::CreateShop(game);
    Hire(4);
    Act(CardOf(2).BuyButton);
    Act(CardOf(2).BuyButton);
    EXPECT_EQ(S().Saldo, 100000 - 2 * 2500);
    EXPECT_EQ(S().Slots[1].Model, 2);
    EXPECT_EQ(S().Slots[2].Model, 2);
    EXPECT_EQ(S().Slots[3].Model, 0);
    // A sale does not use up the stock: the price stays, which is why the second press works.
    EXPECT_EQ(S().ShopPrice[2], 2500);
}

TEST_F(MachineShopTest, ModelOutsideTheCatalogueOrOutOfStockDoesNothing) {
    StockAll();
    // A price of 0 is what marks a model as out of stock.
    S().ShopPrice[5] = 0;
    Hire(6);
    const GameState before = S();
    // Buy is called directly to reach numbers outside the catalogue; 5 lies inside it but has no
    // price.
    for (int32_t model : {0, -1, 5, 16, std::numeric_limits<int32_t>::max()})
        shops::Buy(game, model);
    EXPECT_EQ(S(), before);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(MachineShopTest, PlacesFromAFileBeyondEightStayWithinTheSlots) {
    StockAll();
    // The search has to stop at PlaceCount, not at Places, or it would run past the slots.
    S().Places = 1000;
    for (int p = 1; p <= PlaceCount; ++p)
        S().Slots[p].Model = 1;
    Act(CardOf(1).BuyButton);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{
                               "message: Sorry, you have no place enough for this machine!"});
}

TEST_F(MachineShopTest, AMissingMachinePictureNeverLeavesTheMachineUnpaid) {
    StockAll();
    Hire(1);
    screen.missingPictures.insert("mach/mec-BIG.jpg");
    Act(CardOf(15).BuyButton);
    // The slot and the payment are checked together: the sale is complete even though the picture
    // cannot be loaded.
    EXPECT_EQ(S().Slots[1].Model, 15);
    EXPECT_EQ(S().Saldo, 100000 - 42000);
}

TEST_F(MachineShopTest, ShowPlacesShowsTheFirstPlacesPanels) {
    for (int32_t places : {0, 1, 2, 3, 4, 6, 8}) {
        SCOPED_TRACE(places);
        S().Places = places;
        display::ShowPlaces(game);
        // Place 1 is Panel29 and place 8 is Panel36.
        for (int p = 1; p <= PlaceCount; ++p)
            EXPECT_EQ(screen["Panel" + std::to_string(28 + p)].visible, p <= places) << p;
    }
}

TEST_F(MachineShopTest, ShowPlacesLeavesThePanelsForOtherCounts) {
    // Alternating panels match no "first n" pattern, so a rewrite for any count would show.
    for (int p = 1; p <= PlaceCount; ++p)
        screen["Panel" + std::to_string(28 + p)].visible = p % 2 == 1;
    const auto before = screen.controls;
    for (int32_t places : {5, 7, -1, 9, std::numeric_limits<int32_t>::min()}) {
        S().Places = places;
        display::ShowPlaces(game);
    }
    // Compared before the panels are looked up below; an equal size means that no control was
    // added, such as a Panel37 for place 9.
    EXPECT_EQ(screen.controls.size(), before.size());
    for (int p = 1; p <= PlaceCount; ++p)
        EXPECT_EQ(screen["Panel" + std::to_string(28 + p)].visible, p % 2 == 1) << p;
}

} // namespace
} // namespace rollopack::test
