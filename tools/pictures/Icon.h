// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

namespace pictures {

// The game's icon: a shrink-wrapped parcel in front of a foil roll on an amber tile.
void DrawIcon(QPainter& p, QSizeF size);
// The icon at size x size pixels, with a transparent surround.
QImage RenderIcon(int size);

} // namespace pictures
