// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/BalanceChart.h"

#include "core/FormatAmount.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rollopack::ui {

namespace {

// The game's colours around the chart: the window's brown, the header's
// yellow. The panes are a light cream so that the reasons' colours, the light
// ones too, stand out on them.
constexpr QRgb Back = 0x886600;
// These colours carry no alpha byte. QColor::fromRgb ignores alpha and gives an opaque colour,
// whereas fromRgba would make them fully transparent.
constexpr QRgb Yellow = 0xFFDC71;
constexpr QRgb LightText = 0xF8ECD0;
constexpr QRgb Pane = 0xFAF3E3;
constexpr QRgb PaneEdge = 0x704A12;
constexpr QRgb Grid = 0xE2D3B3;
// The same shade as the pane's edge and much darker than Grid, so that zero stands out among the
// grid lines.
constexpr QRgb ZeroLine = 0x704A12;
// Black: apart from every bar's colour, for every kind of vision.
constexpr QRgb Line = 0x000000;

// The axis figures are drawn right-aligned in this margin, ending 6 pixels short of the pane;
// longer figures would need it wider.
constexpr int Left = 84;
constexpr int Right = 18;
constexpr int Top = 36;
// The gap also holds the lower pane's caption, which is drawn in the 16 pixels above that pane.
constexpr int PaneGap = 22;
constexpr int DayLabelHeight = 18;
constexpr int LegendRowHeight = 16;
constexpr int LegendMargin = 12;
constexpr int InfoHeight = 24;
// A day's bar beyond this many times the upper quartile of all bars is cut.
constexpr double OutlierFactor = 4;

// The size is in pixels, not points, so the text does not grow with the screen's dots per inch.
// Legend and CutLabels measure with the same sizes that DrawStatic draws with; change one and the
// boxes no longer fit their text.
QFont ArialPx(int px, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

QString Amount(int64_t value) {
    return QString::fromStdString(FormatAmount(value, 0, QLocale().groupSeparator().toStdString()));
}

// Only a value above zero gets a sign added here; zero stays bare.
QString Signed(int64_t value) {
    return (value > 0 ? QStringLiteral("+") : QString()) + Amount(value);
}

// A step of 1, 2 or 5 times a power of ten that cuts span into about `parts`.
double NiceStep(double span, int parts) {
    // The logarithm below needs a span above zero.
    if (span <= 0)
        return 1;
    // For a span of 1300 in 5 parts, raw is 260 and power 100; 100 and 200 are too small, so the
    // step is 500. Rounding up means the span never takes more than `parts` steps. The floor of 1
    // keeps steps whole, as the ticks are whole amounts.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return std::max(1.0, m * power);
    // Reached only if rounding in the logarithm leaves raw a hair above ten times power.
    return std::max(1.0, 10 * power);
}

// An axis over [min, max] with a little room, widened to whole steps; its ticks.
void Axis(double min, double max, const QRect& pane, double& lo, double& hi,
          std::vector<AxisTick>& ticks) {
    // A flat range, such as a balance that never changed, is opened by 1 each way; without it hi
    // could equal lo and the division below would be by zero.
    if (max <= min) {
        min -= 1;
        max += 1;
    }
    // Room is 4% of the range at each end, but it may not carry an end across zero: an end that
    // would cross stops at zero. With 10 to 1000 the room is 39.6, so min becomes 0 and not -29.6,
    // while max becomes 1039.6.
    const double room = (max - min) / 25;
    min -= min < 0 || min - room >= 0 ? room : min;
    max += max > 0 || max + room <= 0 ? room : -max;
    const double step = NiceStep(max - min, 5);
    // Both ends are multiples of the step, so zero, when in range, falls exactly on a tick, and
    // DrawStatic can find it by value. For 0 to 1039.6 the step is 500 and the axis runs from 0 to
    // 1500.
    lo = std::floor(min / step) * step;
    hi = std::ceil(max / step) * step;
    // The half step of slack keeps the tick at hi even if the repeated addition drifts a little.
    for (double v = lo; v <= hi + step / 2; v += step) {
        // The same mapping as BalanceY and BarY; the three must agree, or the grid lines part from
        // the line and bars.
        const double y = pane.bottom() - (v - lo) / (hi - lo) * pane.height();
        ticks.push_back(
            {std::llround(v), static_cast<int>(std::lround(y)), Amount(std::llround(v))});
    }
}

// Shares the days out over at most one column per pixel of width. While the days fit, each has a
// column of its own; beyond that, neighbouring days are merged.
std::vector<ChartColumn> Columns(const std::vector<Ledger::Day>& days, int width) {
    const std::size_t n = days.size();
    const std::size_t count =
        std::min<std::size_t>(n, static_cast<std::size_t>(std::max(1, width)));
    std::vector<ChartColumn> columns(count);
    for (std::size_t c = 0; c < count; ++c) {
        ChartColumn& column = columns[c];
        // Whole-number division spreads the days without gap or overlap: 10 days in 4 columns give
        // days 0-1, 2-4, 5-6 and 7-9. As count never exceeds n, each column holds at least one day
        // and lastDay cannot fall below firstDay.
        column.firstDay = c * n / count;
        column.lastDay = (c + 1) * n / count - 1;
        for (std::size_t d = column.firstDay; d <= column.lastDay; ++d)
            for (std::size_t r = 0; r < ReasonCount; ++r)
                column.sum[r] += static_cast<double>(days[d].Sum[r]);
        // A merged column ends at its last day's balance, while low and high keep the extremes in
        // between, so a short dip is still drawn in a long game.
        column.balance = days[column.lastDay].Balance;
        column.low = column.high = column.balance;
        for (std::size_t d = column.firstDay; d <= column.lastDay; ++d) {
            column.low = std::min<int64_t>(column.low, days[d].Balance);
            column.high = std::max<int64_t>(column.high, days[d].Balance);
        }
        // Split by sign after summing over the days, so a reason with +5 one day and -3 the next
        // counts as +2 up. DrawStatic stacks the same sums, so up and down are the true ends of
        // its bars.
        for (const double s : column.sum)
            (s > 0 ? column.up : column.down) += s;
    }
    return columns;
}

// The bars' reach up and down, set by the ordinary columns: one far above the
// upper quartile of all bars is cut rather than flattening the others.
std::pair<double, double> OrdinaryReach(std::vector<ChartColumn>& columns) {
    // Income and costs go into one list as positive sizes, so both directions share a single cap.
    std::vector<double> sizes;
    for (const ChartColumn& c : columns) {
        if (c.up > 0)
            sizes.push_back(c.up);
        if (c.down < 0)
            sizes.push_back(-c.down);
    }
    // With no bar at all the axis still gets a range, 0 to 1.
    if (sizes.empty())
        return {1, 0};
    std::sort(sizes.begin(), sizes.end());
    // For sizes 10, 12, 14, 16 and 200 the index is 4 * 3 / 4 = 3, the quartile 16 and the cap 64,
    // so only 200 is cut. A single bar is its own quartile and is never cut.
    const double cap = OutlierFactor * sizes[(sizes.size() - 1) * 3 / 4];
    double up = 0;
    double down = 0;
    bool upCut = false;
    bool downCut = false;
    // Marks the column for CutLabels and DrawStatic, and takes the reach from uncut sides only. A
    // column is marked if either side passes the cap, and its other side still counts towards the
    // reach.
    for (ChartColumn& c : columns) {
        c.cut = c.up > cap || -c.down > cap;
        if (c.up > cap)
            upCut = true;
        else
            up = std::max(up, c.up);
        if (-c.down > cap)
            downCut = true;
        else
            down = std::max(down, -c.down);
    }
    // A cut bar still gets room to show that it goes on.
    if (upCut)
        up = std::max({up, down / 3, 1.0});
    // This sees `up` as possibly raised just above, so when both directions are cut, down is at
    // least a third of the raised value.
    if (downCut)
        down = std::max({down, up / 3, 1.0});
    if (up == 0 && down == 0)
        up = 1;
    // Both are sizes, zero or more; the caller negates down for the axis.
    return {up, down};
}

// Places the entries from `top` downwards; LayoutChart passes 0 and moves them once it knows how
// many rows they took.
std::vector<LegendEntry> Legend(int width, int top) {
    const QFontMetrics metrics(ArialPx(11));
    std::vector<LegendEntry> legend;
    for (const Reason reason : Reason::All())
        legend.push_back({BalanceChart::ReasonLabel(reason), reason.Row().Colour, {}, {}, false});
    // The balance comes last, after the reasons in the order their bars are stacked. The list is
    // therefore never empty, and its last entry lies in the lowest row.
    legend.push_back({QStringLiteral("balance"), Line, {}, {}, true});
    // Entries in rows, each whole: one that would pass the right edge starts a row.
    int x = LegendMargin;
    int y = top;
    for (LegendEntry& entry : legend) {
        const int textWidth = metrics.horizontalAdvance(entry.label) + 2;
        const int entryWidth = 14 + textWidth;
        // The first entry of a row stays there even if it is wider than the chart; moving it would
        // only leave an empty row above.
        if (x > LegendMargin && x + entryWidth > width - LegendMargin) {
            x = LegendMargin;
            y += LegendRowHeight;
        }
        entry.swatch = QRect(x, y + 2, 10, 10);
        entry.text = QRect(x + 14, y, textWidth, 14);
        x += entryWidth + 14;
    }
    return legend;
}

// Each cut bar's figure in a box right of the bar, else left of it, at the
// edge the bar is cut at. In a long game cut bars stand close together: the
// biggest figures are placed first and one that would cover another is left
// out, its bar still marked by its break.
std::vector<CutLabel> CutLabels(const ChartLayout& l) {
    struct Cut {
        std::size_t column;
        bool upward;
        double figure;
    };
    std::vector<Cut> cuts;
    for (std::size_t c = 0; c < l.columns.size(); ++c) {
        const ChartColumn& column = l.columns[c];
        if (!column.cut)
            continue;
        // A column may pass the cap on both sides; the larger one gets the figure. DrawStatic
        // picks the side of the break by the same test, so the two must change together.
        const bool upward = column.up > -column.down;
        cuts.push_back({c, upward, upward ? column.up : column.down});
    }
    // Stable, so that equal figures keep the order of their columns and the same snapshot gives
    // the same labels each time.
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
        return std::abs(a.figure) > std::abs(b.figure);
    });
    const QFontMetrics metrics(ArialPx(11, true));
    // The gap and bar width repeat those in DrawStatic; if they differ, the box no longer sits 3
    // pixels beside its bar.
    const double gap = l.slot >= 5 ? 1 : 0;
    const int barWidth = std::max(1, static_cast<int>(std::max(1.0, l.slot - 2 * gap)));
    const QRect inside = l.barPane.adjusted(2, 2, -2, -2);
    std::vector<CutLabel> labels;
    for (const Cut& cut : cuts) {
        const QString text = Signed(std::llround(cut.figure));
        const int width = metrics.horizontalAdvance(text) + 6;
        const int x = static_cast<int>(l.ColumnLeft(cut.column) + gap);
        const int top = cut.upward ? l.barPane.top() + 2 : l.barPane.bottom() - 17;
        const int lowest = inside.left();
        // std::clamp needs its lower bound not above the upper one, which a label wider than the
        // pane would otherwise break.
        const int highest = std::max(lowest, inside.right() + 1 - width);
        for (const int left : {x + barWidth + 3, x - 3 - width}) {
            const QRect box(std::clamp(left, lowest, highest), top, width, 15);
            const bool free =
                std::none_of(labels.begin(), labels.end(),
                             [&](const CutLabel& other) { return other.box.intersects(box); });
            // The first free place wins, right before left. When both touch a label already
            // placed, the loop ends and this figure is dropped.
            if (free) {
                labels.push_back({cut.column, box, text});
                break;
            }
        }
    }
    return labels;
}

} // namespace

// Copies the ledger's days and puts today after them, since the layout and DayText take the last
// entry for the running day when the flag is set. The snapshot thus has at least one day and does
// not follow later changes of the ledger.
ChartSnapshot SnapshotOf(const Ledger& ledger) {
    ChartSnapshot snapshot{
        ledger.StartBalance(), {ledger.Days().begin(), ledger.Days().end()}, true};
    snapshot.days.push_back(ledger.Today());
    return snapshot;
}

// Usable only once Axis has set the range, which it leaves with hi above lo. Higher balances give
// smaller y.
double ChartLayout::BalanceY(double v) const {
    return balancePane.bottom() - (v - balanceLo) / (balanceHi - balanceLo) * balancePane.height();
}

double ChartLayout::BarY(double v) const {
    return barPane.bottom() - (v - barLo) / (barHi - barLo) * barPane.height();
}

// Works out all positions from the snapshot and the size alone, without painting. The order
// matters: the legend's height fixes the panes, the panes' width fixes the columns, and the
// columns fix the axes, the line and the labels.
ChartLayout LayoutChart(const ChartSnapshot& snapshot, QSize size) {
    ChartLayout layout;
    // The least width leaves one pixel between the margins, so the sizes derived from it stay
    // above zero even before the widget has a real size.
    const int width = std::max(size.width(), 2 * LegendMargin + 1);
    const int height = size.height();
    layout.infoLine = QRect(12, height - InfoHeight + 2, width - 24, 18);

    // The legend first, from the bottom up: it takes the rows it needs.
    layout.legend = Legend(width, 0);
    // Laid out from 0, the last entry's lower edge is the height of all rows; the entries are then
    // shifted down into place.
    const int legendHeight = layout.legend.back().text.bottom() + 1;
    const int legendTop = height - InfoHeight - legendHeight - 2;
    for (LegendEntry& entry : layout.legend) {
        entry.swatch.translate(0, legendTop);
        entry.text.translate(0, legendTop);
    }

    // In a very low window the plot keeps its least height and runs over the legend rather than
    // getting a negative size.
    const int plotBottom = std::max(Top + 2 + PaneGap, legendTop - DayLabelHeight - 2);
    const QRect plot(Left, Top, std::max(1, width - Left - Right), plotBottom - Top);
    // The balance gets three fifths of the height without the gap: a plot of 322 pixels gives it
    // 180 and the bars 120.
    const int balanceHeight = std::max(1, (plot.height() - PaneGap) * 3 / 5);
    layout.balancePane = QRect(plot.left(), plot.top(), plot.width(), balanceHeight);
    layout.barPane = QRect(plot.left(), layout.balancePane.bottom() + PaneGap, plot.width(),
                           std::max(1, plot.bottom() - layout.balancePane.bottom() - PaneGap));

    // Without days the legend, panes and info line are already set, but columns stay empty, which
    // is what DrawStatic tests before it uses the axes.
    const std::vector<Ledger::Day>& days = snapshot.days;
    if (days.empty())
        return layout;
    layout.columns = Columns(days, plot.width());
    // Kept as a fraction, 13.33 pixels for 30 days on 400, so that rounding does not add up along
    // the chart. It is never below 1, as there are no more columns than pixels.
    layout.slot = double(plot.width()) / double(layout.columns.size());

    double minBalance = double(layout.columns.front().low);
    double maxBalance = double(layout.columns.front().high);
    for (const ChartColumn& c : layout.columns) {
        minBalance = std::min(minBalance, double(c.low));
        maxBalance = std::max(maxBalance, double(c.high));
    }
    Axis(minBalance, maxBalance, layout.balancePane, layout.balanceLo, layout.balanceHi,
         layout.balanceTicks);
    // A column whose balance varied adds three points, low, high and end; otherwise it adds one.
    // All of them share one x, and the narrow drawing in DrawStatic relies on that to tell columns
    // apart.
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const ChartColumn& column = layout.columns[c];
        const int x = static_cast<int>(layout.ColumnLeft(c) + layout.slot / 2);
        const auto y = [&](int64_t v) {
            return static_cast<int>(std::lround(layout.BalanceY(double(v))));
        };
        if (column.low != column.high) {
            layout.line << QPoint(x, y(column.low)) << QPoint(x, y(column.high));
        }
        layout.line << QPoint(x, y(column.balance));
    }
    // Must come before CutLabels, since it sets each column's cut mark as well as returning the
    // reach.
    const auto [up, down] = OrdinaryReach(layout.columns);
    Axis(-down, up, layout.barPane, layout.barLo, layout.barHi, layout.barTicks);
    layout.cutLabels = CutLabels(layout);

    // Day numbers under the bars, as many as fit; the day in progress is "today".
    const std::size_t count = layout.columns.size();
    // Each label is given 44 pixels: a plot 440 wide has room for 10, so 35 columns are labelled
    // at every 4th.
    const auto every = static_cast<std::size_t>(
        std::max(1.0, std::ceil(double(count) / std::max(1, plot.width() / 44))));
    const auto centre = [&](std::size_t c) {
        return static_cast<int>(layout.ColumnLeft(c) + layout.slot / 2);
    };
    // The running day is left out of the loop and labelled after it, so "today" is shown whatever
    // the spacing; numbers that would come within 44 pixels of it are dropped.
    const std::size_t labelled = snapshot.lastIsRunning ? count - 1 : count;
    for (std::size_t c = 0; c < labelled; c += every) {
        if (snapshot.lastIsRunning && centre(count - 1) - centre(c) < 44)
            break;
        layout.dayLabels.emplace_back(centre(c),
                                      QString::number(days[layout.columns[c].firstDay].Number));
    }
    if (snapshot.lastIsRunning)
        layout.dayLabels.emplace_back(centre(count - 1), QStringLiteral("today"));
    return layout;
}

BalanceChart::BalanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BalanceChart"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would do
    // nothing.
    setMouseTracking(true);
    // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
    // area itself; the cached picture does, as DrawStatic fills the full rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BalanceChart::setSnapshot(ChartSnapshot snapshot) {
    snapshot_ = std::move(snapshot);
    layout_ = LayoutChart(snapshot_, size());
    // The hover is an index into the days. A shorter snapshot could leave it past the end, where
    // DayText would throw.
    if (hovered_ && *hovered_ >= snapshot_.days.size())
        hovered_.reset();
    // The picture is redrawn at the next paint, so several snapshots set before it cost only one
    // drawing.
    cacheValid_ = false;
    update();
}

QString BalanceChart::ReasonLabel(Reason reason) {
    // The label is a view with no promised end mark, so its length is passed along; its bytes are
    // read as Latin-1.
    const std::string_view label = reason.Row().Label;
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

QString BalanceChart::DayText(std::size_t index) const {
    const Ledger::Day& day = snapshot_.days.at(index);
    // Only the last day can be the running one, and only when the snapshot says so.
    const bool today = snapshot_.lastIsRunning && index + 1 == snapshot_.days.size();
    QString text = QStringLiteral("Day %1%2   balance $%3")
                       .arg(day.Number)
                       .arg(today ? QStringLiteral(" so far") : QString())
                       .arg(Amount(day.Balance));
    for (const Reason reason : Reason::All())
        if (day[reason] != 0)
            text += QStringLiteral("   %1 %2").arg(ReasonLabel(reason), Signed(day[reason]));
    return text;
}

QString BalanceChart::InfoText() const {
    if (snapshot_.days.empty())
        return {};
    // With nothing hovered the last day is told. The empty case is handled above, so the
    // subtraction cannot wrap round.
    return DayText(hovered_.value_or(snapshot_.days.size() - 1));
}

// Only x counts, so the pointer may be in either pane, between them or above them.
std::optional<std::size_t> BalanceChart::DayAt(int x) const {
    const QRect& pane = layout_.balancePane;
    const std::size_t count = layout_.columns.size();
    if (count == 0 || x < pane.left() || x > pane.right())
        return std::nullopt;
    // On a pane 400 wide with 30 columns, 100 pixels in gives 100 * 30 / 400 = column 7. The
    // product is taken in 64 bits so that it cannot overflow an int.
    const auto c = std::min(count - 1, static_cast<std::size_t>(int64_t{x - pane.left()} *
                                                                int64_t(count) / pane.width()));
    // A merged column answers with its last day, the one whose balance ends the column.
    return layout_.columns[c].lastDay;
}

QRect BalanceChart::BandOf(std::size_t day) const {
    const std::size_t count = layout_.columns.size();
    const std::size_t n = snapshot_.days.size();
    if (count == 0 || day >= n)
        return {};
    const std::size_t c = std::min(count - 1, day * count / n);
    // Rounded outwards to whole pixels: a column from 97.33 that is 13.33 wide gets 15 pixels from
    // 97, which covers it fully. Hover repaints this same rectangle and paintEvent lightens it, so
    // no trace is left when the pointer moves on.
    const int x = static_cast<int>(std::floor(layout_.ColumnLeft(c)));
    const int w = static_cast<int>(std::ceil(layout_.slot)) + 1;
    return QRect(x, layout_.balancePane.top(), w,
                 layout_.barPane.bottom() - layout_.balancePane.top() + 1);
}

// Every change of hover goes through here. Only the old band, the new band and the info line are
// repainted, and the cached picture stays valid. A move within the same column ends at the first
// test.
void BalanceChart::Hover(std::optional<std::size_t> day) {
    if (day == hovered_)
        return;
    if (hovered_)
        update(BandOf(*hovered_));
    if (day)
        update(BandOf(*day));
    // Widened to the chart's left edge and by 2 pixels above and below.
    update(layout_.infoLine.adjusted(-12, -2, 12, 2));
    // Set only after the old band has been asked for. The updates merely queue a paint, so it
    // already sees the new day.
    hovered_ = day;
    setToolTip(day ? DayText(*day) : QString());
}

void BalanceChart::mouseMoveEvent(QMouseEvent* event) {
    Hover(DayAt(event->position().toPoint().x()));
    QWidget::mouseMoveEvent(event);
}

void BalanceChart::leaveEvent(QEvent* event) {
    Hover(std::nullopt);
    QWidget::leaveEvent(event);
}

// A chart closed under the pointer gets no leave: the hover ends with it, so
// that the chart opened again tells today.
void BalanceChart::hideEvent(QHideEvent* event) {
    Hover(std::nullopt);
    QWidget::hideEvent(event);
}

void BalanceChart::resizeEvent(QResizeEvent* event) {
    // The widget has its new size by now. The layout must be renewed together with the cache,
    // since DayAt and BandOf read it too.
    layout_ = LayoutChart(snapshot_, size());
    cacheValid_ = false;
    QWidget::resizeEvent(event);
}

// Draws all that does not depend on the pointer, for paintEvent to keep as a picture. Anything
// that changes with the hover belongs in paintEvent, or it would stay frozen until the cache is
// next dropped.
void BalanceChart::DrawStatic(QPainter& p) const {
    p.fillRect(rect(), QColor::fromRgb(Back));
    // Every shape is on whole pixels: no antialiasing, so the cost follows the
    // number of columns, never the line's shape.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(ArialPx(16, true));
    p.setPen(QColor::fromRgb(Yellow));
    p.drawText(QRect(12, 6, width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Balance over the days"));

    const ChartLayout& l = layout_;
    if (l.columns.empty()) {
        p.setFont(ArialPx(14, true));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No day yet."));
        return;
    }

    // Panes, grid lines and the value axes.
    p.setFont(ArialPx(11));
    const std::pair<const QRect*, const std::vector<AxisTick>*> axes[] = {
        {&l.balancePane, &l.balanceTicks}, {&l.barPane, &l.barTicks}};
    for (const auto& [pane, ticks] : axes) {
        p.fillRect(*pane, QColor::fromRgb(Pane));
        for (const AxisTick& tick : *ticks) {
            p.setPen(QColor::fromRgb(tick.value == 0 ? ZeroLine : Grid));
            p.drawLine(pane->left(), tick.y, pane->right(), tick.y);
            p.setPen(QColor::fromRgb(LightText));
            p.drawText(QRect(0, tick.y - 8, Left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       tick.text);
        }
        p.setPen(QColor::fromRgb(PaneEdge));
        p.drawRect(pane->adjusted(0, 0, -1, -1));
    }
    p.setFont(ArialPx(11, true));
    p.setPen(QColor::fromRgb(Yellow));
    p.drawText(QRect(l.balancePane.left(), l.balancePane.top() - 16, l.balancePane.width(), 14),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("balance at the day's end, $"));
    p.drawText(QRect(l.barPane.left(), l.barPane.top() - 16, l.barPane.width(), 14),
               Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("the day's income (up) and costs (down), $"));

    // The bars: income stacked up from zero, costs down, in the reasons' order.
    const double gap = l.slot >= 5 ? 1 : 0;
    const double barWidth = std::max(1.0, l.slot - 2 * gap);
    // The clip is for the bars alone; restore lifts it, as the labels further down lie outside the
    // pane.
    p.save();
    p.setClipRect(l.barPane);
    for (std::size_t c = 0; c < l.columns.size(); ++c) {
        const ChartColumn& column = l.columns[c];
        double upTo = 0;
        double downTo = 0;
        for (const Reason reason : Reason::All()) {
            const double v = column.sum[reason.Index()];
            if (v == 0)
                continue;
            // A reference to the running end of the side this reason belongs to. With +30, -10 and
            // +20 the pieces run 0 to 30, 0 to -10 and 30 to 50.
            double& end = v > 0 ? upTo : downTo;
            const double from = end;
            end += v;
            // The ends are held to the pane, so a cut bar is filled right up to the edge.
            const double top = std::max(l.BarY(std::max(from, end)), double(l.barPane.top()));
            const double bottom = std::min(l.BarY(std::min(from, end)), double(l.barPane.bottom()));
            // Pieces wholly beyond the edge are skipped; the one-pixel minimum below would
            // otherwise paint them as a sliver on it.
            if (bottom <= l.barPane.top() || top >= l.barPane.bottom())
                continue;
            // At least one pixel high, so that a small amount beside large ones is still seen.
            p.fillRect(QRectF(l.ColumnLeft(c) + gap, top, barWidth, std::max(1.0, bottom - top)),
                       QColor::fromRgb(reason.Row().Colour));
        }
    }
    p.restore();

    // A cut bar: a break across it near the edge, and its figure beside where it fits.
    for (std::size_t c = 0; c < l.columns.size(); ++c) {
        const ChartColumn& column = l.columns[c];
        if (!column.cut)
            continue;
        const bool upward = column.up > -column.down;
        const int breakY = upward ? l.barPane.top() + 8 : l.barPane.bottom() - 10;
        const int x = static_cast<int>(l.ColumnLeft(c) + gap);
        const int w = std::max(1, static_cast<int>(barWidth));
        // The break is a strip in the pane's colour over the finished bar, one pixel wider on each
        // side so that no rim of the bar is left.
        p.fillRect(QRect(x - 1, breakY, w + 2, 3), QColor::fromRgb(Pane));
    }
    // The figures come after all bars and breaks, so that a neighbouring column cannot paint over
    // them.
    p.setFont(ArialPx(11, true));
    for (const CutLabel& label : l.cutLabels) {
        p.fillRect(label.box, QColor::fromRgb(Pane));
        p.setPen(QColor::fromRgb(PaneEdge));
        p.drawRect(label.box.adjusted(0, 0, -1, -1));
        p.drawText(label.box, Qt::AlignCenter, label.text);
    }

    // The day in progress: a dashed frame around its column.
    if (snapshot_.lastIsRunning) {
        // The running day is always in the last column, which in a long game also holds the days
        // merged with it.
        const int x = static_cast<int>(l.ColumnLeft(l.columns.size() - 1));
        const int w = std::max(2, static_cast<int>(std::ceil(l.slot)));
        QPen dashed(QColor::fromRgb(PaneEdge), 0, Qt::DashLine);
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        for (const QRect* pane : {&l.balancePane, &l.barPane})
            p.drawRect(QRect(std::min(x, pane->right() - w), pane->top(), w, pane->height() - 1));
    }

    // The balance: one line through each column's end, two pixels thick, and a
    // dot on each end when there is room.
    const QPolygon& line = l.line;
    const QColor lineColour = QColor::fromRgb(Line);
    if (l.slot < 3) {
        // Columns a pixel or two wide: each column's stretch of the line is one
        // upright span from where it comes in to its lowest and highest, the
        // same pixels a polyline would set, at a cost that is the same for a
        // line that turns every day and one that never does.
        int before = line.isEmpty() ? 0 : line.front().y();
        // The inner loop takes at least the point at i, so the outer one moves on without a step
        // of its own. Starting from where the column before ended joins the spans: from 80, points
        // at 95, 60 and 70 give a span of 60 to 95, and the next column starts from 70.
        for (qsizetype i = 0; i < line.size();) {
            const int x = line[i].x();
            int top = before;
            int bottom = before;
            for (; i < line.size() && line[i].x() == x; ++i) {
                top = std::min(top, line[i].y());
                bottom = std::max(bottom, line[i].y());
                before = line[i].y();
            }
            p.fillRect(QRect(x, top, 2, bottom - top + 2), lineColour);
        }
    } else {
        // The second pass, one pixel lower, gives the line its thickness.
        p.setPen(QPen(lineColour, 0));
        p.drawPolyline(line);
        p.drawPolyline(line.translated(0, 1));
    }
    // Slots this wide occur only while every day has its own column, so each point of the line is
    // one day's end.
    if (l.slot >= 6)
        for (const QPoint& at : line)
            p.fillRect(QRect(at.x() - 2, at.y() - 1, 5, 4), lineColour);

    // Day numbers under the bars.
    p.setFont(ArialPx(11));
    p.setPen(QColor::fromRgb(LightText));
    for (const auto& [x, text] : l.dayLabels)
        p.drawText(QRect(x - 30, l.barPane.bottom() + 3, 60, 14), Qt::AlignCenter, text);

    // The legend: every reason, and the balance's line.
    for (const LegendEntry& entry : l.legend) {
        if (entry.isLine) {
            p.fillRect(
                QRect(entry.swatch.left(), entry.swatch.center().y() - 1, entry.swatch.width(), 2),
                QColor::fromRgb(entry.colour));
        } else {
            p.fillRect(entry.swatch, QColor::fromRgb(entry.colour));
            p.setPen(QColor::fromRgb(LightText));
            p.drawRect(entry.swatch.adjusted(0, 0, -1, -1));
            p.fillRect(entry.swatch.adjusted(1, 1, -1, -1), QColor::fromRgb(entry.colour));
        }
        p.setPen(QColor::fromRgb(LightText));
        p.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter, entry.label);
    }
}

// Copies the cached picture and lays the hover and info line over it, so moving the pointer never
// redraws the chart itself.
void BalanceChart::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The cache is kept in device pixels. Besides new data, a new size or a new pixel ratio, as on
    // moving to another screen, makes it stale.
    if (!cacheValid_ || cache_.size() != pixels || cache_.devicePixelRatio() != ratio) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(ratio);
        QPainter cp(&cache_);
        DrawStatic(cp);
        cacheValid_ = true;
        // Counts the full redraws; a change of hover alone does not raise it.
        ++staticDraws_;
    }
    QPainter p(this);
    const QRect area = event->rect();
    // The target is in widget units but the source in the picture's own pixels: at a ratio of 1.5,
    // an area at (100, 40) of 20 by 10 is read from (150, 60) as 30 by 15.
    p.drawPixmap(area, cache_,
                 QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    if (hovered_) {
        const QRect band = BandOf(*hovered_);
        const QColor light(255, 255, 255, 110);
        // The band also spans the gap between the panes; cutting it to each pane keeps the lower
        // caption from being lightened.
        p.fillRect(band & layout_.balancePane, light);
        p.fillRect(band & layout_.barPane, light);
    }
    // The info line: the day under the pointer, else the last one.
    if (!snapshot_.days.empty() && area.intersects(layout_.infoLine)) {
        // DrawStatic puts no text here, so the line can change with the hover; the fill gives the
        // text a plain ground.
        p.fillRect(layout_.infoLine, QColor::fromRgb(Back));
        p.setFont(ArialPx(12, true));
        p.setPen(QColor::fromRgb(Yellow));
        p.drawText(layout_.infoLine, Qt::AlignLeft | Qt::AlignVCenter, InfoText());
    }
}

} // namespace rollopack::ui
