// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "Props.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace pictures {

namespace {

// Paints two advertising scenes: a newspaper and a magazine on a desk, and a television and a
// radio in a living room. Each public function paints its background to the given size, then the
// objects from back to front, then a vignette that darkens the edges of everything below it. The
// objects stand at fixed coordinates, so another size changes the background and vignette but
// neither moves nor scales them. Tilted objects are drawn in their own coordinates between save
// and restore, which keeps the tilt from the next object.
const QColor Paper(0xf4, 0xee, 0xdc);
const QColor Print(0x3a, 0x34, 0x2c);
const QColor Maroon(0x71, 0x22, 0x00);

void Desk(QPainter& p, double w, double h) {
    QLinearGradient wood(0, 0, w, h);
    wood.setColorAt(0, QColor(0x9a, 0x5e, 0x2c));
    wood.setColorAt(1, QColor(0x5a, 0x32, 0x16));
    p.fillRect(QRectF(0, 0, w, h), wood);
    p.setPen(QPen(QColor(0x4a, 0x28, 0x10, 90), 1));
    // One grain line every 11 units, each a shallow wave that ends 2 units lower than it began.
    for (double y = 6; y < h; y += 11) {
        QPainterPath grain;
        grain.moveTo(0, y);
        grain.cubicTo(w * 0.3, y + 4, w * 0.6, y - 4, w, y + 2);
        p.drawPath(grain);
    }
}

// Grey lines standing for the columns of small print.
void Columns(QPainter& p, const QRectF& area, int columns) {
    // The gaps are taken off before the width is shared: an area 98 wide with two columns gives
    // (98 - 8) / 2 = 45 each, and the second starts 53 to the right of the first.
    const double gap = 8, cw = (area.width() - gap * (columns - 1)) / columns;
    p.setPen(QPen(WithAlpha(Print, 150), 1.6));
    for (int c = 0; c < columns; ++c) {
        const double x = area.left() + c * (cw + gap);
        for (double y = area.top() + 2; y < area.bottom(); y += 5) {
            // Every seventh line of a column is cut by 40 percent, like the end of a paragraph.
            // The c * 3 moves the cut between columns: from y = 114, the first column has it at
            // 119 and the second at 144.
            const double shorten = (static_cast<int>(y + c * 3) % 7 == 0) ? cw * 0.4 : 0;
            p.drawLine(QPointF(x, y), QPointF(x + cw - shorten, y));
        }
    }
}

void Magazine(QPainter& p) {
    p.save();
    // Moving before turning makes the cover's top left corner both the origin and the pivot;
    // positive angles turn clockwise.
    p.translate(250, 96);
    p.rotate(14);
    SoftShadow(p, QRectF(-10, 170, 160, 30), 120);
    const QRectF cover(0, 0, 150, 196);
    Solid(p, Box(cover.x(), cover.y(), cover.width(), cover.height(), 2), QColor(0xd8, 0x3a, 0x2a),
          1.6);
    Text(p, QRectF(0, 6, 150, 30), "PACK", Font(30, true), palette::White);
    Text(p, QRectF(0, 34, 150, 14), "THE MAGAZINE OF GOOD WRAPPING", Font(7, true),
         palette::Yellow);
    Solid(p, Box(14, 56, 122, 100, 2), QColor(0xf6, 0xe6, 0xc0), 1.0, Light::Flat);
    Parcel(p, QRectF(40, 88, 56, 52), 18, palette::Cardboard, 1.2);
    Text(p, QRectF(8, 160, 134, 30), "SHRINK IT!\nfast & cheap", Font(12, true), palette::White);
    p.restore();
}

void Newspaper(QPainter& p) {
    p.save();
    p.translate(34, 60);
    p.rotate(-7);
    // Painted before the page, and 16 units past its lower edge at 250, so only a rim of shadow
    // shows.
    SoftShadow(p, QRectF(-8, 230, 260, 36), 140);
    const QRectF page(0, 0, 240, 250);
    Solid(p, Box(page.x(), page.y(), page.width(), page.height()), Paper, 1.6, Light::TopLeft);
    // Masthead, headline, a photo of a wrapped parcel and the columns.
    Text(p, QRectF(0, 6, 240, 30), "The Daily Packer", Font(24, true), Print);
    p.setPen(QPen(Print, 1.4));
    p.drawLine(QPointF(10, 38), QPointF(230, 38));
    p.drawLine(QPointF(10, 41), QPointF(230, 41));
    Text(p, QRectF(10, 42, 220, 10), "No. 1   -   WEDNESDAY   -   25 CENTS", Font(7, false), Print);
    p.drawLine(QPointF(10, 53), QPointF(230, 53));
    Text(p, QRectF(6, 56, 228, 48), "ROLLOPACK\nWRAPS IT ALL!", Font(20, true), Maroon);
    const QRectF photo(12, 110, 110, 84);
    Solid(p, Box(photo.x(), photo.y(), photo.width(), photo.height()), QColor(0xc8, 0xc0, 0xac),
          1.0, Light::Flat);
    // Nothing clips the parcel to the photo, so its numbers have to fit: with a depth of 16 it
    // spans 36 to 106 across and about 128 to 184 down, inside 12 to 122 and 110 to 194.
    Parcel(p, QRectF(36, 138, 54, 46), 16, QColor(0xa8, 0x90, 0x70), 1.0);
    Text(p, QRectF(12, 196, 110, 10), "Best packer in town", Font(7, false), Print);
    Columns(p, QRectF(130, 112, 98, 128), 2);
    Columns(p, QRectF(12, 210, 110, 30), 2);
    p.restore();
}

} // namespace

void DrawNewspaper(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    Desk(p, w, h);
    // The magazine comes first because the newspaper overlaps its left side.
    Magazine(p);
    Newspaper(p);
    // A pencil across the corner.
    p.save();
    // The pencil is laid out along the x axis, rubber at -68 and tip at 64, and then turned so
    // that the tip points up to the right.
    p.translate(300, 300);
    p.rotate(-30);
    Solid(p, Box(-60, -4, 110, 8, 1), palette::Yellow, 1.2, Light::Down);
    Solid(p, Poly({QPointF(50, -4), QPointF(64, 0), QPointF(50, 4)}), QColor(0xe8, 0xc8, 0x98), 1.0,
          Light::Flat);
    Solid(p, Box(-68, -4, 8, 8, 1), QColor(0xe8, 0x80, 0x90), 1.0, Light::Flat);
    p.restore();
    QRadialGradient vignette(QPointF(w / 2, h / 2), w * 0.7);
    // Clear up to 0.6 of the radius: at a width of 400 the radius is 280 and the darkening starts
    // 168 from the centre.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

namespace {

void Television(QPainter& p) {
    // A wooden set on legs, showing the advertisement.
    SoftShadow(p, QRectF(20, 300, 240, 30), 140);
    // The test against 100 tells left from right, so that the feet splay outwards: the left foot
    // spans 48 to 54 and the right one 218 to 224. The cabinet is painted afterwards, down to 274,
    // and hides the leg tops at 270.
    for (double x : {60.0, 210.0})
        Solid(p,
              Poly({QPointF(x - 4, 270), QPointF(x + 4, 270), QPointF(x + (x < 100 ? -6 : 14), 316),
                    QPointF(x + (x < 100 ? -12 : 8), 316)}),
              palette::DarkWood, 1.2, Light::Across);
    Solid(p, Box(24, 90, 236, 184, 12), QColor(0x8a, 0x52, 0x28), 2);
    const QRectF screen(40, 106, 160, 124);
    QRadialGradient glow(screen.center(), screen.width() * 0.7);
    glow.setColorAt(0, QColor(0x5a, 0xa8, 0xe0));
    glow.setColorAt(1, QColor(0x1a, 0x3a, 0x68));
    Solid(p, Box(screen.x() - 4, screen.y() - 4, screen.width() + 8, screen.height() + 8, 14),
          QColor(0x2a, 0x26, 0x22), 1.6, Light::Flat);
    p.save();
    QPainterPath glass;
    glass.addRoundedRect(screen, 12, 12);
    // Keeps the advertisement, scan lines and glare inside the rounded glass until the restore;
    // the knobs and speaker need the clip gone.
    p.setClipPath(glass);
    p.fillRect(screen, glow);
    OutlinedText(p, QRectF(screen.x(), screen.y() + 6, screen.width(), 30), "ROLLOPACK",
                 Font(22, true), palette::Yellow, Maroon, 2.4);
    Parcel(p, QRectF(80, 152, 60, 50), 20, palette::Cardboard, 1.2);
    Text(p, QRectF(screen.x(), screen.bottom() - 22, screen.width(), 18), "we wrap everything!",
         Font(12, true), palette::White);
    // Scan lines and a glare give the old tube its look.
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    for (double y = screen.top(); y < screen.bottom(); y += 3)
        p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    p.fillPath(Oval(80, 124, 46, 16), QColor(255, 255, 255, 40));
    p.restore();
    // Knobs and a speaker beside the screen.
    for (double y : {124.0, 160.0})
        Solid(p, Oval(230, y, 12, 12), QColor(0xe8, 0xdc, 0xc0), 1.4, Light::Round);
    p.setPen(QPen(QColor(0x4a, 0x28, 0x10), 2));
    for (double y = 190; y < 256; y += 7)
        p.drawLine(QPointF(214, y), QPointF(246, y));
    // Rabbit-ear aerial.
    p.setPen(QPen(palette::DarkSteel, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(142, 90), QPointF(102, 22));
    p.drawLine(QPointF(142, 90), QPointF(186, 26));
    // The base goes last to cover the point where both rods meet.
    Solid(p, Oval(142, 90, 16, 8), QColor(0x3a, 0x3a, 0x40), 1.2, Light::Round);
}

void Radio(QPainter& p) {
    SoftShadow(p, QRectF(230, 316, 170, 24), 140);
    const QRectF body(248, 214, 140, 110);
    // Sound coming out of it.
    p.setPen(QPen(QColor(0xff, 0xe0, 0x80, 180), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double r = 18 + i * 16;
        // Qt counts arc angles in sixteenths of a degree. Each arc runs from 40 to 140 degrees,
        // centred on straight up, with radii of 34, 50 and 66.
        p.drawArc(QRectF(body.center().x() - r, body.top() - 30 - r, 2 * r, 2 * r), 40 * 16,
                  100 * 16);
    }
    Solid(p, Box(body.x(), body.y(), body.width(), body.height(), 16), QColor(0x4a, 0x7a, 0x6a), 2);
    // The grille, the tuning scale and two knobs.
    const QRectF grille(body.left() + 12, body.top() + 14, 70, 82);
    Solid(p, Box(grille.x(), grille.y(), grille.width(), grille.height(), 10),
          QColor(0xe8, 0xd8, 0xb0), 1.4, Light::Flat);
    p.setPen(QPen(QColor(0xa8, 0x8a, 0x58), 2));
    for (double y = grille.top() + 8; y < grille.bottom() - 4; y += 7)
        p.drawLine(QPointF(grille.left() + 6, y), QPointF(grille.right() - 6, y));
    const QRectF scale(body.left() + 90, body.top() + 16, 40, 36);
    Solid(p, Box(scale.x(), scale.y(), scale.width(), scale.height(), 4), QColor(0xff, 0xe8, 0xa8),
          1.2, Light::TopLeft);
    p.setPen(QPen(Print, 0.8));
    // Seven tuning marks, 5 units apart; the red needle at 22 falls between the marks at 20 and
    // 25.
    for (double x = scale.left() + 5; x < scale.right() - 3; x += 5)
        p.drawLine(QPointF(x, scale.bottom() - 6), QPointF(x, scale.bottom() - 12));
    p.setPen(QPen(palette::Red, 1.6));
    p.drawLine(QPointF(scale.left() + 22, scale.top() + 4),
               QPointF(scale.left() + 22, scale.bottom() - 4));
    // The knobs have a radius of 9 and centres 22 apart, which leaves 4 units between them.
    for (double x : {body.left() + 100.0, body.left() + 122.0})
        Solid(p, Oval(x, body.top() + 78, 9, 9), QColor(0xe8, 0xdc, 0xc0), 1.4, Light::Round);
    p.setPen(QPen(palette::DarkSteel, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.right() - 16, body.top() + 2),
               QPointF(body.right() + 6, body.top() - 78));
    Solid(p, Oval(body.right() + 6, body.top() - 78, 3, 3), palette::DarkSteel, 1, Light::Round);
}

} // namespace

void DrawRadioAndTv(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    // A living room wall with a sideboard.
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(0xe8, 0xc8, 0x8a));
    wall.setColorAt(1, QColor(0xb8, 0x88, 0x48));
    p.fillRect(QRectF(0, 0, w, h), wall);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x6a), 8));
    for (double x = 20; x < w; x += 40)
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    // The sideboard starts at 312, so h must be greater than that. The television's feet end at
    // 316 and the radio at 324, a little below the edge, so both appear to stand on it.
    p.fillRect(QRectF(0, 312, w, h - 312), QColor(0x6a, 0x3e, 0x1e));
    p.fillRect(QRectF(0, 312, w, 5), QColor(0x8a, 0x52, 0x28));
    Television(p);
    Radio(p);
    QRadialGradient vignette(QPointF(w / 2, h / 2), w * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace pictures
