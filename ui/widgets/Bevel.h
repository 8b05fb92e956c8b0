// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace rollopack::ui {

enum class BevelStyle { None, Raised, Lowered };

// Draws a bevel of the given width just inside r, shaded from the face colour:
// raised is light at the top left and dark at the bottom right, lowered the reverse.
void DrawBevel(QPainter& p, const QRect& r, const QColor& face, int width, BevelStyle style);

} // namespace rollopack::ui
