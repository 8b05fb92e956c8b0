// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/StockList.h"
#include "display/Controls.h"
#include "display/OrderDisplay.h"
#include "display/Pictures.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace rollopack::test {
namespace {

class StockListTest : public EngineFixture {
protected:
    void SetUp() override { StartUp(); }

    // Entry k is k pieces of item (k - 1) mod 5 + 1 with foil k mod 8 + 1.
    void MakeStock(int32_t count) {
        // Entries are numbered from 1. Entry 12, for example, is 12 pieces of item 11 % 5 + 1 = 2
        // with foil 12 % 8 + 1 = 5. Only the state is filled: a test that looks at the list must
        // call RebuildStockList afterwards.
        for (int32_t k = 1; k <= count; ++k)
            S().Stock[k] = Order{k, (k - 1) % 5 + 1, 10, 100, k % 8 + 1};
        S().StockCount = count;
    }

    // n counts the lines from 1, and 0 means that none is selected. The handler is called
    // directly.
    void MouseUpOnLine(std::size_t n) {
        screen.Select("ListBox1", n);
        orders::StockListMouseUp(game);
    }

    // One hint for each line, in the list's order, each told from its entry.
    void ExpectHintsFollowTheEntries(const char* after) {
        const FakeControl& list = screen["ListBox1"];
        // The sizes are asserted first because the loop indexes both vectors. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(list.lines.size(), static_cast<std::size_t>(S().StockCount)) << after;
        ASSERT_EQ(list.lineHints.size(), list.lines.size()) << after;
        for (int32_t k = 1; k <= S().StockCount; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(list.lines[i], display::StockLine(game, k)) << after;
            EXPECT_EQ(list.lineHints[i], display::StockHint(game, k)) << after;
        }
    }
};

TEST_F(StockListTest, HintTellsTheEntryItsDeadlineItsPayAndItsFoil) {
    // The days pick the wording: above zero they are left, zero is due today, below zero is over
    // time. An overdue entry also names a daily sum, a fifth of the pay without the fraction: 500
    // gives $100, and 12 gives 2.4, shown as $2.
    const struct {
        Order entry;
        const char* hint;
    } cases[] = {
        {{500, 3, 12, 1000, 3}, "500 radio control cars: 12 days left, pays $1,000, foil F400"},
        {{1500, 1, 1, 100, 1}, "1500 soap bars: 1 day left, pays $100, foil F200"},
        {{50, 2, 0, 250000, 8}, "50 cookie boxs: due today, pays $250,000, foil F1200"},
        {{10, 5, -1, 500, 4},
         "10 garden chairs: over time by 1 day, $100 a day, pays $500, foil F500"},
        {{10, 5, -3, 12, 4},
         "10 garden chairs: over time by 3 days, $2 a day, pays $12, foil F500"},
        // An item and a foil the catalogues lack.
        {{7, 0, 5, 10, 0}, "7 : 5 days left, pays $10, foil "},
    };
    for (const auto& c : cases) {
        S().Stock[4] = c.entry;
        EXPECT_EQ(display::StockHint(game, 4), c.hint);
    }
    // The grouping sign in the pay comes from the game's separator, so $1,000 turns into $1.000.
    game.separator = ".";
    S().Stock[4] = {500, 3, 12, 1000, 3};
    EXPECT_EQ(display::StockHint(game, 4),
              "500 radio control cars: 12 days left, pays $1.000, foil F400");
}

TEST_F(StockListTest, TheLinesHintsFollowTheEntriesThroughEveryChange) {
    MakeStock(12);
    display::RebuildStockList(game);
    ExpectHintsFollowTheEntries("a rebuild");

    S().House = 6;
    S().OfferCursor = 0;
    Act(control::AcceptButton);
    // Makes sure the offer really was accepted; otherwise the next check would merely compare the
    // twelve old entries again.
    ASSERT_EQ(S().StockCount, 13);
    ExpectHintsFollowTheEntries("an accept");

    // A copy, not a reference, because the day's end rewrites the hint it is compared with.
    const std::string before = screen["ListBox1"].lineHints.front();
    // With the day's ticks used up, the next Tick() ends the day and entry 1 goes from 10 days to
    // 9.
    S().DayTick = S().TicksPerDay;
    engine.Tick();
    ASSERT_EQ(S().Stock[1].Days, 9);
    // Shows that the hint itself changed.
    EXPECT_NE(screen["ListBox1"].lineHints.front(), before);
    ExpectHintsFollowTheEntries("a day's end");

    MakeStock(0);
    display::RebuildStockList(game);
    EXPECT_TRUE(screen["ListBox1"].lineHints.empty());
}

// The entry number is padded to two digits, while the quantity is printed plain: 123456 gets no
// separator, unlike the pay in a hint.
TEST_F(StockListTest, LineIsTwoDigitsQuantityWithoutGroupingAndPlural) {
    const struct {
        int32_t k;
        Order entry;
        const char* line;
    } cases[] = {
        {7, {1500, 3, 10, 100, 3}, "07. 1500 radio control cars"},
        {12, {500, 1, 10, 100, 1}, "12. 500 soap bars"},
        {1, {500, 3, 10, 100, 3}, "01. 500 radio control cars"},
        {99, {123456, 2, 10, 100, 2}, "99. 123456 cookie boxs"},
        {3, {50, 0, 10, 100, 1}, "03. 50 "}, // an item the catalogue lacks
    };
    for (const auto& c : cases) {
        S().Stock[c.k] = c.entry;
        EXPECT_EQ(display::StockLine(game, c.k), c.line);
    }
}

TEST_F(StockListTest, RebuildListsEveryEntryInOrderAndRecountsTheTotal) {
    MakeStock(12);
    S().StockTotal = 999; // a stale total from a file
    screen["ListBox1"].lines = {"old line"};
    screen.Select("ListBox1", 1);
    display::RebuildStockList(game);
    const auto& lines = screen["ListBox1"].lines;
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "01. 1 soap bars");
    // Entry 10 is item 9 % 5 + 1 = 5, and entry 12 below is item 11 % 5 + 1 = 2.
    EXPECT_EQ(lines[9], "10. 10 garden chairs");
    EXPECT_EQ(lines.back(), "12. 12 cookie boxs");
    // The selection made on the old line must not carry over to the new lines.
    EXPECT_FALSE(screen["ListBox1"].selected);
    // 1 + 2 + ... + 12 = 78, summed from the entries; the stale 999 plays no part.
    EXPECT_EQ(S().StockTotal, 78);
}

TEST_F(StockListTest, RebuildOfAnEmptyStockEmptiesTheList) {
    MakeStock(0);
    S().StockTotal = 40;
    screen["ListBox1"].lines = {"01. 40 soap bars"};
    display::RebuildStockList(game);
    EXPECT_TRUE(screen["ListBox1"].lines.empty());
    EXPECT_EQ(S().StockTotal, 0);
}

// The first two quantities alone add up to twice the int32_t maximum, so a plain sum would
// overflow. The total has to stop at the maximum.
TEST_F(StockListTest, RebuildHoldsTheTotalAtTheLimit) {
    MakeStock(3);
    S().Stock[1].Qty = std::numeric_limits<int32_t>::max();
    S().Stock[2].Qty = std::numeric_limits<int32_t>::max();
    display::RebuildStockList(game);
    EXPECT_EQ(S().StockTotal, std::numeric_limits<int32_t>::max());
}

TEST_F(StockListTest, MouseUpShowsTheSelectedEntry) {
    MakeStock(3);
    display::RebuildStockList(game);
    MouseUpOnLine(2); // 2 pieces of cookie boxes on foil 3
    // Entry 2 is item 1 % 5 + 1 = 2, the cookie box, and its foil 2 % 8 + 1 = 3 reads F400.
    EXPECT_EQ(screen["Image48"].picture, "item/cookie-box.jpg");
    EXPECT_EQ(screen["Label190"].text, "F400");
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

TEST_F(StockListTest, MouseUpWithoutAnEntryShowsTheNothingSelectedState) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::size_t selected;
    } cases[] = {
        {"no line selected", {"01. 1 soap bars"}, 0},
        {"a number beyond the stock", {"05. 5 hair dryers"}, 1},
        {"entry 00", {"00. 5 hair dryers"}, 1},
        {"no number", {"x"}, 1},
    };
    MakeStock(3);
    for (const auto& c : cases) {
        // Both controls get another entry's values before each case, so the expected state can
        // only come from the handler and not from the case before.
        screen["Image48"].picture = "item/soap-bar.jpg";
        screen["Label190"].text = "F200";
        screen["ListBox1"].lines = c.lines;
        MouseUpOnLine(c.selected);
        EXPECT_EQ(screen["Image48"].picture, "60.jpg") << c.what;
        EXPECT_EQ(screen["Label190"].text, "-") << c.what;
    }
}

TEST_F(StockListTest, MouseUpOnAnEntryWhoseItemTheCatalogueLacksShowsNoPicture) {
    MakeStock(1);
    S().Stock[1].Item = 9;
    display::RebuildStockList(game);
    // Set to the nothing-selected picture first, to tell that state from this one: the entry
    // exists, so the picture is emptied while its foil, 1 % 8 + 1 = 2, is still shown as F300. The
    // missing item must not be noted as a picture error.
    screen["Image48"].picture = "60.jpg";
    MouseUpOnLine(1);
    EXPECT_EQ(screen["Image48"].picture, "");
    EXPECT_EQ(screen["Label190"].text, "F300");
    EXPECT_TRUE(display::TakePictureErrors(game).empty());
}

} // namespace
} // namespace rollopack::test
