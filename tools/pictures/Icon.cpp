// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

#include "Props.h"
#include "Style.h"

namespace pictures {

// Drawn on a 64 x 64 grid; the painter scales it to the asked size.
void DrawIcon(QPainter& p, QSizeF size) {
    p.save();
    p.scale(size.width() / 64.0, size.height() / 64.0);
    // Small icons lose the fine ink lines, so the outline grows as they shrink.
    const double ink = size.width() < 32 ? 2.4 : 1.4;
    Solid(p, Box(3, 3, 58, 58, 12), palette::Amber, ink);
    FoilRollLying(p, QRectF(10, 9, 44, 16), ink);
    const QRectF front(11, 30, 34, 24);
    Parcel(p, front, 9, palette::Cardboard, ink);
    ShrinkFilm(p, Box(front.x() - 1, front.y() - 10, front.width() + 11, front.height() + 11, 3),
               size.width() / 64.0);
    p.restore();
}

QImage RenderIcon(int size) {
    constexpr int Oversample = 4;
    QImage canvas(size * Oversample, size * Oversample, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(Oversample, Oversample);
        DrawIcon(p, QSizeF(size, size));
    }
    return canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pictures
