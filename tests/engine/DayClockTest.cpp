// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <stdexcept>

namespace rollopack::test {
namespace {

// Runs the engine one tick at a time and checks what a tick does to machines, the day, rent, late
// orders and the goals, and last what Ctrl+F9 does to the balance. Most tests use DayClockTest,
// which starts the game with a balance of 10,000 and calls Tick by hand, so the clock's enabled
// flag is only something to observe. Tests that need dialogs of their own build a separate Engine
// instead. The order of steps inside a tick matters to many expectations: machines come first,
// then the end of the day, then goals and bankruptcy.
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

class DayClockTest : public EngineFixture {
protected:
    DayClockTest() {
        StartUp();
        // The page the goal rows call Main; a test that expects no page change expects to find it
        // still here.
        screen.activePage = "TabSheet2";
        // Switched on so that a tick which stops the clock can be noticed.
        clock.enabled = true;
    }

    // A running machine of the model with a job of qty pieces.
    MachineSlot& RunMachine(int place, int32_t model, int32_t qty, int32_t price = 300) {
        MachineSlot& slot = S().Slots[place];
        // Replaces the whole slot, so nothing of an earlier job in this place survives. The model
        // must be a valid one, since its full condition is looked up here.
        slot = MachineSlot{.Model = model,
                           .Running = true,
                           .Condition = Models()[model].FullCondition,
                           .ToPack = qty,
                           .Done = 0,
                           .JobQty = qty,
                           .JobItem = 1,
                           .JobDays = 10,
                           .JobPrice = price,
                           .JobFoil = 1};
        // Refers to the slot inside the game state, so a test reads the values of later ticks
        // through it.
        return slot;
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick();
    }

    // The tick that ends the current day.
    void EndOfDay() {
        // The day ends in the tick that finds DayTick already at TicksPerDay. Setting it there
        // skips the ticks before, with the packing and wear they would bring.
        S().DayTick = S().TicksPerDay;
        engine.Tick();
    }

    // Builds the log the dialog fake would hold after these boxes, in the same order.
    std::vector<std::string> Messages(std::initializer_list<const char*> texts) {
        std::vector<std::string> log;
        for (const char* text : texts)
            log.push_back(std::string("message: ") + text);
        return log;
    }
};

// 25 pieces at ten a tick need three ticks: 15, 5 and then 0 left.
TEST_F(DayClockTest, ABabySlPacksTenPiecesATickAndIsPaidWhenDone) {
    MachineSlot& slot = RunMachine(1, 1, 25);

    engine.Tick();
    EXPECT_EQ(slot.ToPack, 15);
    EXPECT_EQ(slot.Done, 10);
    EXPECT_EQ(slot.Condition, 999);
    EXPECT_EQ(screen["Label102"].text, "15");
    EXPECT_EQ(screen["Label103"].text, "10");
    // The gauge shows pieces packed, 10, and not the 40 percent that 10 of 25 would be.
    EXPECT_EQ(screen["Gauge2"].gaugePos, 10);
    EXPECT_EQ(screen["Gauge18"].gaugePos, 999);
    EXPECT_TRUE(clock.enabled);

    Ticks(2);
    EXPECT_EQ(S().Saldo, 10300);
    // A finished job clears Running, JobQty and JobItem but leaves days, price and foil as they
    // were. The short third tick still costs one point of condition, and Done stops at 25, not 30.
    EXPECT_EQ(slot, (MachineSlot{.Model = 1,
                                 .Running = false,
                                 .Condition = 997,
                                 .ToPack = 0,
                                 .Done = 25,
                                 .JobQty = 0,
                                 .JobItem = 0,
                                 .JobDays = 10,
                                 .JobPrice = 300,
                                 .JobFoil = 1}));
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $     10,300");
    EXPECT_TRUE(dialogs.log.empty());

    // Stopped now: neither worn nor worked any more.
    engine.Tick();
    EXPECT_EQ(slot.Condition, 997);
    EXPECT_EQ(S().Saldo, 10300);
}

TEST_F(DayClockTest, EveryPlaceWritesItsOwnControls) {
    // Model 2 packs 15 pieces a tick, and its condition starts at 2000.
    RunMachine(8, 2, 100);
    // A label of place 1, which stands empty; writing to the wrong place's controls would
    // overwrite the marker.
    screen["Label102"].text = "untouched";
    engine.Tick();
    EXPECT_EQ(screen["Label123"].text, "85");
    EXPECT_EQ(screen["Label124"].text, "15");
    EXPECT_EQ(screen["Gauge14"].gaugePos, 15);
    EXPECT_EQ(screen["Gauge15"].gaugePos, 1999);
    EXPECT_EQ(screen["Label102"].text, "untouched");
}

// The message depends on whether there is a job to save and whether the stock list has room for
// it.
struct LostCase {
    int32_t stockCount;
    int32_t jobItem;
    const char* message;
};

class LostMachineTest : public DayClockTest, public ::testing::WithParamInterface<LostCase> {};

// A worn-out machine is lost in its tick and packs nothing in it.
TEST_P(LostMachineTest, IsLostWithItsMessageAndPacksNothing) {
    MachineSlot& slot = RunMachine(3, 1, 25);
    // One tick of wear takes this to 0.
    slot.Condition = 1;
    slot.JobItem = GetParam().jobItem;
    // Only the count is set; the orders it counts are not filled in.
    S().StockCount = GetParam().stockCount;

    engine.Tick();
    EXPECT_EQ(dialogs.log, Messages({GetParam().message}));
    // Ten pieces packed would show 15 to pack and 10 packed.
    EXPECT_NE(screen["Label108"].text, "15");
    EXPECT_NE(screen["Label109"].text, "10");
    // Still the starting balance, as a lost job is not paid.
    EXPECT_EQ(S().Saldo, 10000);
}

INSTANTIATE_TEST_SUITE_P(
    StockList, LostMachineTest,
    ::testing::Values(LostCase{0, 1, "You lost a machine"}, LostCase{98, 1, "You lost a machine"},
                      LostCase{99, 0, "You lost a machine"},
                      LostCase{99, 1,
                               "You lost a machine\nYour stock list is full, so its job is lost; "
                               "the foil it had left is back in store."}),
    [](const auto& info) {
        // 98 and 99 orders lie on either side of a full list. With 99 but no job item nothing is
        // lost with the machine, so the short message remains.
        return "Stock" + NumberName(info.param.stockCount) + "Job" + NumberName(info.param.jobItem);
    });

// Index safety: a running place without a known model is left alone.
TEST_F(DayClockTest, ARunningPlaceWithoutAKnownModelIsNeitherWornNorWorked) {
    // Just below and just above the known models 1 to 15, and a negative number.
    for (const int32_t model : {0, 16, -1}) {
        MachineSlot& slot = RunMachine(2, 1, 50);
        // Set only after RunMachine has looked up a valid model's condition; passing the bad
        // number to it would index the catalog out of range.
        slot.Model = model;
        engine.Tick();
        EXPECT_EQ(slot.Condition, 1000);
        EXPECT_EQ(slot.ToPack, 50);
        EXPECT_TRUE(slot.Running);
    }
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(DayClockTest, SumsStopAtTheInt32Limits) {
    S().Saldo = Int32Max - 100;
    // Model 15 finishes all 50 pieces in one tick, so the price of 1000 is paid at once onto a
    // balance only 100 below the limit.
    MachineSlot& slot = RunMachine(1, 15, 50, 1000);
    engine.Tick();
    EXPECT_EQ(S().Saldo, Int32Max);

    // Values only a file could hold.
    S().Saldo = Int32Min + 100;
    // A negative price takes money away when the job is done, here 1000 from a balance just 100
    // above the lower limit.
    RunMachine(1, 15, 50, -1000);
    engine.Tick();
    EXPECT_EQ(S().Saldo, Int32Min);

    RunMachine(1, 1, Int32Min).ToPack = Int32Max;
    engine.Tick();
    // The reference from the first RunMachine still holds, since all three calls use place 1.
    EXPECT_EQ(slot.ToPack, Int32Max - 10);
    // Done started at 0, so adding ten pieces could not give this; it is what JobQty minus ToPack
    // comes to when stopped at the limit.
    EXPECT_EQ(slot.Done, Int32Min);
}

TEST_F(DayClockTest, TheDayAdvancesOnThe21stTick) {
    // Ticks 1 to 20 only raise DayTick to 20. The next one finds it full, starts day 1 and sets it
    // back to 0, so a day lasts 21 ticks.
    Ticks(20);
    EXPECT_EQ(S().Day, 0);
    EXPECT_EQ(S().DayTick, 20);
    EXPECT_EQ(screen["Gauge16"].gaugePos, 20);
    engine.Tick();
    EXPECT_EQ(S().Day, 1);
    EXPECT_EQ(S().DayTick, 0);
    EXPECT_EQ(screen["Label144"].text, "Day 1");
    EXPECT_EQ(screen["Gauge16"].gaugePos, 0);
}

struct RentCase {
    int32_t dayBefore;
    int32_t house;
    int32_t rent;
};

class RentTest : public DayClockTest, public ::testing::WithParamInterface<RentCase> {};

TEST_P(RentTest, IsChargedEverySeventhDayForAHiredBuilding) {
    // The day before the tick: 6 becomes 7 and 13 becomes 14, which are rent days, while 5 and 7
    // become 6 and 8. Day 0, reached from -1, is a multiple of seven too but charges nothing, and
    // neither do the building numbers 0 and 7, which stand for no building.
    S().Day = GetParam().dayBefore;
    S().House = GetParam().house;
    EndOfDay();
    EXPECT_EQ(S().Saldo, 10000 - GetParam().rent);
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $" + game.Amount(S().Saldo, 11));
}

INSTANTIATE_TEST_SUITE_P(Days, RentTest,
                         ::testing::Values(RentCase{6, 0, 0}, RentCase{6, 3, 1500},
                                           RentCase{13, 6, 5000}, RentCase{7, 3, 0},
                                           RentCase{5, 1, 0}, RentCase{-1, 1, 0},
                                           RentCase{6, 7, 0}),
                         [](const auto& info) {
                             // Named after the day the tick leads to, so a dayBefore of 6 appears
                             // as day 7.
                             return "Building" + NumberName(info.param.house) + "Day" +
                                    NumberName(info.param.dayBefore + 1);
                         });

TEST_F(DayClockTest, LateOrdersArePenalisedEachDayWithNumberedMessages) {
    GameState& s = S();
    s.StockCount = 3;
    s.Stock[1] = Order{.Qty = 10, .Item = 1, .Days = 2, .Price = 1000, .Foil = 1};
    // An order with no days left when the day ends is late. The penalty is a fifth of the price
    // without the fraction: 504 gives 100, and 99 gives 19.
    s.Stock[2] = Order{.Qty = 10, .Item = 1, .Days = 0, .Price = 504, .Foil = 1};
    s.Stock[3] = Order{.Qty = 10, .Item = 1, .Days = -3, .Price = 99, .Foil = 1};

    EndOfDay();
    EXPECT_EQ(dialogs.log, Messages({"The order 2 is over time! A penalty of $100!",
                                     "The order 3 is over time! A penalty of $19!"}));
    EXPECT_EQ(s.Saldo, 10000 - 119);
    // Order 1 is not late yet, and at 1 it will not be at the next day's end either.
    EXPECT_EQ(s.Stock[1].Days, 1);
    EXPECT_EQ(s.Stock[2].Days, -1);
    EXPECT_EQ(s.Stock[3].Days, -4);
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $      9,881");

    dialogs.log.clear();
    EndOfDay();
    EXPECT_EQ(dialogs.log, Messages({"The order 2 is over time! A penalty of $100!",
                                     "The order 3 is over time! A penalty of $19!"}));
    // The same penalties fall due again each day: 119 twice is 238.
    EXPECT_EQ(s.Saldo, 10000 - 238);
}

TEST_F(DayClockTest, NoDeadlineCountsDownBeforeTheDayEnds) {
    S().StockCount = 1;
    S().Stock[1] = Order{.Qty = 10, .Item = 1, .Days = 0, .Price = 500, .Foil = 1};
    // One tick short of the day's end, where this order would count down and be penalised.
    Ticks(20);
    EXPECT_EQ(S().Stock[1].Days, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

struct GoalCase {
    int32_t level;
    int32_t saldo;
    int32_t stockCount;
    bool mecBig;
    const char* message; // nullptr: the game goes on
    const char* page;
    bool memoVisible;
};

class GoalTest : public DayClockTest, public ::testing::WithParamInterface<GoalCase> {};

// Goals are looked at before bankruptcy: the level 4 row at -10,000 still wins because its machine
// is there.
TEST_P(GoalTest, TheFirstRowThatHoldsEndsTheTick) {
    const GoalCase& c = GetParam();
    GameState& s = S();
    s.Level = c.level;
    s.Saldo = c.saldo;
    s.StockCount = c.stockCount;
    // 50 days keep these orders from being late, so no penalty box mixes with the goal's.
    for (int k = 1; k <= c.stockCount; ++k)
        s.Stock[k] = Order{.Qty = 1, .Item = 1, .Days = 50, .Price = 1, .Foil = 1};
    if (c.mecBig)
        s.Slots[5].Model = 15; // standing, not running
    // Made visible first, so that the rows expecting it hidden, the wins of levels 1 to 3, show
    // that the tick hid it.
    screen["Memo1"].visible = true;

    engine.Tick();
    if (c.message)
        EXPECT_EQ(dialogs.log, Messages({c.message}));
    else
        EXPECT_TRUE(dialogs.log.empty());
    // Any end, won or bankrupt, stops the clock; without one it keeps running.
    EXPECT_EQ(clock.enabled, c.message == nullptr);
    EXPECT_EQ(screen.activePage, c.page);
    EXPECT_EQ(screen["Memo1"].visible, c.memoVisible);
    EXPECT_EQ(s.Saldo, c.saldo); // a win or a bankruptcy changes no state
}

constexpr const char* Main = "TabSheet2";
// The page that completing a level leads to. The free game's win and a bankruptcy stay on Main.
constexpr const char* Levels = "TabSheet7";
// The rows pair each limit with the value one dollar short of it. Bankruptcy comes at -10,000 and
// not at -9,999, except at level 7, which goes on until -50,000.
constexpr const char* Bankrupt = "SORRY YOU ARE BANKRUPT!!!";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, GoalTest, ::testing::Values(
    GoalCase{0, 100000, 0, false, "CONGRATULATIONS!! YOU DID IT!!!", Main, true},
    GoalCase{0, 99999, 0, false, nullptr, Main, true},
    GoalCase{1, 10000, 0, false, "CONGRATULATIONS!! Level 1 completed!", Levels, false},
    GoalCase{1, 9999, 0, false, nullptr, Main, true},
    GoalCase{2, 20000, 0, false, "CONGRATULATIONS!! Level 2 completed!", Levels, false},
    GoalCase{2, 19999, 0, false, nullptr, Main, true},
    GoalCase{3, 30000, 0, false, "CONGRATULATIONS!! Level 3 completed!", Levels, false},
    GoalCase{3, 29999, 0, false, nullptr, Main, true},
    GoalCase{4, 0, 1, true, "CONGRATULATIONS!! Level 4 completed!", Levels, true},
    GoalCase{4, 1000000, 0, false, nullptr, Main, true},
    GoalCase{5, 0, 0, false, "CONGRATULATIONS!! Level 5 completed!", Levels, true},
    GoalCase{5, 0, 1, false, nullptr, Main, true},
    GoalCase{6, 200000, 0, false, "CONGRATULATIONS!! Level 6 completed!", Levels, true},
    GoalCase{6, 199999, 0, false, nullptr, Main, true},
    GoalCase{7, 1000000, 0, false,
             "CONGRATULATIONS!! You completed the whole game!!! You`re the best!!!", Levels, true},
    GoalCase{7, 999999, 0, false, nullptr, Main, true},
    GoalCase{0, -10000, 0, false, Bankrupt, Main, true},
    GoalCase{0, -9999, 0, false, nullptr, Main, true},
    GoalCase{4, -10000, 1, true, "CONGRATULATIONS!! Level 4 completed!", Levels, true},
    GoalCase{6, -10000, 0, false, Bankrupt, Main, true},
    GoalCase{7, -10000, 0, false, nullptr, Main, true},
    GoalCase{7, -49999, 0, false, nullptr, Main, true},
    GoalCase{7, -50000, 0, false, Bankrupt, Main, true}),
    [](const auto& info) {
        const GoalCase& c = info.param;
        // GoogleTest takes only letters, digits and underscores in these names and needs each to
        // be unique. The stock part tells apart the two level 5 rows that share a balance of 0.
        return (c.level == 0 ? std::string("FreeGame") : "Level" + NumberName(c.level)) +
               "Saldo" + NumberName(c.saldo) + (c.stockCount ? "Stock" + NumberName(c.stockCount) : "") +
               (c.mecBig ? "MecBig" : "");
    });
// clang-format on

// Noted before the machine can be lost in the same tick.
TEST_F(DayClockTest, ALevel4MecBigLostInTheTickStillCompletesTheLevel) {
    S().Level = 4;
    S().StockCount = 1;
    // One tick wears a model 15 machine by at least 20, so it is gone by the time the goal is
    // judged.
    RunMachine(6, 15, 500).Condition = 20;
    engine.Tick();
    // The loss is reported first, although the goal it might have spoiled was noted earlier in the
    // tick.
    EXPECT_EQ(dialogs.log,
              Messages({"You lost a machine", "CONGRATULATIONS!! Level 4 completed!"}));
    EXPECT_FALSE(clock.enabled);
}

TEST_F(DayClockTest, AReachedGoalComesAgainAtTheNextTick) {
    S().Saldo = 150000;
    engine.Tick();
    // The first win stopped the clock. Nothing records that the goal was reached, so the next tick
    // finds the balance high enough and announces it again.
    clock.enabled = true; // back to the workshop
    engine.Tick();
    EXPECT_EQ(dialogs.log,
              Messages({"CONGRATULATIONS!! YOU DID IT!!!", "CONGRATULATIONS!! YOU DID IT!!!"}));
}

// One tick that ends the day: a late order's penalty box, then the free game's
// goal box.
void ArrangeLatePenaltyThenGoal(GameState& s) {
    // With 0 ticks a day the very first tick ends the day, without going through EndOfDay.
    s.TicksPerDay = 0;
    s.StockCount = 1;
    // The penalty is 50 / 5 = $10, which brings the balance to exactly the free game's goal.
    s.Stock[1] = Order{.Qty = 1, .Item = 1, .Days = 0, .Price = 50, .Foil = 1};
    s.Saldo = 100010; // 100,000 after the penalty
}

// Boxes inside a tick see the clock off, so no tick can run inside another.
TEST(TickBoxesTest, ShowWhileTheClockIsOff) {
    struct ClockWatchingDialogs : FakeDialogs {
        // Has to be set before the first box opens, because Message reads through it without a
        // check.
        const FakeClock* clock = nullptr;
        void Message(const std::string& text) override {
            // Records the clock's state at the moment the box is shown; after the tick it would be
            // too late to tell.
            FakeDialogs::Message(text + (clock->enabled ? " [clock on]" : " [clock off]"));
        }
    };
    FakeScreen screen;
    FakeClock clock;
    ClockWatchingDialogs dialogs;
    dialogs.clock = &clock;
    ScriptedRandom random;
    // Declared last, so that it is destroyed before the fakes it works with.
    Engine engine(screen, clock, dialogs, random, "/nonexistent/");
    ArrangeLatePenaltyThenGoal(engine.Context().state);
    clock.enabled = true;
    engine.Tick();
    // The clock was on before the tick, so even the penalty box, which ends nothing, shows that
    // the tick itself switched it off.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{
                               "message: The order 1 is over time! A penalty of $10! [clock off]",
                               "message: CONGRATULATIONS!! YOU DID IT!!! [clock off]"}));
    EXPECT_FALSE(clock.enabled);
}

// A step of the tick that fails ends the tick; the clock is as the steps left it.
struct FailedTickCase {
    // Part of the text of the box that fails. It also serves as the test's name, so it has to be a
    // single plain word.
    const char* failingBox;
    bool clockAfter;
};

class FailedTickTest : public ::testing::TestWithParam<FailedTickCase> {};

TEST_P(FailedTickTest, LeavesTheClockAsTheStepsDecided) {
    struct FailingDialogs : FakeDialogs {
        std::string failOn;
        void Message(const std::string& text) override {
            // Throws before anything is logged. An empty failOn would match every text, so it must
            // be set before the tick.
            if (text.find(failOn) != std::string::npos)
                throw std::runtime_error("the box failed");
            FakeDialogs::Message(text);
        }
    };
    FakeScreen screen;
    FakeClock clock;
    FailingDialogs dialogs;
    dialogs.failOn = GetParam().failingBox;
    ScriptedRandom random;
    Engine engine(screen, clock, dialogs, random, "/nonexistent/");
    ArrangeLatePenaltyThenGoal(engine.Context().state);
    clock.enabled = true;
    // The failure reaches the caller of Tick and is not swallowed on the way.
    EXPECT_THROW(engine.Tick(), std::runtime_error);
    // A failing penalty box leaves the clock on again, since no step had decided to stop it. The
    // goal has already decided so when its box fails, and the clock stays off.
    EXPECT_EQ(clock.enabled, GetParam().clockAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedTickTest,
                         ::testing::Values(FailedTickCase{"penalty", true},
                                           FailedTickCase{"CONGRATULATIONS", false}),
                         [](const auto& info) { return std::string(info.param.failingBox); });

struct KeyCase {
    bool f9, ctrl, shift, alt;
    int32_t before, after;
};

// Built on EngineFixture and not on DayClockTest, so the page and the clock are as StartUp leaves
// them.
class CtrlF9Test : public EngineFixture, public ::testing::WithParamInterface<KeyCase> {};

// Any page, clock on or off, and nothing refreshes the balance labels.
TEST_P(CtrlF9Test, AddsAThousandOnlyForCtrlAloneWithF9) {
    StartUp();
    const KeyCase& c = GetParam();
    S().Saldo = c.before;
    engine.FormKeyUp(c.f9, c.ctrl, c.shift, c.alt);
    EXPECT_EQ(S().Saldo, c.after);
    // The label keeps the starting amount even in the row where the balance has become 11,000.
    EXPECT_EQ(screen["Label143"].text, "BALANCE: $     10,000");
    EXPECT_EQ(screen.activePage, "TabSheet1");
    EXPECT_FALSE(clock.enabled);
}

INSTANTIATE_TEST_SUITE_P(Keys, CtrlF9Test,
                         ::testing::Values(KeyCase{true, true, false, false, 10000, 11000},
                                           KeyCase{true, true, true, false, 10000, 10000},
                                           KeyCase{true, true, false, true, 10000, 10000},
                                           KeyCase{true, false, false, false, 10000, 10000},
                                           KeyCase{false, true, false, false, 10000, 10000},
                                           KeyCase{true, true, false, false, Int32Max - 10,
                                                   Int32Max}),
                         [](const auto& info) {
                             const KeyCase& c = info.param;
                             // The starting balance is part of the name because two rows press the
                             // same keys: one adds the full 1,000, the other starts 10 below the
                             // int32 limit and stops there.
                             return std::string(c.ctrl ? "Ctrl" : "") + (c.shift ? "Shift" : "") +
                                    (c.alt ? "Alt" : "") + (c.f9 ? "F9" : "OtherKey") + "At" +
                                    NumberName(c.before);
                         });

} // namespace
} // namespace rollopack::test
