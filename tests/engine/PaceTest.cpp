// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Pace.h"
#include "core/StateText.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace rollopack::test {
namespace {

// Tests the clock that stands between the game and the timer. The game sets an interval and
// switches its clock on or off, while pause and speed are set from outside; the timer runs only if
// the game's clock is on and no pause holds. The first tests drive PacedClock by hand over a fake
// timer, the parameterised ones cover odd speeds and intervals, and the last ones run a whole
// engine on the paced clock and count its ticks.
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

// The pace over a fake timer, with the engine's side driven by hand.
class PacedClockTest : public ::testing::Test {
protected:
    FakeClock timer;
    PacedClock clock{timer};
};

TEST_F(PacedClockTest, PausingStopsTheTimerWhileTheGameStillHasItOn) {
    clock.SetInterval(1000);
    clock.Enable();
    ASSERT_TRUE(timer.enabled);
    clock.SetPaused(true);
    EXPECT_FALSE(timer.enabled);
    // Enabled reports the game's own switch, which a pause doesn't touch; Running reports whether
    // the timer is really going.
    EXPECT_TRUE(clock.Enabled());
    EXPECT_FALSE(clock.Running());
}

TEST_F(PacedClockTest, ResumingBeginsAFullInterval) {
    clock.Enable();
    clock.SetPaused(true);
    // Enable has already started the timer once, so the count is taken here and resuming must add
    // exactly one start.
    const int starts = timer.starts;
    clock.SetPaused(false);
    EXPECT_TRUE(timer.enabled);
    EXPECT_EQ(timer.starts, starts + 1);
    EXPECT_TRUE(clock.Running());
}

TEST_F(PacedClockTest, TheGameSwitchingItsClockWhilePausedLeavesTheTimerOff) {
    clock.SetPaused(true);
    clock.Enable(); // back on the main page
    EXPECT_FALSE(timer.enabled);
    EXPECT_TRUE(clock.Enabled());
    clock.Disable(); // a tick's start, another page
    clock.Enable();
    EXPECT_FALSE(timer.enabled);
    // Neither Enable may reach the timer during a pause, not even for a start that is stopped
    // again at once.
    EXPECT_EQ(timer.starts, 0);
}

TEST_F(PacedClockTest, ResumingWithTheGamesClockOffLeavesTheTimerOff) {
    clock.Enable();
    clock.SetPaused(true);
    // Resuming follows the game's switch as it stands now, not as it stood when the pause began.
    clock.Disable();
    clock.SetPaused(false);
    EXPECT_FALSE(timer.enabled);
    EXPECT_FALSE(clock.Running());
}

TEST_F(PacedClockTest, TheGameEnablingItsRunningClockBeginsAFullIntervalAsWithoutAPace) {
    clock.Enable();
    // The second call must not be dropped as redundant: it restarts the timer, and with it the
    // interval.
    clock.Enable();
    EXPECT_EQ(timer.starts, 2);
}

TEST_F(PacedClockTest, TheGameSeesTheIntervalItSetWhateverTheSpeed) {
    clock.SetSpeed(8);
    clock.SetInterval(1000);
    EXPECT_EQ(clock.Interval(), 1000);
    // The timer gets 1000 / 8 = 125, while the game reads back its 1000.
    EXPECT_EQ(timer.interval, 125);
}

TEST_F(PacedClockTest, AChangedSpeedReachesTheTimerAtOnce) {
    clock.SetInterval(1000);
    clock.Enable();
    clock.SetSpeed(4);
    EXPECT_EQ(timer.interval, 250);
    EXPECT_TRUE(timer.enabled);
}

TEST_F(PacedClockTest, AChangedSpeedWhilePausedStartsNoTimer) {
    clock.SetInterval(1000);
    clock.Enable();
    clock.SetPaused(true);
    // The new interval, 1000 / 2, is handed to the timer during the pause, so it is in place when
    // the clock resumes.
    clock.SetSpeed(2);
    EXPECT_EQ(timer.interval, 500);
    EXPECT_FALSE(timer.enabled);
}

TEST_F(PacedClockTest, FasterAndSlowerStepThroughTheSpeedsAndStayAtTheEnds) {
    // Starting from 1, the fourth Faster finds the speed already at 8 and the fourth Slower finds
    // it already at 1, so each end appears twice.
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        clock.Faster();
        seen.push_back(clock.Speed());
    }
    for (int i = 0; i < 4; ++i) {
        clock.Slower();
        seen.push_back(clock.Speed());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 4, 8, 8, 4, 2, 1, 1}));
}

struct UnknownSpeed {
    int32_t speed;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter in
// failure messages.
void PrintTo(const UnknownSpeed& c, std::ostream* os) {
    *os << c.speed;
}

class UnknownSpeedTest : public PacedClockTest,
                         public ::testing::WithParamInterface<UnknownSpeed> {};

// A choices file may hold any number.
TEST_P(UnknownSpeedTest, IsTheGamesOwnPace) {
    // Begins at a speed other than 1, to show that an unknown number sets the speed back to 1 and
    // isn't merely ignored.
    clock.SetSpeed(4);
    clock.SetSpeed(GetParam().speed);
    EXPECT_EQ(clock.Speed(), 1);
    EXPECT_EQ(KnownSpeed(GetParam().speed), 1);
}

// Covers zero, a gap between two known speeds, a negated known speed, the next doubling past the
// top and both ends of the 32-bit range.
const UnknownSpeed UnknownSpeeds[] = {{0}, {3}, {-8}, {16}, {Int32Max}, {Int32Min}};

// GoogleTest takes only letters, digits and underscores in a test name, so a number such as -8
// can't be used as it stands.
INSTANTIATE_TEST_SUITE_P(Speeds, UnknownSpeedTest, ::testing::ValuesIn(UnknownSpeeds),
                         [](const auto& info) { return NumberName(info.param.speed); });

// A speed, the interval the game sets, and the interval the timer must then get.
struct IntervalCase {
    int32_t speed;
    int32_t tickInterval;
    int32_t running;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << "x" << c.speed << " of " << c.tickInterval;
}

class RunningIntervalTest : public PacedClockTest,
                            public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(RunningIntervalTest, IsTheGamesIntervalDividedByTheSpeed) {
    const IntervalCase& c = GetParam();
    clock.SetSpeed(c.speed);
    clock.SetInterval(c.tickInterval);
    EXPECT_EQ(clock.RunningInterval(), c.running);
    EXPECT_EQ(timer.interval, c.running);
    EXPECT_EQ(clock.Interval(), c.tickInterval);
}

// Above speed 1 the quotient is cut to a whole number and kept at 1 or more: 100 / 8 gives 12, and
// 7 / 8 would give 0 but becomes 1. A zero or negative interval also becomes 1.
const IntervalCase IntervalCases[] = {
    {1, 1000, 1000},
    {2, 1000, 500},
    {4, 1000, 250},
    {8, 1000, 125},
    {8, 100, 12},
    {8, 7, 1},
    {4, 0, 1},
    {8, -5, 1},
    {8, Int32Max, Int32Max / 8},
    {8, Int32Min, 1},
    // The game's own pace passes what a save file holds as it stands.
    {1, 0, 0},
    {1, -5, -5},
};

INSTANTIATE_TEST_SUITE_P(Speeds, RunningIntervalTest, ::testing::ValuesIn(IntervalCases),
                         [](const auto& info) {
                             // Speeds repeat in the table, so the name needs the interval too in
                             // order to be unique.
                             return "X" + NumberName(info.param.speed) + "Of" +
                                    NumberName(info.param.tickInterval);
                         });

// A whole game on the pace, its timer fired only while it runs, as the real
// timer fires.
class PacedGame {
public:
    explicit PacedGame(const std::string& appDir)
        : engine_(screen, clock, dialogs, random, appDir) {
        engine_.FormCreate();
        engine_.NewGame();
    }

    // Fires the timer n times where it would fire; the ticks that ran.
    int Fire(int n) {
        // The timer is asked before every single tick, because a tick may leave the clock off; the
        // remaining rounds then count nothing.
        int ran = 0;
        for (int i = 0; i < n; ++i)
            if (timer.enabled) {
                engine_.Tick();
                ++ran;
            }
        return ran;
    }

    Engine& Game() { return engine_; }
    GameState& S() { return engine_.Context().state; }

    FakeScreen screen;
    FakeClock timer;
    PacedClock clock{timer};
    FakeDialogs dialogs;
    ScriptedRandom random;

private:
    // Declared last because it is built from the screen, clock, dialogs and random source above,
    // and members are constructed in order of declaration. The clock likewise has to follow its
    // timer.
    Engine engine_;
};

// Takes the fixture's folder but not its engine: each test builds a PacedGame, and that local
// variable hides the fixture's member named game.
class PacedEngineTest : public EngineFixture {
protected:
    std::string AppDir() const { return appDir.string() + "/"; }
};

TEST_F(PacedEngineTest, PausingStopsTheTicksAndResumingContinuesThem) {
    PacedGame game(AppDir());
    game.Game().Navigate(NavButton::Continue);
    ASSERT_EQ(game.Fire(3), 3);
    game.clock.SetPaused(true);
    EXPECT_EQ(game.Fire(5), 0);
    // DayTick moves only with ticks that ran: three before the pause, none of the five tried
    // during it, then two more.
    EXPECT_EQ(game.S().DayTick, 3);
    game.clock.SetPaused(false);
    EXPECT_EQ(game.Fire(2), 2);
    EXPECT_EQ(game.S().DayTick, 5);
}

TEST_F(PacedEngineTest, APauseLastsAcrossPagesAndTheGameSeesItsOwnClock) {
    PacedGame game(AppDir());
    game.Game().Navigate(NavButton::Continue);
    game.clock.SetPaused(true);
    game.Game().Navigate(NavButton::MachineryShop);
    // Leaving the main page switches the game's own clock off and coming back switches it on; the
    // pause holds through both.
    EXPECT_FALSE(game.clock.Enabled());
    game.Game().Navigate(NavButton::BackFromShop);
    EXPECT_TRUE(game.clock.Enabled());
    EXPECT_EQ(game.Fire(4), 0);
    game.clock.SetPaused(false);
    EXPECT_EQ(game.Fire(1), 1);
}

// The speed a tick's end enables the clock at: a tick keeps the pace.
TEST_F(PacedEngineTest, ATickComesBackOnAtThePacesInterval) {
    PacedGame game(AppDir());
    game.clock.SetSpeed(4);
    game.Game().Navigate(NavButton::Continue);
    game.Fire(1);
    EXPECT_TRUE(game.timer.enabled);
    EXPECT_EQ(game.timer.interval, game.S().TickInterval / 4);
    EXPECT_EQ(game.S().TickInterval, 1000);
}

class SameGameAtEverySpeedTest : public PacedEngineTest,
                                 public ::testing::WithParamInterface<int32_t> {};

// Ticks are counted, not timed: the same ticks make the same game, boxes and
// all, at any speed; the game's own TickInterval stays.
TEST_P(SameGameAtEverySpeedTest, TheSameTicksMakeTheSameGame) {
    // Plays one fresh game at the given speed and returns the ticks that ran together with a text
    // of everything the game did.
    auto play = [this](int32_t speed) {
        PacedGame game(AppDir());
        game.clock.SetSpeed(speed);
        GameState& s = game.S();
        s.House = 1;
        s.Slots[1] = MachineSlot{.Model = 1,
                                 .Running = true,
                                 .Condition = 500,
                                 .ToPack = 400,
                                 .JobQty = 400,
                                 .JobItem = 1,
                                 .JobDays = 5,
                                 .JobPrice = 700,
                                 .JobFoil = 1};
        // Days is 0, so this order runs over time within the days played and brings its penalties
        // into the comparison.
        s.Stock[1] = Order{.Qty = 50, .Item = 2, .Days = 0, .Price = 500, .Foil = 1};
        s.StockCount = 1;
        game.Game().Navigate(NavButton::Continue);
        // Eight days, rent and restocks, a late order's penalties, a finished job.
        const int ran = game.Fire(8 * 21);
        // A day is 21 ticks, so 168 should have run. State and dialog log are joined into one
        // string, so one comparison covers both.
        return std::make_pair(
            ran, StateToText(s) + "\n" + [&] {
                std::string log;
                for (const std::string& line : game.dialogs.log)
                    log += line + "\n";
                return log;
            }());
    };
    const auto atOwnPace = play(1);
    const auto atSpeed = play(GetParam());
    // Fewer ticks would mean the clock was left off somewhere along the way.
    EXPECT_EQ(atSpeed.first, 8 * 21);
    EXPECT_EQ(atSpeed.second, atOwnPace.second);
    // The days had their work: the job paid, a late order's penalties, the rent.
    for (const char* seen : {"Day = 8\n", "TickInterval = 1000\n", "Slots[1].Done = 400\n",
                             "is over time", "Saldo = 9500\n"})
        EXPECT_NE(atOwnPace.second.find(seen), std::string::npos) << seen;
}

INSTANTIATE_TEST_SUITE_P(Speeds, SameGameAtEverySpeedTest, ::testing::ValuesIn(PaceSpeeds),
                         [](const auto& info) { return "X" + NumberName(info.param); });

} // namespace
} // namespace rollopack::test
