// SPDX-License-Identifier: GPL-3.0-or-later
// The balance chart: its columns are the ledger's days with today last, its
// legend shows every reason whole at any width and scale (this program runs
// once at 1x and once with QT_SCALE_FACTOR=2), its axes span the figures, a
// day far bigger than the rest leaves the others readable, a hover draws only
// the band, the figures of cut bars never cover one another, a chart opened
// again tells today, and its window finds a place clear of the balance, MENU,
// the order board and ACCEPT, made smaller where the screen has no such place
// for it whole.
#include "ui/chart/BalanceChart.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/widgets/ToolWindowPlacement.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

namespace rollopack::ui::test {
namespace {

// A game of `days` ended days: the start, then each day one of every reason,
// income and costs by turns.
Ledger EveryReasonEachDay(int days) {
    // The start money goes in through Begin, so Reason::Start is skipped below. The balance is
    // also summed here by hand because EndDay has to be told it.
    Ledger ledger;
    ledger.Begin(0, 10000);
    int64_t balance = 10000;
    for (int d = 0; d < days; ++d) {
        for (const Reason reason : Reason::All()) {
            if (reason == Reason::Start)
                continue;
            // Reasons with an even index earn and those with an odd index cost, and the amount
            // grows by 10 a day: 100 each on day 0, 130 each on day 3.
            const int64_t change = (reason.Index() % 2 == 0 ? 1 : -1) * (100 + 10 * d);
            ledger.Note(reason, change);
            balance += change;
        }
        // The second argument is the number of the day that begins, not of the one that ends, so
        // ending day 0 passes 1.
        ledger.EndDay(static_cast<int32_t>(balance), d + 1);
    }
    // The last EndDay has already begun another day with nothing noted on it. A snapshot therefore
    // holds days + 1 entries: 3 ended days give 4, 20 give 21.
    return ledger;
}

// Ends day 6 and leaves day 7 running, so one snapshot holds both kinds of row. The running
// balance must come from the notes alone, since no EndDay has told it.
TEST(BalanceChartRows, AreTheEndedDaysThenTodayWithTheBalanceNow) {
    Ledger ledger;
    ledger.Begin(6, 10000);
    ledger.Note(Reason::JobPaid, 485);
    ledger.EndDay(10485, 7);
    ledger.Note(Reason::Rent, -800);

    const ChartSnapshot snapshot = SnapshotOf(ledger);
    ASSERT_EQ(snapshot.days.size(), 2u);
    EXPECT_TRUE(snapshot.lastIsRunning);
    // The 10,000 counts as a change of the first day, under Reason::Start, so the balance before
    // that day is 0.
    EXPECT_EQ(snapshot.startBalance, 0);
    EXPECT_EQ(snapshot.days[0].Number, 6);
    EXPECT_EQ(snapshot.days[0][Reason::Start], 10000);
    EXPECT_EQ(snapshot.days[1].Number, 7);
    EXPECT_EQ(snapshot.days[1].Balance, 10485 - 800);

    BalanceChart chart;
    chart.resize(760, 430);
    chart.setSnapshot(snapshot);
    EXPECT_EQ(chart.DayText(0).toStdString(),
              "Day 6   balance $10,485   jobs paid +485   start +10,000");
    // 10,485 less the rent of 800 is 9,685. The words "so far" mark the day that has not ended.
    EXPECT_EQ(chart.DayText(1).toStdString(), "Day 7 so far   balance $9,685   rent -800");
    // Stops the test here when there are no labels, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(chart.layout().dayLabels.empty());
    EXPECT_EQ(chart.layout().dayLabels.back().second.toStdString(), "today");
}

// The picture as the screen shows it, at the screen's scale.
QImage Picture(BalanceChart& chart) {
    // grab() paints the widget even if it was never shown, so most tests here need no window. At a
    // scale of 2, a chart 760 wide gives an image 1520 pixels wide.
    return chart.grab().toImage();
}

// One width to run a test at, in logical pixels. The name ends up in the test's name, so it may
// hold only letters, digits and underscores and must differ within its suite.
struct Width {
    const char* name;
    int width;
};

// Lets a failure print the case by name; without it GoogleTest would print the parameter's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Width& w) {
    return out << w.name;
}

class BalanceChartLegend : public ::testing::TestWithParam<Width> {};

// Checks the legend twice over: first the boxes the layout reports, then the pixels actually
// painted, since a box of the right size does not prove that the text in it was drawn whole.
TEST_P(BalanceChartLegend, ShowsEveryReasonWhole) {
    BalanceChart chart;
    chart.resize(GetParam().width, 320);
    chart.setSnapshot(SnapshotOf(EveryReasonEachDay(30)));
    const ChartLayout& layout = chart.layout();
    // There is one entry more than there are reasons. The loop checks its place and its drawing
    // like the others', but compares labels only for the reasons.
    ASSERT_EQ(layout.legend.size(), ReasonCount + 1);

    const QImage picture = Picture(chart);
    // The layout is in logical pixels and the image in device pixels, so each position is
    // multiplied by this before a pixel is read: x = 100 is pixel 200 at a scale of 2.
    const qreal ratio = picture.devicePixelRatio();
    // The width check below means something only while this is the font the legend is drawn with;
    // change the two together.
    const QFontMetrics metrics([] {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        return font;
    }());
    for (std::size_t i = 0; i < layout.legend.size(); ++i) {
        const LegendEntry& entry = layout.legend[i];
        const std::string label = entry.label.toStdString();
        if (i < ReasonCount) {
            EXPECT_EQ(label, BalanceChart::ReasonLabel(Reason::All()[i]).toStdString());
        }
        EXPECT_TRUE(chart.rect().contains(entry.swatch)) << label;
        EXPECT_TRUE(chart.rect().contains(entry.text)) << label;
        EXPECT_GE(entry.text.width(), metrics.horizontalAdvance(entry.label)) << label;
        EXPECT_FALSE(entry.text.intersects(layout.barPane)) << label;
        EXPECT_FALSE(entry.text.intersects(layout.infoLine)) << label;
        // Comparing with the earlier entries alone still meets each pair once. Text and swatch are
        // joined into one box, so a label lying over a neighbour's swatch is caught too.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(entry.text.united(entry.swatch)
                             .intersects(layout.legend[j].text.united(layout.legend[j].swatch)))
                << label << " over " << layout.legend[j].label.toStdString();

        // The swatch in its colour, and the label's last letters drawn.
        const QPoint swatch = (QPointF(entry.swatch.center()) * ratio).toPoint();
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(picture.pixelColor(swatch).rgb() & 0xFFFFFF, entry.colour & 0xFFFFFF) << label;
        // The last 6 logical pixels of the text box, at its full height. The box must fit its
        // label closely: with wide empty space at its right end this strip would be blank and the
        // check would fail even for a whole label.
        const QRect end((QPointF(entry.text.right() - 6, entry.text.top()) * ratio).toPoint(),
                        (QSizeF(6, entry.text.height()) * ratio).toSize());
        // Taken one pixel above the strip, where there must be bare background, because any pixel
        // of the strip that differs from this one counts as ink.
        const QColor back = picture.pixelColor(end.topLeft() - QPoint(0, 1));
        bool inked = false;
        for (int y = end.top(); y <= end.bottom() && !inked; ++y)
            for (int x = end.left(); x <= end.right() && !inked; ++x)
                inked = picture.pixelColor(x, y) != back;
        EXPECT_TRUE(inked) << label << " is cut short";
    }
}

// The last argument names each case after its Width, giving names such as
// Widths/BalanceChartLegend.ShowsEveryReasonWhole/Narrowest instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Widths, BalanceChartLegend,
                         ::testing::Values(Width{"Narrowest", 420}, Width{"Opened", 760},
                                           Width{"Wide", 1400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BalanceChartAxes, SpanTheBalancesAndTheBarsWithZeroOnTheBarAxis) {
    BalanceChart chart;
    chart.resize(760, 430);
    chart.setSnapshot(SnapshotOf(EveryReasonEachDay(20)));
    const ChartLayout& l = chart.layout();
    const auto values = [](const std::vector<AxisTick>& ticks) {
        std::vector<int64_t> v;
        for (const AxisTick& t : ticks)
            v.push_back(t.value);
        return v;
    };
    // Both axes obey the same rule: values rise from tick to tick while y falls, since y grows
    // downwards on the screen.
    for (const std::vector<AxisTick>* ticks : {&l.balanceTicks, &l.barTicks}) {
        ASSERT_GE(ticks->size(), 3u);
        for (std::size_t i = 1; i < ticks->size(); ++i) {
            EXPECT_GT((*ticks)[i].value, (*ticks)[i - 1].value);
            EXPECT_LT((*ticks)[i].y, (*ticks)[i - 1].y);
        }
    }
    // Each starts at the opposite extreme, so the first column sets both.
    int64_t low = INT64_MAX;
    int64_t high = INT64_MIN;
    for (const ChartColumn& c : l.columns) {
        low = std::min(low, c.balance);
        high = std::max(high, c.balance);
    }
    // The ticks were just shown to be ascending, so the front one is the lowest and the back one
    // the highest.
    EXPECT_LE(l.balanceTicks.front().value, low);
    EXPECT_GE(l.balanceTicks.back().value, high);
    const std::vector<int64_t> bar = values(l.barTicks);
    // Bars run up and down from zero, so zero must be one of the ticks and not merely lie between
    // two of them.
    EXPECT_NE(std::find(bar.begin(), bar.end(), 0), bar.end());
    EXPECT_EQ(l.balanceTicks.back().text.toStdString(),
              QLocale().toString(qlonglong{l.balanceTicks.back().value}).toStdString());
    EXPECT_EQ(l.columns.size(), 21u); // twenty days and today
}

TEST(BalanceChartScale, ADayFarBiggerThanTheRestIsCutAndTheOthersStayReadable) {
    Ledger ledger;
    ledger.Begin(0, 0);
    int32_t balance = 0;
    for (int d = 0; d < 30; ++d) {
        // Day 10 brings 10,000; the other even days bring 100 and the odd days cost 100, so one
        // figure is a hundred times the rest.
        const int64_t change = d == 10 ? 10000 : (d % 2 ? -100 : 100);
        ledger.Note(d == 10 ? Reason::CtrlF9 : Reason::JobPaid, change);
        balance += static_cast<int32_t>(change);
        ledger.EndDay(balance, d + 1);
    }
    BalanceChart chart;
    chart.resize(760, 430);
    chart.setSnapshot(SnapshotOf(ledger));
    const ChartLayout& l = chart.layout();
    ASSERT_EQ(l.columns.size(), 31u);
    // Column 10 must be cut and the other ended days must not. Column 30 is today, with nothing
    // noted, and is left out.
    for (std::size_t c = 0; c < 30; ++c)
        EXPECT_EQ(l.columns[c].cut, c == 10) << "day " << c;
    // An ordinary day's bar is a tenth of the pane or more, not a pixel or two.
    EXPECT_GE(l.BarY(0) - l.BarY(100), l.barPane.height() / 10.0);
    // The bar axis ends below the big day's 10,000; an axis reaching that far would flatten the
    // bars of 100.
    EXPECT_LT(l.barHi, 10000);
}

TEST(BalanceChartHover, RepaintsTheBandNotThePicture) {
    BalanceChart chart;
    chart.resize(760, 430);
    chart.setSnapshot(SnapshotOf(EveryReasonEachDay(50)));
    chart.show();
    Picture(chart);
    // Read after the first Picture, which has to draw everything once. Any increase from here on
    // comes from the hover.
    const int drawn = chart.staticDraws();
    for (int x = chart.layout().balancePane.left(); x < chart.layout().balancePane.right();
         x += 7) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), chart.mapToGlobal(QPointF(x, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move at once, and the grab after it forces a paint, so every step
        // of the sweep has a chance to raise the count.
        QApplication::sendEvent(&chart, &move);
        Picture(chart);
    }
    // Proves the moves reached the chart. Without it the count would also stay the same if the
    // hover did nothing at all.
    ASSERT_TRUE(chart.hoveredDay());
    EXPECT_EQ(chart.staticDraws(), drawn);
}

// A long game with a far bigger day now and then, up and down by turns.
Ledger LongGameWithBigDays(int days) {
    Ledger ledger;
    ledger.Begin(0, 10000);
    int64_t balance = 10000;
    for (int d = 0; d < days; ++d) {
        // Days 12, 32, 52 and so on are big, and of these 12, 52, 92 go up and 32, 72, 112 go
        // down.
        const bool big = d % 20 == 12;
        const bool up = d % 40 == 12;
        // The 97 * d makes each big figure different, so there is a single biggest one: day 12
        // earns 41,164 and day 32 costs 43,104. Other days earn 200 or cost 150.
        const int64_t change = big ? (up ? 1 : -1) * (40000 + 97 * d) : (d % 2 ? -150 : 200);
        ledger.Note(big ? (up ? Reason::CtrlF9 : Reason::MachineBought) : Reason::JobPaid, change);
        balance += change;
        ledger.EndDay(static_cast<int32_t>(balance), d + 1);
    }
    return ledger;
}

class BalanceChartCutFigures : public ::testing::TestWithParam<Width> {};

// A thousand days hold 50 big ones, too many to count on room for every figure at the narrowest
// width. The test therefore asks that the figures shown stay apart, not that all are shown.
TEST_P(BalanceChartCutFigures, NeverCoverOneAnotherInALongGame) {
    BalanceChart chart;
    chart.resize(GetParam().width, 430);
    chart.setSnapshot(SnapshotOf(LongGameWithBigDays(1000)));
    const ChartLayout& l = chart.layout();
    const auto cut = std::count_if(l.columns.begin(), l.columns.end(),
                                   [](const ChartColumn& c) { return c.cut; });
    ASSERT_GT(cut, 20);
    ASSERT_FALSE(l.cutLabels.empty());
    for (std::size_t i = 0; i < l.cutLabels.size(); ++i) {
        const CutLabel& label = l.cutLabels[i];
        // An assertion and not an expectation, because the next line indexes the columns with it.
        ASSERT_LT(label.column, l.columns.size());
        EXPECT_TRUE(l.columns[label.column].cut) << label.text.toStdString();
        EXPECT_TRUE(l.barPane.contains(label.box)) << label.text.toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(label.box.intersects(l.cutLabels[j].box))
                << label.text.toStdString() << " over " << l.cutLabels[j].text.toStdString();
    }
    // The biggest figure of all is always told.
    const auto biggest = std::max_element(
        l.columns.begin(), l.columns.end(), [](const ChartColumn& a, const ChartColumn& b) {
            // down is zero or less, so it is negated to compare sizes: the cost of 136,224 on day
            // 992, the biggest of this game, outweighs every gain.
            return std::max(a.up, -a.down) < std::max(b.up, -b.down);
        });
    // The biggest figure must also come first in cutLabels, so that list is not in day order.
    EXPECT_EQ(l.cutLabels.front().column, static_cast<std::size_t>(biggest - l.columns.begin()));
}

// In 60 days only days 12, 32 and 52 are big, so here every cut bar must get its figure. As a
// plain TEST it runs once, at one width, although it shares the name of the parameterized suite.
TEST(BalanceChartCutFigures, EveryCutBarOfAShortGameIsTold) {
    BalanceChart chart;
    chart.resize(760, 430);
    chart.setSnapshot(SnapshotOf(LongGameWithBigDays(60)));
    const ChartLayout& l = chart.layout();
    const auto cut = std::count_if(l.columns.begin(), l.columns.end(),
                                   [](const ChartColumn& c) { return c.cut; });
    ASSERT_GE(cut, 2);
    EXPECT_EQ(l.cutLabels.size(), static_cast<std::size_t>(cut));
}

INSTANTIATE_TEST_SUITE_P(Widths, BalanceChartCutFigures,
                         ::testing::Values(Width{"Narrowest", 420}, Width{"Opened", 760},
                                           Width{"Wide", 1400}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed while the pointer was on an old day, then opened after the game went
// on: the info line tells today, as it stands now.
TEST(BalanceChartWindow, OpenedAgainTellsTodayNotTheDayLastPointedAt) {
    // The order of these locals matters. The window is a child of the game widget and its callback
    // refers to the ledger, so both must outlive it; locals are destroyed in reverse order, the
    // window first.
    QWidget game;
    Ledger ledger = EveryReasonEachDay(3);
    // The return type is spelled out because a lambda without it would return a copy of the
    // ledger.
    BalanceChartWindow window([&]() -> const Ledger& { return ledger; }, &game);
    window.show();
    BalanceChart* chart = window.chart();
    // Three pixels in from the pane's left edge falls within the first of the four columns, day 0.
    const QPoint onDay1(chart->layout().balancePane.left() + 3, 100);
    QMouseEvent move(QEvent::MouseMove, QPointF(onDay1), chart->mapToGlobal(QPointF(onDay1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    ASSERT_EQ(chart->hoveredDay(), std::optional<std::size_t>(0));
    ASSERT_TRUE(chart->InfoText().startsWith(QStringLiteral("Day 0 ")))
        << chart->InfoText().toStdString();

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    ASSERT_FALSE(window.isVisible());
    // Ends day 3 and begins day 4 while the window is hidden. No Refresh follows, so showing the
    // window must by itself read the ledger again.
    ledger.EndDay(static_cast<int32_t>(ledger.Balance()), 4);
    ledger.Note(Reason::JobPaid, 485);
    window.show();

    EXPECT_FALSE(chart->hoveredDay());
    // The running day is last in the snapshot, so the info line must equal that day's text once
    // nothing is hovered.
    EXPECT_EQ(chart->InfoText().toStdString(),
              chart->DayText(chart->snapshot().days.size() - 1).toStdString());
    EXPECT_TRUE(chart->InfoText().startsWith(QStringLiteral("Day 4 so far")))
        << chart->InfoText().toStdString();
    EXPECT_TRUE(chart->toolTip().isEmpty()) << chart->toolTip().toStdString();
}

TEST(BalanceChartWindow, IsAToolWindowOfTheGameAndFollowsWhenToldOnly) {
    QWidget game;
    Ledger ledger = EveryReasonEachDay(3);
    BalanceChartWindow window([&]() -> const Ledger& { return ledger; }, &game);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_EQ(window.parentWidget(), &game);
    window.show();
    EXPECT_EQ(window.chart()->snapshot().days.size(), 4u);
    ledger.EndDay(static_cast<int32_t>(ledger.Balance()), 4);
    // The ledger now has five days, but the chart keeps the snapshot it took when shown until
    // Refresh is called.
    EXPECT_EQ(window.chart()->snapshot().days.size(), 4u);
    window.Refresh();
    EXPECT_EQ(window.chart()->snapshot().days.size(), 5u);
}

// One arrangement of screen and game frame, with the top left corner the chart must get. All are
// in desktop coordinates, so a second screen need not start at 0.
struct Placement {
    const char* name;
    QRect screen;
    QRect game;
    QPoint expected;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << p.name;
}

// The game's frame 991x671; the chart's 768x462; the header (balance, day,
// MENU) at the game's top right.
constexpr QSize Chart(768, 462);
std::vector<QRect> Header(const QRect& game) {
    // Measured from the game's corner, so the area moves with the game: with the game at 187,48 it
    // starts at 996,78.
    return {QRect(game.left() + 809, game.top() + 30, 160, 110)};
}

class ChartPlacement : public ::testing::TestWithParam<Placement> {};

// Beyond the exact place, the chart must lie wholly on the screen and clear of the header, which
// guards a newly added case against a wrong expected point.
TEST_P(ChartPlacement, BesideTheGameElseClearOfTheHeader) {
    const Placement& p = GetParam();
    const QPoint at = PlaceToolWindow(p.screen, p.game, Chart, Header(p.game));
    EXPECT_EQ(at, p.expected);
    EXPECT_TRUE(p.screen.contains(QRect(at, Chart)));
    EXPECT_FALSE(QRect(at, Chart).intersects(Header(p.game).front()));
}

// Beside the game a gap of 8 is left: 100 + 991 + 8 = 1099 on the right, 900 - 8 - 768 = 124 on
// the left, 671 + 8 = 679 below. With no room on any side the chart goes to the screen's bottom
// left, at 768 - 462 = 306, or 740 - 462 = 278 on the offset screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, ChartPlacement,
    ::testing::Values(Placement{"RoomOnTheRight", QRect(0, 0, 2560, 1440),
                                QRect(100, 100, 991, 671), QPoint(1099, 100)},
                      Placement{"RoomOnTheLeftOnly", QRect(0, 0, 1920, 1080),
                                QRect(900, 50, 991, 671), QPoint(124, 50)},
                      Placement{"RoomBelowOnly", QRect(0, 0, 1280, 1200), QRect(100, 0, 991, 671),
                                QPoint(100, 679)},
                      Placement{"NoRoomBesideOverTheGameBottomLeft", QRect(0, 0, 1366, 768),
                                QRect(187, 48, 991, 671), QPoint(0, 306)},
                      Placement{"ScreenOffsetInADesktop", QRect(1920, 0, 1366, 740),
                                QRect(2107, 34, 991, 671), QPoint(1920, 278)}),
    [](const auto& info) { return std::string(info.param.name); });

// The game window as the player has it (frameless, 975x632) and what a tool
// window must leave in sight on it: the balance, the day, MENU, the order
// board and ACCEPT, in the window's own coordinates.
constexpr QSize Game(975, 632);
// The last area lies inside the one before it, so beside the order board it is the board's right
// edge, 4 + 169 = 173, that a tool window has to clear.
const QRect InSight[] = {QRect(809, 4, 147, 20), QRect(837, 32, 100, 19), QRect(824, 76, 126, 20),
                         QRect(4, 360, 169, 241), QRect(47, 564, 82, 33)};
// The chart's window with the frame's guess, and its least size.
constexpr QSize ChartFramed(776, 494);
// The floor for shrinking: FitToolWindow may return anything between this and ChartFramed in
// either direction, but nothing smaller.
constexpr QSize ChartLeast(428, 332);

// Like Placement, but the expected value is a whole rectangle, since the size may change too. The
// game's size is fixed, so only its position is given.
struct Fit {
    const char* name;
    QRect screen;
    QPoint game; // where the game window is
    QRect expected;
};

std::ostream& operator<<(std::ostream& out, const Fit& f) {
    return out << f.name;
}

} // namespace
} // namespace rollopack::ui::test

// A place as it reads: at x,y, width x height.
QT_BEGIN_NAMESPACE
void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QRect's own
// namespace. That is why the test namespaces are closed before it and opened again after it.
QT_END_NAMESPACE

namespace rollopack::ui::test {
namespace {

// The game's window centred on its screen, as it opens.
QPoint Centred(const QRect& screen) {
    // Halves are cut off: 1366 - 975 = 391 gives 195. On a screen 600 high y would be -16, above
    // the top edge; the cases on such low screens give the position outright.
    return screen.topLeft() +
           QPoint((screen.width() - Game.width()) / 2, (screen.height() - Game.height()) / 2);
}

class ToolWindowFit : public ::testing::TestWithParam<Fit> {};

TEST_P(ToolWindowFit, ClearOfWhatMustStayInSightSmallerWhereItMustBe) {
    const Fit& f = GetParam();
    const QRect game(f.game, Game);
    std::vector<QRect> keepClear;
    // InSight is relative to the game window, while FitToolWindow is given screen and game in
    // desktop coordinates, so each area is moved by the game's position.
    for (const QRect& area : InSight)
        keepClear.push_back(area.translated(f.game));
    const QRect place = FitToolWindow(f.screen, game, ChartFramed, ChartLeast, keepClear);
    EXPECT_EQ(place, f.expected);
    EXPECT_TRUE(f.screen.contains(place));
    for (const QRect& area : keepClear)
        EXPECT_FALSE(place.intersects(area))
            << "covers " << area.x() - f.game.x() << "," << area.y() - f.game.y();
    EXPECT_GE(place.width(), ChartLeast.width());
    EXPECT_GE(place.height(), ChartLeast.height());
    EXPECT_LE(place.width(), ChartFramed.width());
    EXPECT_LE(place.height(), ChartFramed.height());
    // Whole where the screen has room for it so.
    if (place.size() == ChartFramed) {
        // At full size both functions must agree on the place, so shrinking is the only thing
        // FitToolWindow adds.
        EXPECT_EQ(place.topLeft(), PlaceToolWindow(f.screen, game, ChartFramed, keepClear));
    }
}

// The whole window sits at the screen's bottom, just right of the order board: at 1280x800 the
// game is at 152,84, the board ends at 325, and the window stands at 336 and 800 - 494 = 306. At
// 800x600 only 624 remain beyond 176, so the width falls to 616. At 640x480 even the least width
// of 428 does not fit beside the board, so the window goes above it, 352 high against the board's
// top at 360.
INSTANTIATE_TEST_SUITE_P(
    Screens, ToolWindowFit,
    ::testing::Values(
        Fit{"Laptop1280x800", QRect(0, 0, 1280, 800), Centred(QRect(0, 0, 1280, 800)),
            QRect(336, 306, 776, 494)},
        Fit{"Laptop1366x768", QRect(0, 0, 1366, 768), Centred(QRect(0, 0, 1366, 768)),
            QRect(368, 274, 776, 494)},
        Fit{"Desktop1920x1080", QRect(0, 0, 1920, 1080), Centred(QRect(0, 0, 1920, 1080)),
            QRect(656, 586, 776, 494)},
        Fit{"Desktop1920x1080WithAPanel", QRect(0, 0, 1920, 1048), Centred(QRect(0, 0, 1920, 1048)),
            QRect(656, 554, 776, 494)},
        Fit{"Netbook1024x600", QRect(0, 0, 1024, 600), QPoint(24, 0), QRect(208, 106, 776, 494)},
        Fit{"SecondScreen1024x600", QRect(1920, 0, 1024, 600), QPoint(1944, 0),
            QRect(2128, 106, 776, 494)},
        // No room for it whole: narrower beside the order board...
        Fit{"Small800x600", QRect(0, 0, 800, 600), QPoint(0, 0), QRect(176, 106, 616, 494)},
        // ...or lower above it.
        Fit{"Tiny640x480", QRect(0, 0, 640, 480), QPoint(0, 0), QRect(0, 0, 640, 352)}),
    [](const auto& info) { return std::string(info.param.name); });

// The area to keep clear is the whole screen, so no size can avoid it. The result then overlaps it
// but still lies on the screen, at y = 400 - 332 = 68.
TEST(ToolWindowFit, WithNoClearPlaceEvenAtItsLeastIsItsLeastAtTheBottomLeft) {
    const QRect screen(0, 0, 640, 400);
    const std::vector<QRect> everything = {screen};
    EXPECT_EQ(FitToolWindow(screen, QRect(0, 0, 975, 632), ChartFramed, ChartLeast, everything),
              QRect(QPoint(0, 68), ChartLeast));
}

} // namespace
} // namespace rollopack::ui::test
