// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace rollopack::ui {

// What the chart draws: the ended days, oldest first, as the ledger kept them.
struct ChartSnapshot {
    int32_t startBalance = 0; // before the first day shown
    std::vector<Ledger::Day> days;
};

ChartSnapshot SnapshotOf(const Ledger& ledger);

// The balance at each day's end as a line over the day's income (bars up) and
// costs (bars down) by reason, drawn in the game's colours. Hovering a day
// shows its figures on the info line; without one, the last day's.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void setSnapshot(ChartSnapshot snapshot);
    const ChartSnapshot& snapshot() const { return snapshot_; }
    // The day under the pointer, as an index into the snapshot's days.
    std::optional<std::size_t> hoveredDay() const { return hovered_; }
    // The info line for one day: "Day 12   balance $10,990   jobs paid +485 ...".
    QString DayText(std::size_t index) const;

    // The readable name of a reason for the legend and the info line.
    static QString ReasonLabel(Reason reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString Amount(int64_t value) const;
    QRect PlotArea() const;
    std::optional<std::size_t> DayAt(int x) const;

    ChartSnapshot snapshot_;
    std::optional<std::size_t> hovered_;
};

} // namespace rollopack::ui
