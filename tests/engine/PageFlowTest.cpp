// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PageFlow.h"
#include "display/Pages.h"
#include "tests/support/EngineFixture.h"

#include <set>
#include <string>
#include <vector>

namespace rollopack::test {
namespace {

// Checks the table of navigation rules and what the engine does with it. Each rule that has a page
// becomes a test case, which presses its button through Navigate and compares page and clock with
// the rule; the table tests then check the rules themselves, and the sequence tests cover leaving,
// returning to the main page and ticking behind the levels page. Button names serve as test names
// and in failure messages, so a new button needs its own case here: two that both gave "Unknown"
// would clash.
std::string ButtonName(NavButton button) {
    switch (button) {
    case NavButton::Continue:
        return "Continue";
    case NavButton::NewGame:
        return "NewGame";
    case NavButton::Exit:
        return "Exit";
    case NavButton::Menu:
        return "Menu";
    case NavButton::MachineryShop:
        return "MachineryShop";
    case NavButton::Publicity:
        return "Publicity";
    case NavButton::Building:
        return "Building";
    case NavButton::WrapRollShop:
        return "WrapRollShop";
    case NavButton::BackFromShop:
        return "BackFromShop";
    case NavButton::BackFromPublicity:
        return "BackFromPublicity";
    case NavButton::BackFromBuilding:
        return "BackFromBuilding";
    case NavButton::BackFromFoilShop:
        return "BackFromFoilShop";
    }
    return "Unknown";
}

// The rules that lead to a page (EXIT closes the window instead).
std::vector<PageRule> RulesWithAPage() {
    std::vector<PageRule> rules;
    for (const PageRule& rule : PageFlow())
        if (rule.Page)
            rules.push_back(rule);
    return rules;
}

class PageFlowTest : public EngineFixture, public ::testing::WithParamInterface<PageRule> {
protected:
    PageFlowTest() { StartUp(); }
};

// From either clock state, the button shows its rule's page and sets its clock.
TEST_P(PageFlowTest, ShowsItsPageAndSetsTheClock) {
    const PageRule& rule = GetParam();
    const GameState before = S();
    // Both starting states are tried because a button that left the clock alone would otherwise
    // pass whenever it already stood right.
    for (const bool clockBefore : {false, true}) {
        screen.activePage = "TabSheet5";
        clock.enabled = clockBefore;
        engine.Navigate(rule.Button);
        EXPECT_EQ(screen.activePage, rule.Page->c_str());
        EXPECT_EQ(clock.enabled, rule.Clock == ClockSwitch::On) << "clock was " << clockBefore;
    }
    // Holds for NEW GAME as well: pressing its button changes page and clock but leaves the game's
    // state as it was.
    EXPECT_EQ(S(), before);
    EXPECT_FALSE(screen.closed);
    EXPECT_TRUE(dialogs.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PageFlowTest, ::testing::ValuesIn(RulesWithAPage()),
                         [](const auto& info) { return ButtonName(info.param.Button); });

// What the table must say, whatever its rows: one rule a button, and the game
// runs on the main page only, and behind the levels page after NEW GAME.
TEST(PageFlowTableTest, TheClockRunsOnTheMainPageAndBehindTheLevelsPageAfterNewGame) {
    for (const PageRule& rule : PageFlow()) {
        // A rule without a page equals neither of these pages, so the EXIT rule may not switch the
        // clock on.
        const bool runs = rule.Page == page::Main ||
                          (rule.Page == page::Levels && rule.Button == NavButton::NewGame);
        EXPECT_EQ(rule.Clock == ClockSwitch::On, runs) << ButtonName(rule.Button);
    }
}

TEST(PageFlowTableTest, EachButtonHasOneRuleAndEveryPageIsReached) {
    std::set<NavButton> buttons;
    std::set<std::string> pages;
    for (const PageRule& rule : PageFlow()) {
        EXPECT_TRUE(buttons.insert(rule.Button).second) << ButtonName(rule.Button);
        // Compares addresses: the lookup has to return the row of the table itself, not a copy or
        // another row for the same button.
        EXPECT_EQ(&PageRuleOf(rule.Button), &rule);
        if (rule.Page)
            pages.insert(rule.Page->c_str());
    }
    // The sets must be equal, so a page no button leads to fails the test, and so does a page
    // missing from this list.
    const std::set<std::string> all{page::Title.c_str(),    page::Main.c_str(),
                                    page::Shop.c_str(),     page::Publicity.c_str(),
                                    page::Building.c_str(), page::FoilShop.c_str(),
                                    page::Levels.c_str()};
    EXPECT_EQ(pages, all);
}

class PageFlowSequenceTest : public EngineFixture {};

TEST_F(PageFlowSequenceTest, ClosesTheWindowWithoutAQuestion) {
    StartUp();
    engine.Navigate(NavButton::Exit);
    EXPECT_TRUE(screen.closed);
    // The page shown since start-up stays; leaving only closes the window.
    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(PageFlowSequenceTest, ShowMainAndRunStartsTheClockOnTheMainPage) {
    StartUp();
    // Puts another page in front, so that the main page seen below must come from the call.
    screen.activePage = "TabSheet3";
    engine.ShowMainAndRun();
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
}

// The held game runs on behind the levels page after NEW GAME.
TEST_F(PageFlowSequenceTest, TheGameRunsBehindTheLevelsPageAfterNewGame) {
    StartUp();
    engine.Navigate(NavButton::NewGame);
    // 21 ticks make one day. The loop ends early if a tick leaves the clock off, and the day check
    // below would then fail.
    for (int tick = 0; tick < 21 && clock.enabled; ++tick)
        engine.Tick();
    EXPECT_EQ(S().Day, 1);
    EXPECT_EQ(screen["Label144"].text, "Day 1");
    engine.Navigate(NavButton::Menu);
    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_FALSE(clock.enabled);
}

} // namespace
} // namespace rollopack::test
