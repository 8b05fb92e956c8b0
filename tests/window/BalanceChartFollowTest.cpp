// SPDX-License-Identifier: GPL-3.0-or-later
// The open chart window follows the game because the game tells it, at once,
// and not because anything looks again later.
#include "display/Controls.h"
#include "tests/support/WindowFixture.h"
#include "ui/chart/BalanceChart.h"
#include "ui/chart/BalanceChartWindow.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

namespace rollopack::ui::test {
namespace {

class BalanceChartFollowTest : public WindowFixture {
protected:
    // The main page with the chart open; the clock fires only when told, so that
    // nothing but the test moves the game.
    void OpenChart() {
        WindowOptions options = Options();
        options.firing = QtClock::Firing::Manual;
        form = std::make_unique<GameWindow>(options);
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->activated(); })) << "the new game never ran";
        Click(control::ContinueButton.c_str());
        Click(control::MainBalance.c_str());
        chart = BalanceChartOf(form.get());
        ASSERT_NE(chart, nullptr) << "a click on the balance opened no chart";
        ASSERT_TRUE(WaitFor([&] { return chart->isVisible(); }));
        Settle();
    }
    const ChartSnapshot& Shown() const { return chart->chart()->snapshot(); }

    BalanceChartWindow* chart = nullptr;
};

struct Change {
    const char* name;
    std::function<void(BalanceChartFollowTest&, GameWindow&)> act;
    std::size_t newDays; // rows added to the chart
    int32_t todayChange; // the running day's balance, now against before
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

const Change Changes[] = {
    {"CtrlF9ThroughTheKeys",
     [](BalanceChartFollowTest&, GameWindow& form) {
         QTest::keyClick(form.windowHandle(), Qt::Key_F9, Qt::ControlModifier);
     },
     0, 1000},
    {"TheTicksOfADay",
     [](BalanceChartFollowTest&, GameWindow& form) {
         const int32_t day = form.engine().Context().state.Day;
         for (int tick = 0; tick <= form.engine().Context().state.TicksPerDay &&
                            form.engine().Context().state.Day == day;
              ++tick)
             form.Timer1Timer();
         ASSERT_EQ(form.engine().Context().state.Day, day + 1) << "the day never ended";
     },
     1, 0},
};

class BalanceChartFollows : public BalanceChartFollowTest,
                            public ::testing::WithParamInterface<Change> {};

// The chart shows the change right after the event, before the event loop has run
// again: told by the game, not by a timer of its own.
TEST_P(BalanceChartFollows, TheGameRightAfterItsEvent) {
    OpenChart();
    const ChartSnapshot before = Shown();
    ASSERT_FALSE(before.days.empty());
    GetParam().act(*this, *form);
    const ChartSnapshot& after = Shown();
    EXPECT_EQ(after.days.size(), before.days.size() + GetParam().newDays);
    EXPECT_EQ(after.days.back().Balance - before.days.back().Balance, GetParam().todayChange);
    EXPECT_EQ(after.days.back().Balance, S().Saldo);
}

INSTANTIATE_TEST_SUITE_P(Events, BalanceChartFollows, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

// A ledger moved behind the game's back stays unseen while the event loop runs on;
// the game's word brings it in.
TEST_F(BalanceChartFollowTest, LooksOnlyWhenTheGameSaysItChanged) {
    OpenChart();
    const std::size_t days = Shown().days.size();
    Ledger& ledger = form->engine().Context().ledger;
    ledger.EndDay(static_cast<int32_t>(ledger.Balance()), S().Day + 1);
    Settle();
    EXPECT_EQ(Shown().days.size(), days);
    EXPECT_TRUE(chart->findChildren<QTimer*>().isEmpty()) << "the chart keeps a timer";
    emit form->gameChanged();
    EXPECT_EQ(Shown().days.size(), days + 1);
}

} // namespace
} // namespace rollopack::ui::test
