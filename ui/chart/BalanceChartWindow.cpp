// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/BalanceChartWindow.h"

#include "display/Controls.h"
#include "ui/chart/BalanceChart.h"
#include "ui/widgets/ToolWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace rollopack::ui {

namespace {

// A left click on the balance label, caught by an event filter, finds or creates the one chart
// window of a game window and shows it clear of the main controls. The window is found again by
// this object name rather than through a stored pointer, so creation and search must use the same
// one. From then on each Refresh fetches the ledger through a callback and gives the chart a new
// snapshot only when the ledger's version has moved.
constexpr const char* WindowName = "BalanceChartWindow";
// Opens the chart at a click on the balance: press and release on the label.
// The press is taken, so that it does not start a drag of the game window.
class BalanceClick : public QObject {
public:
    // The game window is the parent and so owns the filter; being its child is also how
    // OpenBalanceChart finds it.
    BalanceClick(QWidget* window, std::function<const Ledger&()> ledger, ChartFollows follow)
        : QObject(window), window_(window), ledger_(std::move(ledger)), follow_(std::move(follow)) {
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* label = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it, so a press dragged off the label opens nothing.
        if (event->type() == QEvent::MouseButtonRelease &&
            label->rect().contains(mouse->position().toPoint()))
            Open();
        return true;
    }

    void Open() {
        BalanceChartWindow* chart = BalanceChartOf(window_);
        if (!chart) {
            chart = new BalanceChartWindow(ledger_, window_);
            chart->setObjectName(QString::fromLatin1(WindowName));
            // Called only for a newly made window, so that reopening does not tie it to the game's
            // changes a second time.
            follow_(chart);
        }
        ShowToolWindow(window_, chart, AreasInSight(window_));
    }

private:
    QWidget* window_;
    std::function<const Ledger&()> ledger_;
    ChartFollows follow_;
};

} // namespace

std::vector<QRect> AreasInSight(const QWidget* gameWindow) {
    QStringList names;
    for (const ControlName& name : {control::MainBalance, control::DayLabel, control::MenuButton,
                                    control::OrderPanel, control::AcceptButton})
        names << QString::fromLatin1(name.c_str());
    return GlobalAreasOf(gameWindow, names);
}

BalanceChartWindow::BalanceChartWindow(std::function<const Ledger&()> ledger, QWidget* parent)
    : ToolWindow(parent), ledger_(std::move(ledger)) {
    setWindowTitle(QStringLiteral("Balance over the days"));
    // Closing only hides the window, so the next click finds the same one, still following the
    // game.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 430);
    setMinimumSize(420, 300);
    chart_ = new BalanceChart(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
}

void BalanceChartWindow::Refresh() {
    // Leaves before the version is recorded, so changes made while hidden are still picked up by
    // the first Refresh once it is visible.
    if (!isVisible())
        return;
    const Ledger& ledger = ledger_();
    // shownVersion_ starts empty, which equals no version, so the first visible Refresh takes a
    // snapshot even of an unchanged ledger.
    if (shownVersion_ == ledger.Version())
        return;
    shownVersion_ = ledger.Version();
    chart_->setSnapshot(SnapshotOf(ledger));
}

void InstallBalanceChart(QWidget* window, QWidget* balanceLabel,
                         std::function<const Ledger&()> ledger, ChartFollows follow) {
    if (!balanceLabel)
        return;
    balanceLabel->setToolTip(QStringLiteral("Click to see the balance over the days"));
    balanceLabel->setCursor(Qt::PointingHandCursor);
    balanceLabel->installEventFilter(
        new BalanceClick(window, std::move(ledger), std::move(follow)));
}

void OpenBalanceChart(QWidget* window) {
    // BalanceClick has no Q_OBJECT, so it is told apart by dynamic_cast, not by Qt's own type
    // lookup.
    for (QObject* child : window->children())
        if (auto* click = dynamic_cast<BalanceClick*>(child)) {
            click->Open();
            return;
        }
}

BalanceChartWindow* BalanceChartOf(QWidget* window) {
    return window->findChild<BalanceChartWindow*>(QString::fromLatin1(WindowName),
                                                  Qt::FindDirectChildrenOnly);
}

} // namespace rollopack::ui
