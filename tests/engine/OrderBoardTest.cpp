// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderBoard.h"
#include "display/Controls.h"
#include "display/OrderDisplay.h"
#include "display/Pictures.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace rollopack::test {
namespace {

// Runs the order board and the accept action against a fake screen and fake dialogs. The tests
// write offers, cursor, house and stock straight into the game state, call display::ShowOrders or
// a function of orders, then compare controls, stock and the dialog log. OfferCursor decides what
// the board shows, and 0 stands for the idle offer. The arrow and accept tests never call
// ShowOrders themselves, so a board text they expect must come from the action under test.
const std::string NoRoom = "message: Sorry, you have too less place in your building!";

class OrderBoardTest : public EngineFixture {
protected:
    // Starts from no house and empty stock, so a test that expects an accept has to set a house
    // first. The accept test also calls this inside its loop to get a fresh start for each case.
    void SetUp() override {
        StartUp();
        S().IdleOffer = Order{100, 1, 100, 10, 4};
        S().House = 0;
        S().StockCount = 0;
        S().StockTotal = 0;
        // The stock list on screen is separate from the stock in the state, and tests compare all
        // of its lines, so both have to start empty.
        screen.ClearList(control::StockList);
        dialogs.log.clear();
    }

    // Offer i is i * 10 pieces of item 3, so the board's quantity tells which one it shows.
    void MakeOffers(int32_t count, int32_t cursor) {
        // Offers count from 1, which leaves cursor 0 free for the idle offer. Slots above count
        // keep what an earlier call put there.
        for (int32_t i = 1; i <= count; ++i)
            S().Offers[i] = Order{i * 10, 3, 20 + i, 100 * i, 3};
        S().OfferCount = count;
        S().OfferCursor = cursor;
    }

    std::string Board() { return screen["Label2"].text; }
};

TEST_F(OrderBoardTest, NewGameShowsTheIdleOfferOnSilver) {
    S().OfferCount = 0;
    S().OfferCursor = 0;
    display::ShowOrders(game);
    EXPECT_EQ(screen["Panel1"].color, 0xC0C0C0u);
    // Quantities are padded to five characters and prices to six after the dollar sign, so 100 has
    // two leading spaces here and the price 10 has four below.
    EXPECT_EQ(screen["Label2"].text, "  100");
    EXPECT_EQ(screen["Label142"].text, "soap bars");
    EXPECT_EQ(screen["Image45"].picture, "item/soap-bar.jpg");
    EXPECT_EQ(screen["Label3"].text, "100 days");
    EXPECT_EQ(screen["Label4"].text, "$    10");
    EXPECT_EQ(screen["Label5"].text, "needs foil F500");
}

TEST_F(OrderBoardTest, AnOfferIsShownOnBlueWithGroupedAmounts) {
    MakeOffers(2, 2);
    // Replaces the offer under the cursor with amounts long enough to need the thousands
    // separator; foil 8 is the one shown as F1200.
    S().Offers[2] = Order{1500, 3, 7, 12345, 8};
    display::ShowOrders(game);
    EXPECT_EQ(screen["Panel1"].color, 0xDCEEF8u);
    EXPECT_EQ(screen["Label2"].text, "1,500");
    EXPECT_EQ(screen["Label142"].text, "radio control cars");
    EXPECT_EQ(screen["Image45"].picture, "item/radio-control-car.jpg");
    EXPECT_EQ(screen["Label3"].text, "7 days");
    EXPECT_EQ(screen["Label4"].text, "$12,345");
    EXPECT_EQ(screen["Label5"].text, "needs foil F1200");
}

TEST_F(OrderBoardTest, AnItemTheCatalogueLacksShowsNothingAndNoError) {
    for (int32_t item : {0, 6, -1, std::numeric_limits<int32_t>::max()}) {
        // A picture left from before must be cleared, so one is put there first; without it an
        // untouched control would pass as well.
        screen["Image45"].picture = "item/soap-bar.jpg";
        S().IdleOffer.Item = item;
        display::ShowOrders(game);
        EXPECT_EQ(screen["Label142"].text, "") << item;
        EXPECT_EQ(screen["Image45"].picture, "") << item;
        // The foil text comes from the order's own foil number, not from the item, so it survives
        // an unknown item.
        EXPECT_EQ(screen["Label5"].text, "needs foil F500") << item;
    }
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

TEST_F(OrderBoardTest, AMissingPictureIsNotedAndTheBoardStillFilled) {
    screen.missingPictures.insert("item/soap-bar.jpg");
    display::ShowOrders(game);
    EXPECT_EQ(screen["Image45"].picture, "");
    EXPECT_EQ(screen["Label5"].text, "needs foil F500");
    EXPECT_EQ(display::TakePictureErrors(game).size(), 1u);
}

TEST_F(OrderBoardTest, ArrowsWrapAround) {
    enum Arrow { Previous, Next };
    // Next goes from the last offer to the first and Previous the other way. From cursor 0 with
    // offers waiting the two differ: Next enters the list at 1, Previous stays on the idle offer.
    const struct {
        int32_t count;
        int32_t cursor;
        Arrow arrow;
        int32_t after;
    } cases[] = {
        {3, 3, Next, 1},     {3, 1, Previous, 3}, {3, 1, Next, 2}, {3, 2, Previous, 1},
        {1, 1, Next, 1},     {1, 1, Previous, 1}, {0, 0, Next, 0}, {0, 0, Previous, 0},
        {3, 0, Previous, 0}, {3, 0, Next, 1},
    };
    for (const auto& c : cases) {
        MakeOffers(c.count, c.cursor);
        // Emptied so that the text checked below must have been written by this arrow press, also
        // where the cursor ends where it began.
        screen["Label2"].text.clear();
        if (c.arrow == Next)
            orders::NextOffer(game);
        else
            orders::PreviousOffer(game);
        const std::string what = std::to_string(c.count) + " offers, cursor " +
                                 std::to_string(c.cursor) + (c.arrow == Next ? ", next" : ", prev");
        EXPECT_EQ(S().OfferCursor, c.after) << what;
        // Cursor 0 must show the idle offer's 100 pieces; otherwise offer n shows n * 10, so
        // cursor 3 gives "   30".
        EXPECT_EQ(Board(), c.after == 0 ? "  100" : game.Amount(c.after * 10, 5)) << what;
    }
}

TEST_F(OrderBoardTest, AcceptingAnOfferMovesItToStockAndTheLastIntoTheGap) {
    // The cursor afterwards is the smaller of the old cursor and the new count: 2 of 4 stays 2, 5
    // of 4 becomes 4, and 1 of 0 becomes 0.
    const struct {
        int32_t count;
        int32_t cursor;
        int32_t cursorAfter;
        const char* board; // the quantity the board shows next
    } cases[] = {
        {5, 2, 2, "   50"}, // a middle offer: the last takes its place
        {5, 5, 4, "   40"}, // the last offer: the new last
        {1, 1, 0, "  100"}, // the only offer: the idle offer
    };
    for (const auto& c : cases) {
        SetUp();
        S().House = 2;
        MakeOffers(c.count, c.cursor);
        // Both are copies, because accepting overwrites the slot under the cursor with the last
        // offer.
        const Order accepted = S().Offers[c.cursor];
        const Order last = S().Offers[c.count];
        orders::Accept(game);
        const std::string qty = std::to_string(accepted.Qty);
        EXPECT_EQ(S().StockCount, 1) << c.cursor;
        EXPECT_EQ(S().Stock[1], accepted) << c.cursor;
        EXPECT_EQ(S().StockTotal, accepted.Qty) << c.cursor;
        EXPECT_EQ(screen["ListBox1"].lines,
                  (std::vector<std::string>{"01. " + qty + " radio control cars"}))
            << c.cursor;
        EXPECT_EQ(S().OfferCount, c.count - 1) << c.cursor;
        EXPECT_EQ(S().OfferCursor, c.cursorAfter) << c.cursor;
        // When the last offer itself was taken there is no gap to fill, and its old slot lies
        // beyond the new count.
        if (c.cursor < c.count) {
            EXPECT_EQ(S().Offers[c.cursor], last) << c.cursor;
        }
        EXPECT_EQ(screen["Panel1"].color, c.cursorAfter == 0 ? 0xC0C0C0u : 0xDCEEF8u) << c.cursor;
        EXPECT_EQ(Board(), c.board) << c.cursor;
        EXPECT_TRUE(dialogs.log.empty()) << c.cursor;
    }
}

TEST_F(OrderBoardTest, TheIdleOfferIsNeverUsedUpNorTheBoardRefreshed) {
    S().House = 1;
    MakeOffers(0, 0);
    // A text no redraw would produce, so finding it again at the end proves the board was left
    // alone.
    screen["Label2"].text = "as before";
    orders::Accept(game);
    orders::Accept(game);
    EXPECT_EQ(S().StockCount, 2);
    EXPECT_EQ(S().Stock[1], S().IdleOffer);
    EXPECT_EQ(S().Stock[2], S().IdleOffer);
    EXPECT_EQ(S().IdleOffer, (Order{100, 1, 100, 10, 4}));
    EXPECT_EQ(S().StockTotal, 200);
    EXPECT_EQ(screen["ListBox1"].lines,
              (std::vector<std::string>{"01. 100 soap bars", "02. 100 soap bars"}));
    EXPECT_EQ(Board(), "as before");
}

TEST_F(OrderBoardTest, StorageExactlyFullIsAcceptedAndThenRefused) {
    S().House = 1; // storage 1000
    S().StockCount = 1;
    // 950 in stock plus the first offer's 50 makes exactly 1000, which still fits; the second
    // offer's 50 would make 1050.
    S().Stock[1] = Order{950, 2, 10, 50, 2};
    S().StockTotal = 950;
    MakeOffers(2, 1);
    S().Offers[1].Qty = 50;
    S().Offers[2].Qty = 50;
    orders::Accept(game);
    EXPECT_EQ(S().StockTotal, 1000);
    EXPECT_EQ(S().StockCount, 2);
    EXPECT_TRUE(dialogs.log.empty());

    // The whole state is kept, so the comparison also catches a lost offer or a moved cursor, not
    // just a changed stock.
    const GameState before = S();
    const auto lines = screen["ListBox1"].lines;
    orders::Accept(game);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{NoRoom}));
    EXPECT_EQ(S(), before);
    EXPECT_EQ(screen["ListBox1"].lines, lines);
}

TEST_F(OrderBoardTest, RefusalsChangeNothing) {
    // Each case breaks one limit: no house, 99 stock entries already there, or a total too large.
    // In the last case 2147483647 + 100 would wrap to a negative number in 32 bits and seem to
    // fit.
    const struct {
        const char* what;
        int32_t house;
        int32_t stockCount;
        int32_t stockTotal;
        int32_t cursor;
    } cases[] = {
        {"no building, idle offer", 0, 0, 0, 0},
        {"no building, an offer", 0, 0, 0, 1},
        {"the 100th entry with storage free", 6, 99, 990, 1},
        {"a total the 32-bit sum would wrap", 6, 1, std::numeric_limits<int32_t>::max(), 1},
    };
    for (const auto& c : cases) {
        S().House = c.house;
        S().StockCount = c.stockCount;
        S().StockTotal = c.stockTotal;
        MakeOffers(3, c.cursor);
        S().Offers[1].Qty = 100;
        dialogs.log.clear();
        // Taken after the case is set up and just before the accept, so any difference comes from
        // the refused accept.
        const GameState before = S();
        orders::Accept(game);
        EXPECT_EQ(dialogs.log, (std::vector<std::string>{NoRoom})) << c.what;
        EXPECT_EQ(S(), before) << c.what;
        EXPECT_TRUE(screen["ListBox1"].lines.empty()) << c.what;
    }
}

} // namespace
} // namespace rollopack::test
