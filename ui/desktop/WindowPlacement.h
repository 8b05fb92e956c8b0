// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace rollopack::ui {

// Where a window of this size goes on a screen: centred in the available area,
// then moved back inside it; when it is larger than the area its top-left corner
// stays visible.
QPoint PlaceWindow(const QRect& available, const QSize& size);

} // namespace rollopack::ui
