// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

namespace pictures {

// Runs the picture's Draw on an enlarged black canvas, in the picture's own units thanks to the
// painter's scale, and returns the reduced result as RGB888 without alpha.
QImage Render(const Picture& picture) {
    constexpr int Oversample = 2;
    QImage canvas(picture.Width * Oversample, picture.Height * Oversample,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        // The block ends the painter before the canvas is read.
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.scale(Oversample, Oversample);
        picture.Draw(p, QSizeF(picture.Width, picture.Height));
    }
    return canvas
        .scaled(picture.Width, picture.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
