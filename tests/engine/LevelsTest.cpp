// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SaveFile.h"
#include "display/Controls.h"
#include "display/PanelControls.h"
#include "game/LevelTable.h"
#include "tests/support/EngineFixture.h"

#include <array>
#include <optional>
#include <string>

namespace rollopack::test {
namespace {

// A scenario whose own values differ from everything a level button sets, so the
// tests see which values the button overwrote and which it kept.
GameState ScenarioState() {
    GameState s;
    s.Saldo = 4321;
    for (int m = 1; m <= ModelCount; ++m)
        s.ShopChance[m] = 6;
    s.ShopRestockDays = 7;
    for (int b = 1; b <= BuildingCount; ++b)
        s.HouseFree[b] = 1;
    s.HouseFree[6] = 0; // levels 3 to 7 must free it again
    s.ChosenHouse = 4;
    // The foils get 11 to 18, eight different values, so a foil taken from the wrong index shows.
    // FileFoil below repeats these numbers for the levels that keep the file's stock; the two must
    // change together.
    for (int f = 1; f <= FoilCount; ++f)
        s.FoilStock[f] = 10 + f;
    s.PromoDays = 2;
    s.IdleOffer = {100, 1, 100, 10, 4};
    s.PriceLevel = 4;
    s.TickInterval = 1000;
    s.TicksPerDay = 99;
    s.Day = 5;
    s.DayTick = 3;
    s.House = 4;
    s.Places = 4;
    for (int p = 1; p <= PlaceCount; ++p) {
        s.Slots[p].Model = 2;
        s.Slots[p].Condition = 700;
    }
    s.PromoRolls = 200;
    s.PromoFoil = 3;
    s.PromoPrice = 1000;
    s.Stock[1] = {300, 2, 10, 150, 2};
    s.StockCount = 1;
    s.StockTotal = 300;
    s.Level = 0;
    return s;
}

// Does not start the game by itself: a test writes its scenario files first and then calls
// StartUp, or FormCreate alone where no new game should exist yet. StartLevel finds a level in
// save/scenN.rlp, with the level's number for N, so ScenarioPath must keep to that name.
class LevelsTest : public EngineFixture {
protected:
    std::string ScenarioPath(int level) const {
        return (appDir / "save" / ("scen" + std::to_string(level) + ".rlp")).string();
    }
    void WriteScenario(int level, const GameState& s = ScenarioState()) {
        WriteSaveFile(ScenarioPath(level), s);
    }
    void WriteAllScenarios() {
        for (int n = 1; n <= LevelCount; ++n)
            WriteScenario(n);
    }
    bool Visible(const std::string& control) { return screen[control].visible; }
    bool Active(int difficulty) {
        return screen[control::DifficultyPictures[difficulty]].animationActive;
    }
};

// Marks a balance that the level leaves as the file has it. Zero could not serve as the mark,
// since level 7 really expects a balance of 0.
constexpr int32_t FromFile = -1;
constexpr std::array<int32_t, 8> FileFoil = {11, 12, 13, 14, 15, 16, 17, 18};

// What one level button should leave behind. The arrays count from 0 while foils and difficulties
// count from 1, so the test reads foil f at f - 1 and difficulty d at d - 1.
struct LevelCase {
    int32_t level;
    int32_t saldo; // FromFile: the scenario's 4321
    std::array<int32_t, 8> foil;
    std::array<int32_t, 3> ticksPerDay; // EASY, NORMAL, HARD
    bool building6Free;
    std::size_t hintLines; // 0: Memo1 hidden
};

// A row may mix both sources: level 7 keeps the file's 11 and 12 for foils 1 and 2 and sets 5000
// for the other six, while level 6 keeps the file's balance and its whole foil stock.
const LevelCase Cases[] = {
    {1, 8000, {100, 100, 100, 100, 100, 100, 100, 100}, {60, 40, 20}, false, 9},
    {2, 10000, {10, 10, 10, 10, 10, 10, 10, 10}, {45, 35, 20}, false, 6},
    {3, 10000, {0, 0, 0, 0, 0, 0, 0, 0}, {40, 30, 20}, true, 0},
    {4, 20000, {100, 100, 100, 100, 100, 100, 100, 100}, {35, 25, 20}, true, 0},
    {5, 10000, FileFoil, {35, 25, 20}, true, 0},
    {6, FromFile, FileFoil, {35, 25, 20}, true, 0},
    {7, 0, {11, 12, 5000, 5000, 5000, 5000, 5000, 5000}, {40, 30, 20}, true, 0},
};

class LevelStart : public LevelsTest, public ::testing::WithParamInterface<LevelCase> {};

// Starts the same level three times in one running game, once per difficulty. The second and third
// start meet the state left by the one before, so the values must come out right over a level
// already started as well as over a new game.
TEST_P(LevelStart, SetsTheLevelsValuesAfterTheLoad) {
    const LevelCase& c = GetParam();
    WriteScenario(c.level);
    StartUp();
    for (int32_t d = 1; d <= 3; ++d) {
        SCOPED_TRACE("difficulty " + std::to_string(d));
        // Page and clock are set back in each turn; otherwise the checks for TabSheet2 and an
        // enabled clock would pass on what the turn before left.
        screen.activePage = "TabSheet7";
        clock.enabled = false;
        engine.ChooseDifficulty(d);
        engine.StartLevel(c.level);

        const GameState& s = S();
        EXPECT_EQ(s.Level, c.level);
        const int32_t saldo = c.saldo == FromFile ? 4321 : c.saldo;
        EXPECT_EQ(s.Saldo, saldo);
        EXPECT_EQ(screen["Label143"].text, "BALANCE: $" + game.Amount(saldo, 11));
        for (int f = 1; f <= FoilCount; ++f)
            EXPECT_EQ(s.FoilStock[f], c.foil[static_cast<std::size_t>(f - 1)]) << "foil " << f;
        const int32_t ticks = c.ticksPerDay[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(s.TicksPerDay, ticks);
        EXPECT_EQ(screen["Gauge16"].gaugeMax, ticks);
        // The day goes on where the scenario left it.
        EXPECT_EQ(s.Day, 5);
        EXPECT_EQ(s.DayTick, 3);
        EXPECT_EQ(screen["Label144"].text, "Day 5");
        // The scenario holds building 6 closed. Levels 1 and 2 leave it at 0 and Label164 stays
        // visible as its mark; from level 3 on, the start sets it to 1 and hides the mark.
        EXPECT_EQ(s.HouseFree[6], c.building6Free ? 1 : 0);
        EXPECT_EQ(Visible("Label164"), !c.building6Free);
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(s.HouseFree[b], 1);
        EXPECT_EQ(Visible("Memo1"), c.hintLines > 0);
        if (c.hintLines > 0) {
            EXPECT_EQ(screen["Memo1"].lines.size(), c.hintLines);
            EXPECT_EQ(screen["Memo1"].lines.at(0), "Level " + std::to_string(c.level) + " - hints");
            EXPECT_EQ(screen["Memo1"].lines.at(1), " ");
        }
        EXPECT_EQ(screen.activePage, "TabSheet2");
        EXPECT_TRUE(clock.enabled);
        EXPECT_EQ(clock.interval, 1000);
    }
    EXPECT_TRUE(dialogs.log.empty());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelStart, ::testing::ValuesIn(Cases), [](const auto& info) {
    return "Level" + std::to_string(info.param.level);
});

TEST_F(LevelsTest, HintLinesAreTheGamesOwn) {
    WriteScenario(1);
    WriteScenario(2);
    StartUp();
    engine.StartLevel(1);
    // A reference to the control's own lines, not a copy: the checks on it have to stand before
    // level 2 starts, which puts other text in the same memo.
    const std::vector<std::string>& one = screen["Memo1"].lines;
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(one[3],
              "- click in the \"stock window\" to select the products that you want to wrap.");
    EXPECT_EQ(one[6],
              "- wait untill the products are packed in, then you can wrap the other products.");
    EXPECT_EQ(one[8], "note: another page or \"menu\" will pause the game ;)");
    engine.StartLevel(2);
    EXPECT_EQ(
        screen["Memo1"].lines,
        (std::vector<std::string>{
            "Level 2 - hints", " ",
            "- buy foil in the wrap roll shop when needed. Also watch the promotions there ;)",
            "note: One roll foil is good for about 100 items.",
            "- when you want new orders, make some publicity ;)", "Success!"}));
}

TEST_F(LevelsTest, Level7DamagesEveryMachineOnItsGauge) {
    WriteScenario(7);
    StartUp();
    engine.StartLevel(7);
    // The scenario gives each machine condition 700, and none of these values is 700, so a place
    // that the level skipped would show. The gauge is checked too: it must show the damage, not
    // the loaded value.
    const std::array<int32_t, 8> conditions = {1, 5, 1, 2, 8, 6, 4000, 5};
    for (int p = 1; p <= PlaceCount; ++p) {
        const int32_t c = conditions[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(S().Slots[p].Condition, c) << "place " << p;
        EXPECT_EQ(screen[PanelOf(p).ConditionGauge].gaugePos, c) << "place " << p;
    }
    EXPECT_EQ(S().Saldo, 0);
}

struct BrokenScenario {
    const char* name;
    const char* error; // what the error box says, or a part of it
    void (*write)(const std::string& path);
};

const BrokenScenario Broken[] = {
    {"Missing", "File not found", [](const std::string&) {}},
    {"Short", "Read beyond end of file",
     [](const std::string& path) {
         std::vector<uint8_t> bytes = EncodeSave(ScenarioState());
         bytes.resize(SaveFileBytes - 4);
         WriteFileAtomically(path, bytes);
     }},
    {"BadModel", "Slots[2].Model",
     [](const std::string& path) {
         GameState s = ScenarioState();
         s.Slots[2].Model = 16;
         WriteFileAtomically(path, EncodeSave(s));
     }},
};

class LevelStartFailure : public LevelsTest,
                          public ::testing::WithParamInterface<BrokenScenario> {};

// The level does not start: the game that was running stays exactly as it was.
TEST_P(LevelStartFailure, ChangesNothing) {
    WriteScenario(1);
    StartUp();
    engine.StartLevel(1);
    // Only the state is changed, not the screen: the label still says 8000 from the start of level
    // 1. The check for 8000 at the end thus shows that the failed start did not redraw the
    // balance, which would have given 9000.
    S().Saldo = 9000;
    engine.ChooseDifficulty(1);
    screen.activePage = "TabSheet7";
    const GameState before = S();
    GetParam().write(ScenarioPath(3));

    try {
        engine.StartLevel(3);
        // FAIL returns from the test, so a level that starts ends the test here. An exception that
        // is not a GameError is not caught below and fails the test as well.
        FAIL() << "level 3 started";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(S(), before);
    EXPECT_EQ(screen.activePage, "TabSheet7");
    EXPECT_TRUE(clock.enabled);
    EXPECT_TRUE(Visible("Memo1"));
    EXPECT_EQ(screen["Memo1"].lines.size(), 9u);
    EXPECT_TRUE(Visible("Label164"));
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 40);
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $" + game.Amount(8000, 11));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LevelStartFailure, ::testing::ValuesIn(Broken),
                         [](const auto& info) { return std::string(info.param.name); });

// Free game drops the difficulty chosen earlier: EASY gave level 1 its 60 ticks, but the new game
// runs at NORMAL with 20 ticks and moves the active picture back to 2. What the level showed, the
// hints and the mark on building 6, has to go too.
TEST_F(LevelsTest, FreeGameAfterALevelStartsAFreshFreeGame) {
    WriteScenario(1);
    StartUp();
    engine.ChooseDifficulty(3);
    engine.ChooseDifficulty(1);
    engine.StartLevel(1);
    ASSERT_EQ(S().TicksPerDay, 60);
    screen.activePage = "TabSheet1";
    clock.enabled = false;

    engine.FreeGame();

    EXPECT_EQ(S().Level, 0);
    EXPECT_EQ(S().TicksPerDay, 20);
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 20);
    EXPECT_EQ(S().Saldo, 10000);
    EXPECT_EQ(S().StockCount, 0);
    EXPECT_FALSE(Visible("Memo1"));
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_FALSE(Active(1));
    EXPECT_TRUE(Active(2));
    EXPECT_FALSE(Active(3));
    // The new game frees building 6 again, and its mark follows.
    EXPECT_EQ(S().HouseFree[6], 1);
    EXPECT_FALSE(Visible("Label164"));
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
}

// Choosing a difficulty moves the picture and game.difficulty but not the length of the running
// day. Level 2 keeps 35 ticks through both choices; the next StartLevel applies the choice and
// gives 20 for HARD and 45 for EASY.
TEST_F(LevelsTest, DifficultyWaitsForTheNextLevelButton) {
    WriteScenario(2);
    StartUp();
    engine.StartLevel(2);
    ASSERT_EQ(S().TicksPerDay, 35);

    engine.ChooseDifficulty(1);
    EXPECT_EQ(game.difficulty, 1);
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2));
    EXPECT_FALSE(Active(3));
    EXPECT_EQ(S().TicksPerDay, 35);
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 35);

    engine.ChooseDifficulty(3);
    EXPECT_EQ(S().TicksPerDay, 35);
    engine.StartLevel(2);
    EXPECT_EQ(S().TicksPerDay, 20);
    engine.ChooseDifficulty(1);
    engine.StartLevel(2);
    EXPECT_EQ(S().TicksPerDay, 45);
    EXPECT_EQ(screen["Gauge16"].gaugeMax, 45);
}

// The test starts from HARD and not from NORMAL, so a refused number that fell back to the default
// would be noticed.
TEST_F(LevelsTest, OnlyTheThreeDifficultiesCanBeChosen) {
    StartUp();
    engine.ChooseDifficulty(3);
    for (int32_t d : {0, 4, -1}) {
        engine.ChooseDifficulty(d);
        EXPECT_EQ(game.difficulty, 3) << d;
        EXPECT_TRUE(Active(3)) << d;
        EXPECT_FALSE(Active(1)) << d;
        EXPECT_FALSE(Active(2)) << d;
    }
}

TEST_F(LevelsTest, Level3AfterLevel1HidesTheHintsAndFreesBuilding6) {
    WriteAllScenarios();
    StartUp();
    engine.StartLevel(1);
    ASSERT_TRUE(Visible("Memo1"));
    ASSERT_TRUE(Visible("Label164"));
    ASSERT_EQ(S().HouseFree[6], 0);

    engine.StartLevel(3);
    EXPECT_FALSE(Visible("Memo1"));
    EXPECT_FALSE(Visible("Label164"));
    EXPECT_EQ(S().HouseFree[6], 1);
    EXPECT_EQ(S().Level, 3);
}

// The window activates before any button can be pressed; should a level come
// first all the same, it plays at NORMAL.
TEST_F(LevelsTest, ALevelBeforeAnyNewGamePlaysAtNormal) {
    WriteScenario(4);
    engine.FormCreate();
    engine.StartLevel(4);
    EXPECT_EQ(S().TicksPerDay, 25);
    EXPECT_EQ(S().Level, 4);
}

// The scenario files of the real levels are there, and the expected error is about the number
// itself. 0 and 8 lie just outside levels 1 to 7, and the state comparison shows that nothing was
// left changed by the throw.
TEST_F(LevelsTest, UnknownLevelIsAFaultNotAGame) {
    WriteAllScenarios();
    StartUp();
    const GameState before = S();
    EXPECT_THROW(engine.StartLevel(0), IndexError);
    EXPECT_THROW(engine.StartLevel(8), IndexError);
    EXPECT_EQ(S(), before);
}

} // namespace
} // namespace rollopack::test
