// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine tells the keeper of records: each game's win once, with its
// level, difficulty, days and whether Ctrl+F9 or a save stood behind it.
#include "core/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace rollopack::test {
namespace {

class WinReportTest : public EngineFixture {
protected:
    WinReportTest() {
        engine.SetOnWin([this](const GameWon& win) { wins.push_back(win); });
        StartUp();
    }

    // Level n's scenario: the new game's workshop, on day `day`.
    void WriteScenario(int level, int32_t day) {
        GameState s = S();
        s.Day = day;
        WriteSaveFile((appDir / "save" / ("scen" + std::to_string(level) + ".rlp")).string(), s);
    }

    void CtrlF9() { engine.FormKeyUp(true, true, false, false); }

    std::vector<GameWon> wins;
};

TEST_F(WinReportTest, TheFreeGamesWinIsToldOnceWithTheDaysFromItsStart) {
    S().Day = 30;
    engine.FreeGame();
    S().Day = 42;
    S().Saldo = 100000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].Level, 0);
    EXPECT_EQ(wins[0].Difficulty, 0);
    EXPECT_EQ(wins[0].Days, 12);
    EXPECT_FALSE(wins[0].CtrlF9);
    EXPECT_FALSE(wins[0].Loaded);
    // The goal's box comes again at every tick the goal holds; the win does not.
    engine.ShowMainAndRun();
    engine.Tick();
    EXPECT_EQ(dialogs.log.size(), 2u);
    EXPECT_EQ(wins.size(), 1u);
}

TEST_F(WinReportTest, ALevelsWinCarriesItsLevelAndDifficulty) {
    WriteScenario(3, 5);
    engine.ChooseDifficulty(1);
    engine.StartLevel(3);
    S().Day = 9;
    S().Saldo = 30000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].Level, 3);
    EXPECT_EQ(wins[0].Difficulty, 1);
    EXPECT_EQ(wins[0].Days, 4);
}

TEST_F(WinReportTest, CtrlF9InTheGameMarksItsWin) {
    engine.FreeGame();
    S().Saldo = 99000;
    CtrlF9();
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_TRUE(wins[0].CtrlF9);
}

TEST_F(WinReportTest, CtrlF9OfAnEarlierGameDoesNotMarkTheNext) {
    CtrlF9();
    engine.FreeGame();
    S().Saldo = 100000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_FALSE(wins[0].CtrlF9);
}

TEST_F(WinReportTest, CtrlF9WithShiftAddsNothingAndMarksNothing) {
    engine.FreeGame();
    engine.FormKeyUp(true, true, true, false);
    S().Saldo = 100000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_FALSE(wins[0].CtrlF9);
}

TEST_F(WinReportTest, ALoadedGameCountsFromTheSavesDayAndIsMarkedLoaded) {
    WriteScenario(2, 0);
    engine.ChooseDifficulty(1);
    engine.StartLevel(2);
    S().Day = 6;
    engine.SaveButton();
    engine.ChooseDifficulty(3); // the save knows nothing of this
    engine.LoadButton();
    S().Day = 10;
    S().Saldo = 20000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].Level, 2);
    EXPECT_EQ(wins[0].Difficulty, 1); // level 2's EASY day length, 45 ticks
    EXPECT_EQ(wins[0].Days, 4);
    EXPECT_TRUE(wins[0].Loaded);
}

TEST_F(WinReportTest, ASaveOfADayLengthNoDifficultyGivesLeavesItUnknown) {
    WriteScenario(2, 0);
    engine.StartLevel(2);
    S().TicksPerDay = 7;
    engine.SaveButton();
    engine.LoadButton();
    S().Saldo = 20000;
    engine.Tick();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].Difficulty, 0);
}

TEST_F(WinReportTest, BankruptcyIsNoWin) {
    engine.FreeGame();
    S().Saldo = -10000;
    engine.Tick();
    EXPECT_TRUE(wins.empty());
}

TEST_F(WinReportTest, ANewGameAfterAWinCanBeWonAgain) {
    engine.FreeGame();
    S().Saldo = 100000;
    engine.Tick();
    engine.FreeGame();
    S().Saldo = 100000;
    engine.Tick();
    EXPECT_EQ(wins.size(), 2u);
}

} // namespace
} // namespace rollopack::test
