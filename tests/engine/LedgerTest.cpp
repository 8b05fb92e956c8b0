// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger: every change of the balance lands under its reason in the day it
// happened, and a day's reasons add up to its change of balance, also where the
// balance is held at the 32-bit limits.
#include "core/Ledger.h"
#include "core/Catalogs.h"
#include "core/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <numeric>
#include <set>
#include <string_view>

namespace rollopack::test {
namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

class LedgerTest : public EngineFixture {
protected:
    LedgerTest() {
        StartUp();
        screen.activePage = "TabSheet2";
        clock.enabled = true;
    }

    const Ledger& Books() const { return engine.Context().ledger; }

    // Loads the state as it stands: the history starts at its day and balance.
    void StartFromHere() {
        WriteSaveFile((appDir / "save" / "start.sav").string(), S());
        engine.LoadGameFile(game.appDir + "save/start.sav");
    }

    void RunJob(int place, int32_t price) {
        S().Slots[place] = MachineSlot{.Model = 1,
                                       .Running = true,
                                       .Condition = 999,
                                       .ToPack = 5,
                                       .Done = 0,
                                       .JobQty = 5,
                                       .JobItem = 1,
                                       .JobDays = 10,
                                       .JobPrice = price,
                                       .JobFoil = 1};
    }

    void EndOfDay() {
        S().DayTick = S().TicksPerDay;
        engine.Tick();
    }

    // Each kept day: its reasons add up to its end balance less the one before.
    void ExpectDaysAddUp() {
        int64_t before = Books().StartBalance();
        for (const Ledger::Day& day : Books().Days()) {
            const int64_t total = std::accumulate(day.Sum.begin(), day.Sum.end(), int64_t{0});
            EXPECT_EQ(total, int64_t{day.Balance} - before) << "day " << day.Number;
            before = day.Balance;
        }
        EXPECT_EQ(Books().Balance(), S().Saldo);
    }
};

TEST_F(LedgerTest, ANewGameBeginsAnEmptyHistoryAtItsDayAndBalance) {
    EXPECT_TRUE(Books().Empty());
    EXPECT_EQ(Books().Running().Number, 0);
    EXPECT_EQ(Books().Running()[Reason::Start], 10000);
    EXPECT_EQ(Books().Balance(), 10000);
}

// The row of a day holds what happened while the day label showed it; what is
// charged as the next day begins is the next day's.
TEST_F(LedgerTest, ADayHoldsItsReasonsAndTheChargesOfItsBeginning) {
    S().House = 3;
    S().Day = 6;
    S().Stock[1] = Order{.Qty = 10, .Item = 1, .Days = 0, .Price = 500, .Foil = 1};
    S().StockCount = 1;
    RunJob(1, 485);
    StartFromHere();
    const int32_t start = S().Saldo;
    EXPECT_TRUE(Books().Empty());
    engine.Tick();
    engine.FormKeyUp(true, true, false, false);
    EndOfDay();

    ASSERT_EQ(Books().Days().size(), 1u);
    const Ledger::Day& day = Books().Days().front();
    EXPECT_EQ(day.Number, 6);
    EXPECT_EQ(day[Reason::Start], start);
    EXPECT_EQ(day[Reason::JobPaid], 485);
    EXPECT_EQ(day[Reason::CtrlF9], 1000);
    EXPECT_EQ(day[Reason::Rent], 0);
    EXPECT_EQ(day[Reason::LatePenalty], 0);
    EXPECT_EQ(day.Balance, start + 485 + 1000);

    const Ledger::Day& today = Books().Running();
    EXPECT_EQ(today.Number, 7);
    EXPECT_EQ(today.Number, S().Day);
    EXPECT_EQ(today[Reason::Rent], -Buildings()[3].Rent);
    EXPECT_EQ(today[Reason::LatePenalty], -100);
    ExpectDaysAddUp();
}

// Rent falls due as days 7, 14, 21 begin: the rows of those days hold it.
TEST_F(LedgerTest, RentIsOnTheDayItFallsDue) {
    S().House = 2;
    StartFromHere();
    for (int i = 0; i < 15; ++i)
        EndOfDay();
    ASSERT_EQ(Books().Days().size(), 15u);
    for (const Ledger::Day& day : Books().Days())
        EXPECT_EQ(day[Reason::Rent],
                  day.Number % 7 == 0 && day.Number > 0 ? -Buildings()[2].Rent : 0)
            << "day " << day.Number;
}

// The first row starts from nothing: the balance the game starts with is booked.
TEST_F(LedgerTest, TheFirstRowBooksTheStartAndAddsUpFromNothing) {
    engine.FormKeyUp(true, true, false, false);
    EndOfDay();
    ASSERT_EQ(Books().Days().size(), 1u);
    const Ledger::Day& first = Books().Days().front();
    EXPECT_EQ(Books().StartBalance(), 0);
    EXPECT_EQ(first[Reason::Start], 10000);
    EXPECT_EQ(first[Reason::CtrlF9], 1000);
    EXPECT_EQ(std::accumulate(first.Sum.begin(), first.Sum.end(), int64_t{0}), first.Balance);
    ExpectDaysAddUp();
}

// The table is the one list of reasons: names unique and readable, each
// reason's constant its own row.
TEST(ReasonTable, NamesAreUniqueShortAndLowercase) {
    std::set<std::string_view> names;
    for (const Reason reason : Reason::All()) {
        const ReasonRow& row = reason.Row();
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        EXPECT_FALSE(row.Label.empty()) << row.Name;
        EXPECT_FALSE(row.BookedBy.empty()) << row.Name;
        EXPECT_LE(row.Colour, 0xFFFFFFu) << row.Name;
        for (const char c : row.Name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') << row.Name;
    }
    EXPECT_EQ(names.size(), ReasonCount);
    EXPECT_EQ(Reason::Rent.Name(), "rent");
    EXPECT_EQ(Reason::Start.Name(), "start");
}

struct LimitCase {
    const char* name;
    int32_t saldo;
    int32_t jobPrice; // paid during the day
    int ctrlF9;       // presses during the day
    int32_t house;    // rent at the day's end (day 7)
    int32_t latePrice;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.name;
}

class LedgerLimits : public LedgerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LedgerLimits, ADaysReasonsAddUpToItsChangeOfBalance) {
    const LimitCase& c = GetParam();
    S().Day = 6;
    S().House = c.house;
    if (c.latePrice) {
        S().Stock[1] = Order{.Qty = 10, .Item = 1, .Days = 0, .Price = c.latePrice, .Foil = 1};
        S().StockCount = 1;
    }
    S().Saldo = c.saldo;
    RunJob(1, c.jobPrice);
    StartFromHere();
    engine.Tick();
    for (int i = 0; i < c.ctrlF9; ++i)
        engine.FormKeyUp(true, true, false, false);
    EndOfDay();
    // A second day with nothing but its end.
    EndOfDay();

    ASSERT_EQ(Books().Days().size(), 2u);
    ExpectDaysAddUp();
}

const LimitCase Limits[] = {
    {"Ordinary", 10000, 485, 1, 3, 500},
    {"JobPaidAtTheTop", Int32Max - 100, 485, 0, 0, 0},
    {"CtrlF9AtTheTop", Int32Max - 1500, 0, 3, 0, 0},
    {"TopThenRent", Int32Max, 485, 2, 6, 0},
    {"RentAtTheBottom", Int32Min + 10, 0, 0, 6, 0},
    {"PenaltyAtTheBottom", Int32Min, 0, 0, 0, Int32Max},
    {"BottomThenIncome", Int32Min, 485, 1, 6, 1000},
};

INSTANTIATE_TEST_SUITE_P(AroundTheLimits, LedgerLimits, ::testing::ValuesIn(Limits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LedgerTest, KeepsTheLastThousandDays) {
    for (int i = 0; i < 1005; ++i) {
        engine.FormKeyUp(true, true, false, false);
        EndOfDay();
    }
    ASSERT_EQ(Books().Days().size(), Ledger::MaxDays);
    EXPECT_EQ(Books().Days().front().Number, 5);
    EXPECT_EQ(Books().Days().back().Number, 1004);
    EXPECT_EQ(Books().StartBalance(), 10000 + 5 * 1000);
    ExpectDaysAddUp();
}

TEST_F(LedgerTest, FreeGameBeginsAnEmptyHistory) {
    engine.FormKeyUp(true, true, false, false);
    EndOfDay();
    engine.FreeGame();
    EXPECT_TRUE(Books().Empty());
    EXPECT_EQ(Books().Running().Number, 1);
    EXPECT_EQ(Books().Running().Balance, 0);
    EXPECT_EQ(Books().Running()[Reason::Start], 10000);
    EXPECT_EQ(Books().Balance(), 10000);
}

TEST_F(LedgerTest, ALevelStartBeginsAnEmptyHistoryAtItsBalance) {
    GameState scenario = S();
    scenario.Day = 12;
    scenario.Saldo = 4321;
    WriteSaveFile((appDir / "save" / "scen1.rlp").string(), scenario);
    EndOfDay();
    engine.StartLevel(1);
    EXPECT_TRUE(Books().Empty());
    EXPECT_EQ(Books().Running().Number, 12);
    EXPECT_EQ(Books().Running()[Reason::Start], S().Saldo);
    EXPECT_EQ(Books().Balance(), S().Saldo);
}

} // namespace
} // namespace rollopack::test
