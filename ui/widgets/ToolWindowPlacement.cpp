// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ToolWindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace rollopack::ui {

namespace {

constexpr int Gap = 8;
constexpr int Step = 16;
// What the window manager's frame adds before the window has one to measure.
constexpr QSize FrameGuess(8, 32);
constexpr const char* PlacedProperty = "rollopackPlaced";
// The least a tool window is made, whatever minimum it sets: smaller, it
// tells nothing.
constexpr QSize LeastTool(320, 200);

bool Free(const QRect& place, const std::vector<QRect>& keepClear) {
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& r) { return r.intersects(place); });
}

// The screen's bottom left corner for a window of this size.
QPoint BottomLeft(const QRect& screen, const QSize& tool) {
    return {screen.left(), std::max(screen.top(), screen.bottom() + 1 - tool.height())};
}

// A place of this size clear of keepClear: beside the game window (right, then
// left, then below, then above), else over it from the screen's bottom left up.
std::optional<QPoint> ClearPlace(const QRect& screen, const QRect& game, const QSize& tool,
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
    if (tool.height() > screen.height())
        return std::nullopt;
    const QPoint corner = BottomLeft(screen, tool);
    for (int y = corner.y(); y >= screen.top(); y -= Step)
        for (int x = screen.left(); x + tool.width() <= screen.right() + 1; x += Step)
            if (Free(QRect(QPoint(x, y), tool), keepClear))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

QPoint PlaceToolWindow(const QRect& screen, const QRect& game, const QSize& tool,
                       const std::vector<QRect>& keepClear) {
    return ClearPlace(screen, game, tool, keepClear).value_or(BottomLeft(screen, tool));
}

QRect FitToolWindow(const QRect& screen, const QRect& game, const QSize& tool, const QSize& least,
                    const std::vector<QRect>& keepClear) {
    if (const auto at = ClearPlace(screen, game, tool, keepClear))
        return QRect(*at, tool);
    // No bigger than the screen, whose room is all a size could use.
    const QSize biggest = tool.boundedTo(screen.size());
    const QSize smallest = least.boundedTo(biggest).expandedTo(QSize(1, 1));
    // The sizes between, in steps, the biggest first; of two alike, the one
    // nearer the window's own shape.
    std::vector<QSize> sizes;
    for (int w = biggest.width();; w = std::max(smallest.width(), w - Step)) {
        for (int h = biggest.height();; h = std::max(smallest.height(), h - Step)) {
            if (QSize(w, h) != tool)
                sizes.emplace_back(w, h);
            if (h == smallest.height())
                break;
        }
        if (w == smallest.width())
            break;
    }
    const auto area = [](const QSize& s) { return int64_t{s.width()} * s.height(); };
    const auto shapeOff = [&](const QSize& s) {
        return std::abs(int64_t{s.width()} * tool.height() - int64_t{s.height()} * tool.width());
    };
    std::stable_sort(sizes.begin(), sizes.end(), [&](const QSize& a, const QSize& b) {
        return area(a) != area(b) ? area(a) > area(b) : shapeOff(a) < shapeOff(b);
    });
    for (const QSize& size : sizes)
        if (const auto at = ClearPlace(screen, game, size, keepClear))
            return QRect(*at, size);
    return QRect(BottomLeft(screen, smallest), smallest);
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
        if (const QScreen* screen = game->screen()) {
            const QRect place = FitToolWindow(
                screen->availableGeometry(), game->frameGeometry(), tool->size() + FrameGuess,
                tool->minimumSize().expandedTo(LeastTool) + FrameGuess, keepClear);
            tool->resize(place.size() - FrameGuess);
            tool->move(place.topLeft());
        }
    }
    tool->show();
    tool->raise();
    tool->activateWindow();
}

} // namespace rollopack::ui
