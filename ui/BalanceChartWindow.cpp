// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BalanceChartWindow.h"

#include "ui/BalanceChart.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace rollopack::ui {

namespace {

// A left click on the balance label, caught by an event filter, opens a chart window that is a
// child of the game window and is found again by its object name. While shown, that window polls
// the ledger's version on a timer and takes a new snapshot only when the version differs. Closing
// it only hides it, so a later click brings back the same window.
constexpr const char* WindowName = "BalanceChartWindow";

// Opens the chart at a click on the balance: press and release on the label.
// The press is taken, so that it does not start a drag of the game window.
class BalanceClick : public QObject {
public:
    BalanceClick(QWidget* window, std::function<const Ledger&()> ledger)
        : QObject(window), window_(window), ledger_(std::move(ledger)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast is unchecked, so this filter may be installed on widgets only.
        const auto* label = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A release outside the label opens nothing, but is still consumed below like the press.
        if (event->type() == QEvent::MouseButtonRelease &&
            label->rect().contains(mouse->position().toPoint()))
            Open();
        return true;
    }

private:
    void Open() {
        BalanceChartWindow* chart = BalanceChartOf(window_);
        if (!chart) {
            chart = new BalanceChartWindow(ledger_, window_);
            // BalanceChartOf searches by this name; without it each click would build another
            // window.
            chart->setObjectName(QString::fromLatin1(WindowName));
        }
        chart->show();
        chart->raise();
        chart->activateWindow();
    }

    QWidget* window_;
    std::function<const Ledger&()> ledger_;
};

} // namespace

BalanceChartWindow::BalanceChartWindow(std::function<const Ledger&()> ledger, QWidget* parent)
    : QWidget(parent, Qt::Window), ledger_(std::move(ledger)) {
    setWindowTitle(QStringLiteral("Balance over the days"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 430);
    setMinimumSize(420, 260);
    chart_ = new BalanceChart(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &BalanceChartWindow::Refresh);
}

void BalanceChartWindow::Refresh() {
    const Ledger& ledger = ledger_();
    // Before the first look shownVersion_ is empty and equals no version, not even 0, so the first
    // call takes a snapshot.
    if (shownVersion_ == ledger.Version())
        return;
    shownVersion_ = ledger.Version();
    chart_->setSnapshot(SnapshotOf(ledger));
}

void BalanceChartWindow::showEvent(QShowEvent* event) {
    // Catches up on whatever changed while polling was stopped, rather than showing old days until
    // the first timeout.
    Refresh();
    poll_.start();
    QWidget::showEvent(event);
}

void BalanceChartWindow::hideEvent(QHideEvent* event) {
    poll_.stop();
    QWidget::hideEvent(event);
}

void BalanceChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InstallBalanceChart(QWidget* window, QWidget* balanceLabel,
                         std::function<const Ledger&()> ledger) {
    if (!balanceLabel)
        return;
    balanceLabel->setToolTip(QStringLiteral("Click to see the balance over the days"));
    balanceLabel->setCursor(Qt::PointingHandCursor);
    // The game window owns the filter as its QObject parent.
    balanceLabel->installEventFilter(new BalanceClick(window, std::move(ledger)));
}

BalanceChartWindow* BalanceChartOf(QWidget* window) {
    // A window of its own is still a QObject child of its parent, so the direct search finds it.
    return window->findChild<BalanceChartWindow*>(QString::fromLatin1(WindowName),
                                                  Qt::FindDirectChildrenOnly);
}

} // namespace rollopack::ui
