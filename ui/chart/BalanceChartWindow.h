// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"
#include "ui/widgets/ToolWindow.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace rollopack::ui {

class BalanceChart;
class BalanceChartWindow;

// What a tool window of the game must leave in sight: the balance, the day,
// MENU, the order board and ACCEPT, in global coordinates.
std::vector<QRect> AreasInSight(const QWidget* gameWindow);

// "Balance over the days": a tool window of the game's, not modal, kept above
// the game window while both are open. The game tells it of each change
// (Refresh at every action's and tick's end); it redraws only when the ledger
// moved, and only while it is shown.
class BalanceChartWindow : public ToolWindow {
    Q_OBJECT
public:
    BalanceChartWindow(std::function<const Ledger&()> ledger, QWidget* parent = nullptr);

    BalanceChart* chart() const { return chart_; }

public slots:
    // Takes the ledger's days now, if they changed since the last look.
    void Refresh() override;

private:
    std::function<const Ledger&()> ledger_;
    BalanceChart* chart_ = nullptr;
    std::optional<uint64_t> shownVersion_;
};

// Ties a new chart window to the game's changes (its Refresh at each one).
using ChartFollows = std::function<void(BalanceChartWindow*)>;

// Makes a click on the balance label open the chart window (one for the game
// window, made at the first click, placed clear of the balance and MENU) and
// gives the label its hint. The window follows the game's changes.
void InstallBalanceChart(QWidget* window, QWidget* balanceLabel,
                         std::function<const Ledger&()> ledger, ChartFollows follow);

// Opens the chart window as a click on the balance does; nothing before the
// balance has been given its chart.
void OpenBalanceChart(QWidget* window);

// The chart window of a game window, or nullptr before the first click.
BalanceChartWindow* BalanceChartOf(QWidget* window);

} // namespace rollopack::ui
