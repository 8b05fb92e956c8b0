// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/WindowPlacement.h"

#include <algorithm>

namespace rollopack::ui {

namespace {

// One axis: centred, no further than the far edge allows, then no nearer than the
// near edge, which wins when the window is the larger.
int Place(int start, int room, int length) {
    const int centred = start + (room - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
}

} // namespace

QPoint PlaceWindow(const QRect& available, const QSize& size) {
    return {Place(available.left(), available.width(), size.width()),
            Place(available.top(), available.height(), size.height())};
}

} // namespace rollopack::ui
