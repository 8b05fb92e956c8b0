// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"

#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace rollopack::ui {

// What the chart draws: the ended days, oldest first, as the ledger kept them,
// then the day in progress with the balance as it stands now.
struct ChartSnapshot {
    int32_t startBalance = 0; // before the first day shown
    std::vector<Ledger::Day> days;
    bool lastIsRunning = false;
};

ChartSnapshot SnapshotOf(const Ledger& ledger);

// One entry of the legend: a reason's swatch and label, or the balance's line.
struct LegendEntry {
    QString label;
    QRgb colour = 0;
    QRect swatch;
    QRect text; // wide enough for the whole label
    bool isLine = false;
};

// A value on an axis: the grid line's height and its label.
struct AxisTick {
    int64_t value = 0;
    int y = 0;
    QString text;
};

// A column of the chart: one day, or where days outnumber the pixels, a run of
// days drawn as one (their sums, the balance at the last one's end).
struct ChartColumn {
    std::size_t firstDay = 0;
    std::size_t lastDay = 0;
    std::array<double, ReasonCount> sum{}; // drawn only: doubles never overflow
    int64_t balance = 0;                   // at the last day's end
    int64_t low = 0;                       // the lowest and highest of its days' balances
    int64_t high = 0;
    double up = 0;    // income
    double down = 0;  // costs, below zero
    bool cut = false; // beyond the scale of the ordinary days
};

// The figure of a cut bar, in a box beside it.
struct CutLabel {
    std::size_t column = 0;
    QRect box;
    QString text;
};

// Where everything goes for a snapshot at a size: worked out once per change,
// so that drawing and hovering only read it.
struct ChartLayout {
    QRect balancePane;
    QRect barPane;
    std::vector<ChartColumn> columns;
    double slot = 1; // a column's width
    std::vector<AxisTick> balanceTicks;
    std::vector<AxisTick> barTicks;
    std::vector<std::pair<int, QString>> dayLabels; // centre x, text
    // The cut bars' figures that fit without covering one another, the biggest first.
    std::vector<CutLabel> cutLabels;
    // The balance's line: through each column's end, and in a column of several
    // days down and up to their lowest and highest, so no turn of it is lost.
    QPolygon line;
    std::vector<LegendEntry> legend;
    QRect infoLine;
    double balanceLo = 0, balanceHi = 1;
    double barLo = -1, barHi = 1;

    double BalanceY(double v) const;
    double BarY(double v) const;
    double ColumnLeft(std::size_t c) const { return balancePane.left() + slot * double(c); }
};

ChartLayout LayoutChart(const ChartSnapshot& snapshot, QSize size);

// The balance at each day's end as a line over the day's income (bars up) and
// costs (bars down) by reason. The bars' scale is set by the ordinary days: a
// far bigger one is cut at the pane's edge and marked with its figure. The day
// in progress is the last column, marked "today". Hovering a day shows its
// figures on the info line; without one, today's.
//
// The picture is drawn once per change into a cache; a hover repaints only the
// band it leaves, the band it enters and the info line.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void setSnapshot(ChartSnapshot snapshot);
    const ChartSnapshot& snapshot() const { return snapshot_; }
    const ChartLayout& layout() const { return layout_; }
    // The day under the pointer, as an index into the snapshot's days.
    std::optional<std::size_t> hoveredDay() const { return hovered_; }
    // The day under x, if any.
    std::optional<std::size_t> DayAt(int x) const;
    // The info line for one day: "Day 12   balance $10,990   jobs paid +485 ...".
    QString DayText(std::size_t index) const;
    // What the info line shows now: the hovered day's figures, else today's.
    QString InfoText() const;
    // Draws the picture without the hover band into a painter: what the cache holds.
    void DrawStatic(QPainter& p) const;

    // How often the picture itself was drawn: a hover draws only the band.
    int staticDraws() const { return staticDraws_; }

    // The readable name of a reason for the legend and the info line.
    static QString ReasonLabel(Reason reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Hover(std::optional<std::size_t> day);
    QRect BandOf(std::size_t day) const;

    ChartSnapshot snapshot_;
    ChartLayout layout_;
    std::optional<std::size_t> hovered_;
    QPixmap cache_;
    bool cacheValid_ = false;
    int staticDraws_ = 0;
};

} // namespace rollopack::ui
