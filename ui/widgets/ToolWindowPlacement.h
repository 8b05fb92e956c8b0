// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

class QWidget;

namespace rollopack::ui {

// Where a tool window of the game (the chart, the log, the records) goes on a
// screen's available area: beside the game window (right, then left, then
// below, then above) where it fits whole; otherwise the place nearest the
// screen's bottom left that covers none of `keepClear`; where none is free,
// the screen's bottom left. All in global coordinates, frames included.
QPoint PlaceToolWindow(const QRect& screen, const QRect& game, const QSize& tool,
                       const std::vector<QRect>& keepClear);

// The named controls of a window where they are now, in global coordinates.
std::vector<QRect> GlobalAreasOf(const QWidget* window, const QStringList& names);

// Shows a tool window of `game`: placed as above the first time it is shown,
// then raised and activated where the player left it.
void ShowToolWindow(QWidget* game, QWidget* tool, const std::vector<QRect>& keepClear);

} // namespace rollopack::ui
