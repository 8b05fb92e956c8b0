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

// The place and size of a tool window: where PlaceToolWindow finds it a place
// clear of `keepClear` at its size, there; otherwise the biggest size down to
// `least` that has such a place (beside the game first), there; where not even
// `least` has one, `least` at the screen's bottom left. Frames included.
QRect FitToolWindow(const QRect& screen, const QRect& game, const QSize& tool, const QSize& least,
                    const std::vector<QRect>& keepClear);

// The named controls of a window where they are now, in global coordinates.
std::vector<QRect> GlobalAreasOf(const QWidget* window, const QStringList& names);

// Shows a tool window of `game`: placed (and made smaller, down to its minimum
// size, where the screen has no room for it whole) as FitToolWindow does the
// first time it is shown, then raised and activated where the player left it.
void ShowToolWindow(QWidget* game, QWidget* tool, const std::vector<QRect>& keepClear);

} // namespace rollopack::ui
