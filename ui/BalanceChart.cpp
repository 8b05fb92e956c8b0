// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BalanceChart.h"

#include "core/FormatAmount.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace rollopack::ui {

namespace {

// The game's colours: the window's brown, the header's yellow, the light tan
// of the pages' gradients.
constexpr QRgb Back = 0x886600;
// The colours are 0xRRGGBB with no alpha byte set. They are turned into QColor through fromRgb,
// which ignores alpha and makes them opaque.
constexpr QRgb Yellow = 0xFFDC71;
constexpr QRgb LightText = 0xF8ECD0;
constexpr QRgb Pane = 0xEECA93;
constexpr QRgb PaneEdge = 0x704A12;
constexpr QRgb Grid = 0xD6AE6A;
constexpr QRgb ZeroLine = 0x704A12;
constexpr QRgb Line = 0x1A3C8C;

struct ReasonStyle {
    const char* label;
    QRgb color;
};

// Indexed by the value of Reason, so the rows must stand in that enum's order. A new reason needs
// its row at the same place: a missing last row would compile, with a null label and black.
constexpr std::array<ReasonStyle, ReasonCount> Styles = {{
    {"jobs paid", 0x2E8B3E},
    {"rent", 0xB22222},
    {"late penalties", 0xE0542E},
    {"publicity", 0x8E44AD},
    {"machines bought", 0x1F6FB2},
    {"repairs", 0x5D6D7E},
    {"machines sold", 0x17A589},
    {"foil bought", 0xC49A00},
    {"foil returned", 0x7DCEA0},
    {"promotions", 0xD35400},
    {"level or load", 0x7F7F7F},
    {"Ctrl+F9", 0x00A0C0},
}};

// The margins around the plot. The left one holds the axis values, right-aligned in a box that
// ends 6 pixels before the plot.
constexpr int Left = 84;
constexpr int Right = 18;
constexpr int Top = 36;
constexpr int Bottom = 66; // day labels, legend, info line
constexpr int PaneGap = 22;

QFont ArialPx(int px, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

// A step of 1, 2 or 5 times a power of ten that cuts span into about `parts`.
double NiceStep(double span, int parts) {
    if (span <= 0)
        return 1;
    // For a span of 1300 in 5 parts raw is 260 and power 100; 200 is too small, so the step is
    // 500. Steps never go below 1, as the axes show whole amounts.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

// A value axis over [lo, hi], widened to whole steps.
struct Scale {
    double lo = 0;
    double hi = 1;
    double step = 1;
    QRect pane;

    Scale(double min, double max, QRect area) : pane(area) {
        // Equal ends would make Y divide by zero, so a flat range gets one unit on either side:
        // 500 to 500 becomes 499 to 501.
        if (max <= min) {
            min -= 1;
            max += 1;
        }
        // A little room, so that no extreme lies on the pane's edge.
        const double room = (max - min) / 25;
        // The room may not carry an end across zero; an end that would cross stops at zero
        // instead. With 100 to 5000 the room is 196, so the low end becomes 0 and the axis shows
        // no negative values. With 1000 to 5000 the room is 160 and the ends become 840 and 5160.
        // An end already at zero stays there.
        min -= min < 0 || min - room >= 0 ? room : min;
        max += max > 0 || max + room <= 0 ? room : -max;
        step = NiceStep(max - min, 5);
        // Rounding outward to multiples of the step puts a grid line exactly on zero whenever zero
        // is in range. 840 to 5160 has a step of 1000 and so runs from 0 to 6000.
        lo = std::floor(min / step) * step;
        hi = std::ceil(max / step) * step;
    }
    // Pixel rows grow downward, so lo lies on the pane's bottom and larger values get smaller
    // results. On an axis from 0 to 6000, 3000 lies half the pane's height above the bottom.
    double Y(double v) const { return pane.bottom() - (v - lo) / (hi - lo) * pane.height(); }
};

// In doubles: a day's sums are 64-bit and only drawn.
double Income(const Ledger::Day& day) {
    double sum = 0;
    for (const int64_t s : day.Sum)
        sum += static_cast<double>(std::max<int64_t>(s, 0));
    return sum;
}

// The result is zero or negative, which is how paintEvent uses it: as the lower end of the bar
// axis.
double Costs(const Ledger::Day& day) {
    double sum = 0;
    for (const int64_t s : day.Sum)
        sum += static_cast<double>(std::min<int64_t>(s, 0));
    return sum;
}

} // namespace

// Copies the days out of the ledger, so later changes there reach the chart only through a new
// snapshot.
ChartSnapshot SnapshotOf(const Ledger& ledger) {
    return {ledger.StartBalance(), {ledger.Days().begin(), ledger.Days().end()}};
}

BalanceChart::BalanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BalanceChart"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would pick
    // no day.
    setMouseTracking(true);
    // Tells Qt not to clear the background first, so paintEvent has to cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BalanceChart::setSnapshot(ChartSnapshot snapshot) {
    snapshot_ = std::move(snapshot);
    // A shorter snapshot, such as one after a new game, can leave the hovered index past the end,
    // where DayText would throw.
    if (hovered_ && *hovered_ >= snapshot_.days.size())
        hovered_.reset();
    update();
}

QString BalanceChart::ReasonLabel(Reason reason) {
    return QString::fromLatin1(Styles[static_cast<std::size_t>(reason)].label);
}

QString BalanceChart::Amount(int64_t value) const {
    return QString::fromStdString(FormatAmount(value, 0, QLocale().groupSeparator().toStdString()));
}

QString BalanceChart::DayText(std::size_t index) const {
    const Ledger::Day& day = snapshot_.days.at(index);
    QString text = QStringLiteral("Day %1   balance $%2").arg(day.Number).arg(Amount(day.Balance));
    for (std::size_t r = 0; r < ReasonCount; ++r) {
        // Reasons that moved nothing are left out, so a quiet day shows just its number and
        // balance.
        if (day.Sum[r] == 0)
            continue;
        text += QStringLiteral("   %1 %2%3")
                    .arg(ReasonLabel(static_cast<Reason>(r)), day.Sum[r] > 0 ? "+" : "",
                         Amount(day.Sum[r]));
    }
    return text;
}

QRect BalanceChart::PlotArea() const {
    // At least one pixel each way, however small the widget: DayAt divides by this width.
    return QRect(Left, Top, std::max(1, width() - Left - Right),
                 std::max(1, height() - Top - Bottom));
}

std::optional<std::size_t> BalanceChart::DayAt(int x) const {
    const QRect plot = PlotArea();
    const std::size_t n = snapshot_.days.size();
    // Only x is tested, so the pointer also picks a day from above the plot or from the legend
    // below it.
    if (n == 0 || x < plot.left() || x > plot.right())
        return std::nullopt;
    // With 10 days over 400 pixels, a pointer 100 pixels in gives 100 * 10 / 400 = 2, the third
    // day. The product is taken in 64 bits so that a long game cannot overflow it.
    const auto i =
        static_cast<std::size_t>(int64_t{x - plot.left()} * static_cast<int64_t>(n) / plot.width());
    return std::min(i, n - 1);
}

void BalanceChart::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> day = DayAt(event->position().toPoint().x());
    // Moves within one day's slot change nothing, so they cost no repaint.
    if (day != hovered_) {
        hovered_ = day;
        setToolTip(day ? DayText(*day) : QString());
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void BalanceChart::leaveEvent(QEvent* event) {
    // With no day hovered, the info line goes back to the last day.
    hovered_.reset();
    update();
    QWidget::leaveEvent(event);
}

void BalanceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(Back));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(ArialPx(16, true));
    p.setPen(QColor::fromRgb(Yellow));
    p.drawText(QRect(12, 6, width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Balance over the days"));

    const std::vector<Ledger::Day>& days = snapshot_.days;
    // What follows needs at least one day: it reads the first day's balance, divides by the count
    // and falls back on the last index.
    if (days.empty()) {
        p.setFont(ArialPx(14, true));
        p.drawText(rect(), Qt::AlignCenter,
                   QStringLiteral("The chart begins when the first day ends."));
        return;
    }

    const QRect plot = PlotArea();
    // The balance gets three fifths of what the gap leaves, the bars the rest. A plot 322 high
    // gives 180 for the balance, 22 for the gap and 120 for the bars.
    const int balanceHeight = (plot.height() - PaneGap) * 3 / 5;
    const QRect balancePane(plot.left(), plot.top(), plot.width(), balanceHeight);
    const QRect barPane(plot.left(), balancePane.bottom() + PaneGap, plot.width(),
                        plot.bottom() - balancePane.bottom() - PaneGap);

    // Starts from a real balance, not from zero, so the upper axis can stay close to large
    // balances. The bars' extremes start at zero because bars grow from there.
    double minBalance = days.front().Balance;
    double maxBalance = minBalance;
    double maxUp = 0;
    double maxDown = 0;
    for (const Ledger::Day& day : days) {
        minBalance = std::min<double>(minBalance, day.Balance);
        maxBalance = std::max<double>(maxBalance, day.Balance);
        maxUp = std::max<double>(maxUp, Income(day));
        maxDown = std::min<double>(maxDown, Costs(day));
    }
    const Scale balance(minBalance, maxBalance, balancePane);
    // When no day has income or costs, the top is set to 1. Otherwise both ends would be 0 and
    // Scale would widen them to either side, putting zero in the middle of the pane.
    const Scale bars(maxDown, std::max(maxUp, maxDown == 0 ? 1.0 : 0.0), barPane);

    // Panes, grid lines and the value axes.
    p.setFont(ArialPx(11));
    for (const Scale* s : {&balance, &bars}) {
        p.fillRect(s->pane, QColor::fromRgb(Pane));
        // The extra half step lets the top line be drawn even if repeated adding has pushed v
        // slightly past hi.
        for (double v = s->lo; v <= s->hi + s->step / 2; v += s->step) {
            const int y = static_cast<int>(std::lround(s->Y(v)));
            p.setPen(QColor::fromRgb(std::llround(v) == 0 ? ZeroLine : Grid));
            p.drawLine(s->pane.left(), y, s->pane.right(), y);
            p.setPen(QColor::fromRgb(LightText));
            p.drawText(QRect(0, y - 8, Left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       Amount(std::llround(v)));
        }
        p.setPen(QColor::fromRgb(PaneEdge));
        // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle's size, so
        // it is shrunk to stay on the pane.
        p.drawRect(s->pane.adjusted(0, 0, -1, -1));
    }
    p.setFont(ArialPx(11, true));
    p.setPen(QColor::fromRgb(Yellow));
    p.drawText(QRect(balancePane.left(), balancePane.top() - 16, balancePane.width(), 14),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("balance at the day's end, $"));
    p.drawText(QRect(barPane.left(), barPane.top() - 16, barPane.width(), 14),
               Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("the day's income (up) and costs (down), $"));

    const auto n = static_cast<double>(days.size());
    // Kept as a fraction so that the days fill the plot exactly. Bars, dots, day numbers and the
    // hover band all take their place from slotLeft, which must agree with the division in DayAt.
    const double slot = plot.width() / n;
    const auto slotLeft = [&](std::size_t i) {
        return plot.left() + slot * static_cast<double>(i);
    };

    // Drawn after the panes and before the bars, so the translucent band lightens the background
    // and leaves the bars' colours as the legend shows them.
    if (hovered_) {
        const QColor band(255, 255, 255, 90);
        const int x = static_cast<int>(slotLeft(*hovered_));
        const int w = std::max(1, static_cast<int>(slot));
        p.fillRect(QRect(x, balancePane.top(), w, balancePane.height()), band);
        p.fillRect(QRect(x, barPane.top(), w, barPane.height()), band);
    }

    // The bars: income stacked up from zero, costs down, in the reasons' order.
    const double gap = slot >= 5 ? 1 : 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        double up = 0;
        double down = 0;
        for (std::size_t r = 0; r < ReasonCount; ++r) {
            const auto v = static_cast<double>(days[i].Sum[r]);
            if (v == 0)
                continue;
            // Income and costs stack separately. Sums of +300, -100 and +200 give bars from 0 to
            // 300, from 0 to -100 and from 300 to 500.
            const double from = v > 0 ? up : down;
            const double to = from + v;
            (v > 0 ? up : down) = to;
            const double top = bars.Y(std::max(from, to));
            const double bottom = bars.Y(std::min(from, to));
            // At least one pixel each way, so a tiny sum, or a day in a very long game, still
            // leaves a mark.
            p.fillRect(QRectF(slotLeft(i) + gap, top, std::max(1.0, slot - 2 * gap),
                              std::max(1.0, bottom - top)),
                       QColor::fromRgb(Styles[r].color));
        }
    }

    // The balance: a line through each day's end, a dot on each when there is room.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QPointF at(slotLeft(i) + slot / 2, balance.Y(days[i].Balance));
        // A single day adds no line to the path; its dot below is then what shows the balance.
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    p.setPen(QPen(QColor::fromRgb(Line), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (slot >= 6) {
        p.setBrush(QColor::fromRgb(Line));
        for (std::size_t i = 0; i < days.size(); ++i)
            p.drawEllipse(QPointF(slotLeft(i) + slot / 2, balance.Y(days[i].Balance)), 2.5, 2.5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // Day numbers under the bars, as many as fit.
    p.setFont(ArialPx(11));
    p.setPen(QColor::fromRgb(LightText));
    // Allows about 44 pixels a number. A plot 440 wide has room for 10, so 25 days give ceil(2.5)
    // = 3 and every third day is numbered, from the first. The inner maximum prevents a division
    // by zero on a plot narrower than 44.
    const auto every =
        static_cast<std::size_t>(std::max(1.0, std::ceil(n / std::max(1, plot.width() / 44))));
    for (std::size_t i = 0; i < days.size(); i += every) {
        const int x = static_cast<int>(slotLeft(i) + slot / 2);
        p.drawText(QRect(x - 30, barPane.bottom() + 3, 60, 14), Qt::AlignCenter,
                   QString::number(days[i].Number));
    }

    // The legend: the reasons that moved the balance in the days shown.
    int x = plot.left();
    // The day numbers end 17 pixels below the bars, so the legend clears them, and it ends above
    // the info line, which is placed from the widget's bottom. Bottom has to leave space for all
    // three rows.
    const int legendY = barPane.bottom() + 22;
    for (std::size_t r = 0; r < ReasonCount; ++r) {
        const bool seen = std::any_of(days.begin(), days.end(),
                                      [r](const Ledger::Day& d) { return d.Sum[r] != 0; });
        if (!seen)
            continue;
        const QString label = ReasonLabel(static_cast<Reason>(r));
        p.fillRect(QRect(x, legendY + 2, 10, 10), QColor::fromRgb(Styles[r].color));
        p.drawText(QRect(x + 14, legendY, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, label);
        // Moves past the swatch and its gap, the label's width in the current font, and a space.
        // After the loop x is where the balance's sample line begins, so that entry comes last.
        x += 14 + p.fontMetrics().horizontalAdvance(label) + 14;
    }
    p.setPen(QColor::fromRgb(Line));
    p.drawLine(x, legendY + 7, x + 14, legendY + 7);
    p.setPen(QColor::fromRgb(LightText));
    p.drawText(QRect(x + 18, legendY, 120, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("balance"));

    // The info line: the day under the pointer, else the last one.
    p.setFont(ArialPx(12, true));
    p.setPen(QColor::fromRgb(Yellow));
    // The index is in range: setSnapshot drops a hovered day that no longer exists, and an empty
    // chart has returned earlier.
    p.drawText(QRect(12, height() - 22, width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
               DayText(hovered_.value_or(days.size() - 1)));
}

} // namespace rollopack::ui
