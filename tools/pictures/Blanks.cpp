// SPDX-License-Identifier: GPL-3.0-or-later
#include "MachineParts.h"
#include "Pictures.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {

// Paints two pictures of emptiness: a bare tray on a plain ground, and a free spot on the floor
// inside hazard tape. Both place their shapes as fractions of the given size, so the layout
// follows any picture, while pen widths and the font size are fixed numbers. Each call paints over
// the ones before it, so the order runs from back to front.
void DrawNoJob(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QRadialGradient back(QPointF(w * 0.45, h * 0.4), w * 0.8);
    back.setColorAt(0, QColor(0xe4, 0xe2, 0xdd));
    back.setColorAt(1, QColor(0xb4, 0xb1, 0xaa));
    p.fillRect(QRectF(0, 0, w, h), back);
    // An empty tray seen from above at a slant.
    SoftShadow(p, QRectF(w * 0.1, h * 0.62, w * 0.84, h * 0.22), 70);
    const QPainterPath rim = Poly({QPointF(w * 0.2, h * 0.3), QPointF(w * 0.86, h * 0.3),
                                   QPointF(w * 0.94, h * 0.72), QPointF(w * 0.1, h * 0.72)});
    Solid(p, rim, QColor(0xa7, 0xa9, 0xab), 1.1);
    const QPainterPath floor = Poly({QPointF(w * 0.28, h * 0.37), QPointF(w * 0.79, h * 0.37),
                                     QPointF(w * 0.84, h * 0.64), QPointF(w * 0.2, h * 0.64)});
    QLinearGradient inside(0, h * 0.37, 0, h * 0.64);
    inside.setColorAt(0, QColor(0x78, 0x7b, 0x7f));
    inside.setColorAt(1, QColor(0x9c, 0x9f, 0xa2));
    p.fillPath(floor, inside);
    p.strokePath(floor, QPen(QColor(0x5c, 0x5f, 0x63), 0.7));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.drawLine(QPointF(w * 0.21, h * 0.31), QPointF(w * 0.85, h * 0.31));
}

void DrawEmptyPlace(QPainter& p, QSizeF size) {
    Backdrop(p, size);
    const double w = size.width(), h = size.height();
    // A free place on the floor, fenced by hazard tape in perspective.
    const QPointF nearLeft(w * 0.12, h * 0.94), nearRight(w * 0.88, h * 0.94);
    const QPointF farLeft(w * 0.24, h * 0.7), farRight(w * 0.76, h * 0.7);
    // The corners go round the outline, so the far pair runs right to left; the other way round
    // the sides would cross.
    HazardTape(p, {nearLeft, nearRight, farRight, farLeft}, 4.0);
    // The words keep to 0.72 to 0.92 of the height, between the tape's far edge at 0.7 and its
    // near edge at 0.94.
    OutlinedText(p, QRectF(0, h * 0.72, w, h * 0.2), "FREE PLACE", Font(10.5, true),
                 WithAlpha(palette::Yellow, 210), WithAlpha(palette::Ink, 120), 1.0);
}

} // namespace pictures
