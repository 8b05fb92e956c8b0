// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace rollopack::ui {

class BalanceChart;

// "Balance over the days": a window of its own beside the game's, not modal.
// It follows the ledger by polling its version: a day's end shows within a
// fifth of a second, and the engine needs to know nothing of the window.
class BalanceChartWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int PollMs = 200;

    BalanceChartWindow(std::function<const Ledger&()> ledger, QWidget* parent = nullptr);

    // Takes the ledger's days now, if they changed since the last look.
    void Refresh();
    BalanceChart* chart() const { return chart_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<const Ledger&()> ledger_;
    BalanceChart* chart_ = nullptr;
    QTimer poll_;
    std::optional<uint64_t> shownVersion_;
};

// Makes a click on the balance label open the chart window (one for the game
// window, made at the first click) and gives the label its hint.
void InstallBalanceChart(QWidget* window, QWidget* balanceLabel,
                         std::function<const Ledger&()> ledger);

// The chart window of a game window, or nullptr before the first click.
BalanceChartWindow* BalanceChartOf(QWidget* window);

} // namespace rollopack::ui
