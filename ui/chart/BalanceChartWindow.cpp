// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/BalanceChartWindow.h"

#include "display/Controls.h"
#include "ui/chart/BalanceChart.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace rollopack::ui {

namespace {

constexpr const char* WindowName = "BalanceChartWindow";
constexpr int Gap = 8;
constexpr int Step = 16;
// What the window manager's frame adds before the window has one to measure.
constexpr QSize FrameGuess(8, 32);

bool Free(const QRect& place, const std::vector<QRect>& keepClear) {
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& r) { return r.intersects(place); });
}

// The header's controls the chart must leave in sight, in global coordinates.
std::vector<QRect> KeepClear(QWidget* window) {
    std::vector<QRect> areas;
    for (const ControlName& name : {control::MainBalance, control::DayLabel, control::MenuButton})
        if (const auto* w = window->findChild<QWidget*>(QString::fromLatin1(name.c_str())))
            areas.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    return areas;
}

// Opens the chart at a click on the balance: press and release on the label.
// The press is taken, so that it does not start a drag of the game window.
class BalanceClick : public QObject {
public:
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
            chart->setObjectName(QString::fromLatin1(WindowName));
            follow_(chart);
            if (const QScreen* screen = window_->QWidget::screen())
                chart->move(PlaceChart(screen->availableGeometry(), window_->frameGeometry(),
                                       chart->size() + FrameGuess, KeepClear(window_)));
        }
        chart->show();
        chart->raise();
        chart->activateWindow();
    }

    QWidget* window_;
    std::function<const Ledger&()> ledger_;
    ChartFollows follow_;
};

} // namespace

QPoint PlaceChart(const QRect& screen, const QRect& game, const QSize& chart,
                  const std::vector<QRect>& keepClear) {
    const auto within = [&](int at, int low, int length, int room) {
        return std::clamp(at, low, std::max(low, low + room - length));
    };
    const int besideY = within(game.top(), screen.top(), chart.height(), screen.height());
    const int aboveX = within(game.left(), screen.left(), chart.width(), screen.width());
    const QPoint beside[] = {
        {game.right() + 1 + Gap, besideY},
        {game.left() - Gap - chart.width(), besideY},
        {aboveX, game.bottom() + 1 + Gap},
        {aboveX, game.top() - Gap - chart.height()},
    };
    for (const QPoint& at : beside) {
        const QRect place(at, chart);
        if (screen.contains(place) && Free(place, keepClear))
            return at;
    }
    // Over the game, clear of what must stay in sight: from the bottom left up.
    const QPoint corner(screen.left(),
                        std::max(screen.top(), screen.bottom() + 1 - chart.height()));
    for (int y = corner.y(); y >= screen.top(); y -= Step)
        for (int x = screen.left(); x + chart.width() <= screen.right() + 1; x += Step)
            if (Free(QRect(QPoint(x, y), chart), keepClear))
                return {x, y};
    return corner;
}

BalanceChartWindow::BalanceChartWindow(std::function<const Ledger&()> ledger, QWidget* parent)
    : QWidget(parent, Qt::Tool), ledger_(std::move(ledger)) {
    setWindowTitle(QStringLiteral("Balance over the days"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 430);
    setMinimumSize(420, 300);
    chart_ = new BalanceChart(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
}

void BalanceChartWindow::Refresh() {
    if (!isVisible())
        return;
    const Ledger& ledger = ledger_();
    if (shownVersion_ == ledger.Version())
        return;
    shownVersion_ = ledger.Version();
    chart_->setSnapshot(SnapshotOf(ledger));
}

void BalanceChartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void BalanceChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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

BalanceChartWindow* BalanceChartOf(QWidget* window) {
    return window->findChild<BalanceChartWindow*>(QString::fromLatin1(WindowName),
                                                  Qt::FindDirectChildrenOnly);
}

} // namespace rollopack::ui
