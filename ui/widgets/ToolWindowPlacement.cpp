// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ToolWindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace rollopack::ui {

namespace {

constexpr int Gap = 8;
constexpr int Step = 16;
// What the window manager's frame adds before the window has one to measure.
constexpr QSize FrameGuess(8, 32);
constexpr const char* PlacedProperty = "rollopackPlaced";

bool Free(const QRect& place, const std::vector<QRect>& keepClear) {
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& r) { return r.intersects(place); });
}

} // namespace

QPoint PlaceToolWindow(const QRect& screen, const QRect& game, const QSize& tool,
                       const std::vector<QRect>& keepClear) {
    const auto within = [&](int at, int low, int length, int room) {
        return std::clamp(at, low, std::max(low, low + room - length));
    };
    const int besideY = within(game.top(), screen.top(), tool.height(), screen.height());
    const int aboveX = within(game.left(), screen.left(), tool.width(), screen.width());
    const QPoint beside[] = {
        {game.right() + 1 + Gap, besideY},
        {game.left() - Gap - tool.width(), besideY},
        {aboveX, game.bottom() + 1 + Gap},
        {aboveX, game.top() - Gap - tool.height()},
    };
    for (const QPoint& at : beside) {
        const QRect place(at, tool);
        if (screen.contains(place) && Free(place, keepClear))
            return at;
    }
    // Over the game, clear of what must stay in sight: from the bottom left up.
    const QPoint corner(screen.left(), std::max(screen.top(), screen.bottom() + 1 - tool.height()));
    for (int y = corner.y(); y >= screen.top(); y -= Step)
        for (int x = screen.left(); x + tool.width() <= screen.right() + 1; x += Step)
            if (Free(QRect(QPoint(x, y), tool), keepClear))
                return {x, y};
    return corner;
}

std::vector<QRect> GlobalAreasOf(const QWidget* window, const QStringList& names) {
    std::vector<QRect> areas;
    for (const QString& name : names)
        if (const auto* w = window->findChild<QWidget*>(name))
            areas.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    return areas;
}

void ShowToolWindow(QWidget* game, QWidget* tool, const std::vector<QRect>& keepClear) {
    if (!tool->property(PlacedProperty).toBool()) {
        tool->setProperty(PlacedProperty, true);
        if (const QScreen* screen = game->screen())
            tool->move(PlaceToolWindow(screen->availableGeometry(), game->frameGeometry(),
                                       tool->size() + FrameGuess, keepClear));
    }
    tool->show();
    tool->raise();
    tool->activateWindow();
}

} // namespace rollopack::ui
