// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineFixture.h"

#include <string>

namespace rollopack::test {
namespace {

struct NavCase {
    NavButton button;
    const char* page;
    bool clockOn;
};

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

class PageFlowTest : public EngineFixture, public ::testing::WithParamInterface<NavCase> {
protected:
    PageFlowTest() { StartUp(); }
};

// From either clock state, the button sets its page and its clock.
TEST_P(PageFlowTest, ShowsItsPageAndSetsTheClock) {
    const GameState before = S();
    for (const bool clockBefore : {false, true}) {
        screen.activePage = "TabSheet5";
        clock.enabled = clockBefore;
        engine.Navigate(GetParam().button);
        EXPECT_EQ(screen.activePage, GetParam().page);
        EXPECT_EQ(clock.enabled, GetParam().clockOn) << "clock was " << clockBefore;
    }
    EXPECT_EQ(S(), before);
    EXPECT_FALSE(screen.closed);
    EXPECT_TRUE(dialogs.log.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buttons, PageFlowTest, ::testing::Values(
    NavCase{NavButton::Continue, "TabSheet2", true},
    NavCase{NavButton::NewGame, "TabSheet7", true},
    NavCase{NavButton::Menu, "TabSheet1", false},
    NavCase{NavButton::MachineryShop, "TabSheet3", false},
    NavCase{NavButton::Publicity, "TabSheet4", false},
    NavCase{NavButton::Building, "TabSheet5", false},
    NavCase{NavButton::WrapRollShop, "TabSheet6", false},
    NavCase{NavButton::BackFromShop, "TabSheet2", true},
    NavCase{NavButton::BackFromPublicity, "TabSheet2", true},
    NavCase{NavButton::BackFromBuilding, "TabSheet2", true},
    NavCase{NavButton::BackFromFoilShop, "TabSheet2", true}),
    [](const auto& info) { return ButtonName(info.param.button); });
// clang-format on

class PageFlowSequenceTest : public EngineFixture {};

TEST_F(PageFlowSequenceTest, ClosesTheWindowWithoutAQuestion) {
    StartUp();
    engine.Navigate(NavButton::Exit);
    EXPECT_TRUE(screen.closed);
    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(PageFlowSequenceTest, ShowMainAndRunStartsTheClockOnTheMainPage) {
    StartUp();
    screen.activePage = "TabSheet3";
    engine.ShowMainAndRun();
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
}

// The held game runs on behind the levels page after NEW GAME.
TEST_F(PageFlowSequenceTest, TheGameRunsBehindTheLevelsPageAfterNewGame) {
    StartUp();
    engine.Navigate(NavButton::NewGame);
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
