// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Bevel.h"

#include "ui/widgets/Shade.h"

#include <QPainter>

namespace rollopack::ui {

// Draws the bevel as nested one-pixel rings from the edge of r inward, over what is already
// painted; a width of 0 or less draws nothing.
void DrawBevel(QPainter& p, const QRect& r, const QColor& face, int width, BevelStyle style) {
    if (style == BevelStyle::None)
        return;
    const bool raised = style == BevelStyle::Raised;
    const QColor topLeft = raised ? Lighter(face) : Darker(face);
    const QColor bottomRight = raised ? Darker(face) : Lighter(face);
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        // An r 5 pixels wide has rings 5, 3 and 1 wide; the next would be -1, so a larger width
        // stops here.
        if (e.width() <= 0 || e.height() <= 0)
            break;
        p.fillRect(e.left(), e.top(), e.width(), 1, topLeft);
        p.fillRect(e.left(), e.top(), 1, e.height(), topLeft);
        p.fillRect(e.left(), e.bottom(), e.width(), 1, bottomRight);
        p.fillRect(e.right(), e.top(), 1, e.height(), bottomRight);
    }
}

} // namespace rollopack::ui
