// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/Publicity.h"
#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/ShopCards.h"
#include "game/PlayerActions.h"
#include "orders/PublicityOptions.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <vector>

namespace rollopack::test {
namespace {

// Tests what the ticked publicity options do to the waiting offers and the balance. A test starts
// a game on a known catalogue, ticks check boxes, queues the random draws it wants, calls
// GetNewOrders and compares offers, cursor, balance and often the ranges the draws were asked for.
// One call thins the offers already waiting and then lets the ticked options draw new ones,
// charging each option even if it yields nothing. Draws are used up in order, so one queued value
// too many or too few shifts the ones after it.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

// SmallCatalog: 1 soap-bar div 200, 2 cookie-box food 300, 3 radio-control-car toy 400,
// 4 hair-dryer app 500, 5 garden-chair div 1200. Item draws are 0-based.
constexpr int32_t SoapDraw = 0;
constexpr int32_t CarDraw = 2;
constexpr int32_t DryerDraw = 3;
constexpr int32_t ChairDraw = 4;

class PublicityTest : public EngineFixture {
protected:
    // A new game on the given catalogue; the draws it made are forgotten.
    void Start(const char* catalog = SmallCatalog) {
        // The catalogue has to be in place before StartUp, which loads the game that uses it.
        WriteCatalog(catalog);
        StartUp();
        // The price level is one of the terms in the price sums below, so the expected prices hold
        // only for this 4.
        S().PriceLevel = 4;
        S().Saldo = 10000;
        random.queued.clear();
        random.ranges.clear();
    }

    void Tick(const std::string& checkBox) { screen[checkBox].checked = true; }

    void Queue(std::initializer_list<int32_t> draws) {
        // Adds to the end, so several calls in a row build one sequence.
        random.queued.insert(random.queued.end(), draws);
    }

    // Waiting offers told apart by their Days.
    void FillOffers(int32_t count) {
        // Fills the slots beyond count too, so an offer wrongly taken from there would show up by
        // its Days.
        for (int32_t i = 1; i <= MaxOffers; ++i)
            S().Offers[i] = Order{100, 1, 1000 + i, 10, 1};
        S().OfferCount = count;
        S().OfferCursor = count > 0 ? 1 : 0;
    }

    // Takes the 1000 off again, which leaves the position each offer had before thinning.
    std::vector<int32_t> OfferDays() {
        std::vector<int32_t> days;
        for (int32_t i = 1; i <= S().OfferCount; ++i)
            days.push_back(S().Offers[i].Days - 1000);
        return days;
    }
};

TEST(WidthToFoilnr, MapsFoilWidthsAndEverythingElseToF200) {
    // Only exact widths count: 250 isn't rounded to a neighbour, and 700 falls back to 1 although
    // it lies between known widths.
    const struct {
        int32_t width;
        int32_t foil;
    } cases[] = {{200, 1},  {300, 2}, {400, 3}, {500, 4}, {600, 5},  {800, 6},  {1000, 7},
                 {1200, 8}, {250, 1}, {0, 1},   {700, 1}, {-300, 1}, {Max32, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rollopack::WidthToFoilnr(c.width), c.foil) << "width " << c.width;
}

TEST_F(PublicityTest, EveryTickedOptionIsPaidOnceAndUnticked) {
    Start();
    // The options together cost more than the 10000 at hand, so the balance is expected to go
    // below zero.
    int64_t total = 0;
    for (const PublicityOption& option : PublicityOptions()) {
        Tick(option.CheckBox);
        total += option.Cost;
    }
    orders::GetNewOrders(game);
    EXPECT_EQ(S().Saldo, 10000 - total);
    for (const PublicityOption& option : PublicityOptions())
        EXPECT_FALSE(screen[option.CheckBox].checked) << option.CheckBox;
    // What the page says an option costs is what it is charged.
    EXPECT_EQ(PriceText(PublicityOptions()[5]), "$1,000");
}

TEST_F(PublicityTest, ThinningKeepsEveryOddOfferFromTheThird) {
    // The first offer is dropped as soon as there is a second, while a single offer stays. Of 200
    // offers, positions 3, 5 and so on up to 199 remain, which is 99.
    const struct {
        int32_t before;
        std::vector<int32_t> kept;
    } cases[] = {
        {0, {}}, {1, {1}}, {2, {}}, {3, {3}}, {4, {3}}, {5, {3, 5}}, {200, {}},
    };
    Start();
    for (const auto& c : cases) {
        FillOffers(c.before);
        S().Saldo = 5000;
        Act(control::ExecuteButton);
        std::vector<int32_t> expected = c.kept;
        if (c.before == 200)
            for (int32_t p = 3; p <= 199; p += 2)
                expected.push_back(p);
        EXPECT_EQ(OfferDays(), expected) << c.before << " offers";
        // The cursor goes to the last offer left, and to 0 when none is.
        EXPECT_EQ(S().OfferCursor, S().OfferCount) << c.before << " offers";
        EXPECT_EQ(S().Saldo, 5000) << "nothing ticked, nothing charged";
    }
    EXPECT_TRUE(random.ranges.empty());
}

TEST_F(PublicityTest, KindFilterUsesUpTheDrawAndStillCharges) {
    Start();
    S().Saldo = 1000;
    Tick("CheckBox1"); // div or food
    // The car is a toy, so this option turns down all three. A refused item isn't drawn again and
    // asks for no quantity, days or spread, hence just three draws from a range of 5.
    Queue({CarDraw, CarDraw, CarDraw});
    orders::GetNewOrders(game);
    EXPECT_EQ(S().OfferCount, 0);
    EXPECT_EQ(S().OfferCursor, 0);
    EXPECT_EQ(S().Saldo, 990);
    EXPECT_EQ(random.ranges, (std::vector<int32_t>{5, 5, 5}));
    EXPECT_FALSE(screen["CheckBox1"].checked);
}

TEST_F(PublicityTest, FilteredOptionMakesOffersOnlyForItsKind) {
    Start();
    S().Saldo = 1000;
    Tick("CheckBox2"); // toy
    // The soap and the chair are refused after their item draw. The first car takes 9, 3 and 1: (9
    // + 1) * 50 = 500 pieces, 10 + 3 = 13 days and a spread of 1.
    Queue({SoapDraw, CarDraw, 9, 3, 1, ChairDraw, CarDraw, 0, 0, 0});
    orders::GetNewOrders(game);
    EXPECT_EQ(random.ranges, (std::vector<int32_t>{5, 5, 20, 10, 4, 5, 5, 20, 10, 4}));
    ASSERT_EQ(S().OfferCount, 2);
    // (1 + 4 + 2 + 3) * 500 div 90 * 5 and (0 + 4 + 2 + 3) * 50 div 90 * 5
    EXPECT_EQ(S().Offers[1], (Order{500, 3, 13, 275, 3}));
    EXPECT_EQ(S().Offers[2], (Order{50, 3, 10, 25, 3}));
    EXPECT_EQ(S().OfferCursor, 2);
    EXPECT_EQ(S().Saldo, 980);
}

TEST_F(PublicityTest, PriceExamples) {
    Start("candle@div#400\nnapkin@food#200\n");
    Tick("CheckBox1");
    // item, quantity, days, spread for each of the three draws
    Queue({0, 9, 0, 0, 1, 0, 9, 1, 0, 19, 0, 3});
    orders::GetNewOrders(game);
    ASSERT_EQ(S().OfferCount, 3);
    EXPECT_EQ(S().Offers[1], (Order{500, 1, 5, 250, 3}));
    // The division drops its remainder before the result is multiplied by 5: (1 + 4 + 2 + 1) * 50
    // = 400, 400 div 90 = 4, and 4 * 5 = 20.
    EXPECT_EQ(S().Offers[2], (Order{50, 2, 14, 20, 1}));
    EXPECT_EQ(S().Offers[3], (Order{1000, 1, 5, 665, 3})); // 12 * 1000 div 90 * 5
}

TEST_F(PublicityTest, DrawsComeInOptionOrderWithTheCountDrawFirst) {
    Start();
    // Option 4 (R mod 3 + 1 draws) is ticked, and option 1 (three draws) before it.
    Tick("CheckBox10");
    // Ticked in reverse on purpose: the draws must follow the order of the options, not that of
    // the ticking.
    Tick("CheckBox1");
    // Option 1: item, quantity, days, spread; the hair dryer is filtered out.
    Queue({SoapDraw, 19, 9, 3});
    Queue({1, 0, 0, 0});
    Queue({DryerDraw});
    // Option 4: the count draw, then three offers.
    Queue({3332});
    Queue({CarDraw, 39, 19, 5});
    Queue({ChairDraw, 0, 0, 0});
    Queue({DryerDraw, 0, 0, 0});
    orders::GetNewOrders(game);
    // Option 1 asks for two full sets of four and a lone item draw for the refused dryer. Option 4
    // asks for its count first; 3332 mod 3 + 1 = 3, so three full sets follow.
    std::vector<int32_t> expected = {5, 20, 10, 4, 5, 20, 10, 4, 5};
    const std::vector<int32_t> option4 = {3333, 5, 40, 20, 6, 5, 40, 20, 6, 5, 40, 20, 6};
    expected.insert(expected.end(), option4.begin(), option4.end());
    EXPECT_EQ(random.ranges, expected);
    ASSERT_EQ(S().OfferCount, 5);
    EXPECT_EQ(S().Offers[1], (Order{1000, 1, 14, 555, 1}));
    EXPECT_EQ(S().Offers[2], (Order{50, 2, 5, 20, 2}));
    EXPECT_EQ(S().Offers[3], (Order{2000, 3, 24, 1555, 3}));
    EXPECT_EQ(S().Offers[4], (Order{50, 5, 5, 35, 8}));
    EXPECT_EQ(S().Offers[5], (Order{50, 4, 5, 25, 4}));
    EXPECT_EQ(S().OfferCursor, 5);
    EXPECT_EQ(S().Saldo, 10000 - 60);
}

TEST_F(PublicityTest, CapOverwritesTheLastPositionAndChargesEveryOption) {
    Start();
    FillOffers(MaxOffers);
    S().Saldo = 20000;
    // Every option ticked, every count draw at its highest, every draw an offer.
    std::vector<int32_t> draws;
    // One item of a fitting kind for each of the first three options, so no draw is lost to a
    // filter.
    const int32_t fitting[] = {SoapDraw, CarDraw, DryerDraw};
    int32_t made = 0;
    for (std::size_t o = 0; o < PublicityOptionCount; ++o) {
        const PublicityOption& option = PublicityOptions()[o];
        Tick(option.CheckBox);
        int32_t count = option.FixedDraws;
        // No fixed number means the option draws its count; DrawMod - 1 is the largest remainder
        // and so gives the most offers.
        if (count == 0) {
            draws.push_back(option.DrawMod - 1);
            count = option.DrawMod - 1 + option.DrawAdd;
        }
        for (int32_t i = 0; i < count; ++i) {
            // The very last offer is a chair and the others from the unfiltered options are soap,
            // so the one that ends up in position 200 can be told apart.
            const bool last = o + 1 == PublicityOptionCount && i + 1 == count;
            draws.push_back(o < 3 ? fitting[o] : (last ? ChairDraw : SoapDraw));
            draws.insert(draws.end(), {0, 0, 0});
        }
        made += count;
    }
    // With the 99 offers left by thinning, 101 new ones reach position 200; the other 49 each
    // overwrite it.
    ASSERT_EQ(made, 150);
    random.queued.assign(draws.begin(), draws.end());
    orders::GetNewOrders(game);
    EXPECT_EQ(S().OfferCount, MaxOffers);
    EXPECT_EQ(S().OfferCursor, MaxOffers);
    // Position p after thinning holds the old position 2 * p + 1, so 99 holds the old 199.
    EXPECT_EQ(S().Offers[99].Days, 1199) << "the last survivor of the thinning";
    // The 101st new offer, option 9's last, took position 200 and was overwritten.
    EXPECT_EQ(S().Offers[199], (Order{300, 1, 15, 100, 1}));
    EXPECT_EQ(S().Offers[200], (Order{500, 5, 25, 385, 8}));
    EXPECT_EQ(S().Saldo, 20000 - 16370);
    for (const PublicityOption& option : PublicityOptions())
        EXPECT_FALSE(screen[option.CheckBox].checked) << option.CheckBox;
}

TEST_F(PublicityTest, OptionsAreChargedWhateverTheBalance) {
    Start();
    S().Saldo = 3000;
    Tick("CheckBox5");
    Tick("CheckBox6");
    orders::GetNewOrders(game);
    // The two options cost 12000 together, and nothing stops the balance from going from 3000 to
    // -9000.
    EXPECT_EQ(S().Saldo, -9000);
}

TEST_F(PublicityTest, PriceAndBalanceStayWithinRangeWhateverTheFileHeld) {
    // Price and balance stop at the ends of the 32-bit range instead of wrapping: the option costs
    // 50, so Min32 + 10 ends at Min32, while Max32 - 50 is an ordinary result.
    const struct {
        int32_t priceLevel;
        int32_t saldo;
        int32_t price;
        int32_t saldoAfter;
    } cases[] = {{Max32, Min32 + 10, Max32, Min32}, {Min32, Max32, Min32, Max32 - 50}};
    Start();
    for (const auto& c : cases) {
        // A single waiting offer survives thinning, so without this the second case would find two
        // offers.
        S().OfferCount = 0;
        S().PriceLevel = c.priceLevel;
        S().Saldo = c.saldo;
        Tick("CheckBox10");
        Queue({0}); // one draw
        orders::GetNewOrders(game);
        ASSERT_EQ(S().OfferCount, 1);
        EXPECT_EQ(S().Offers[1].Price, c.price);
        EXPECT_EQ(S().Saldo, c.saldoAfter);
    }
}

TEST_F(PublicityTest, EmptyCatalogueMakesNoOfferButIsCharged) {
    // With no items there is nothing to draw an offer from, yet both options still cost their 10
    // and 50.
    Start("# no product lines\n");
    Tick("CheckBox1");
    Tick("CheckBox10");
    orders::GetNewOrders(game);
    EXPECT_EQ(S().OfferCount, 0);
    EXPECT_EQ(S().OfferCursor, 0);
    EXPECT_EQ(S().Saldo, 10000 - 60);
}

} // namespace
} // namespace rollopack::test
