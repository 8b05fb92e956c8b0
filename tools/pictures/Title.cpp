// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "Props.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {

namespace {

// Paints the title scene from back to front. DrawTitle calls the helpers for the brick wall, the
// shelves, the lamps and the bench, sets rolls and parcels on the bench, and finally lays dark
// translucent gradients over it all. Each step paints over the earlier ones, so the order of calls
// decides what hides what. The wall, bench and gradients stretch with the given size, while the
// bench height and most of the props keep fixed positions.
void BrickWall(QPainter& p, double w, double h) {
    p.fillRect(QRectF(0, 0, w, h), QColor(0x24, 0x10, 0x08));
    const double brickW = 44, brickH = 18;
    for (int row = 0; row * brickH < h; ++row) {
        // Odd rows start half a brick, 22 units, further left, which staggers the joints and still
        // covers the left edge.
        const double shift = row % 2 ? brickW / 2 : 0;
        for (double x = -shift; x < w; x += brickW) {
            // A repeatable variation in place of a random one: row 0 at x = 44 gives 4, the
            // lightest shade. The smallest sum is 0, because a negative x occurs only in odd rows,
            // where the row adds at least 7 and x takes away 2.
            const int hue = (row * 7 + static_cast<int>(x) / 11) % 5;
            const QColor brick(0x4a + hue * 4, 0x22 + hue * 2, 0x12 + hue);
            // An inset of 1.5 on each side leaves joints 3 wide, where the dark ground shows
            // through.
            p.fillRect(QRectF(x + 1.5, row * brickH + 1.5, brickW - 3, brickH - 3), brick);
        }
    }
}

// A lamp hanging from the ceiling and the warm light it throws below.
void Lamp(QPainter& p, QPointF at, double reach) {
    QRadialGradient light(at + QPointF(0, reach * 0.55), reach);
    light.setColorAt(0, QColor(0xff, 0xc8, 0x70, 110));
    light.setColorAt(0.5, QColor(0xff, 0xa8, 0x50, 45));
    light.setColorAt(1, QColor(0xff, 0xa8, 0x50, 0));
    // This square just encloses the light's circle: it begins 0.45 * reach above the lamp and is 2
    // * reach high, so its middle lies at 0.55 * reach, the gradient's centre.
    p.fillRect(QRectF(at.x() - reach, at.y() - reach * 0.45, 2 * reach, 2 * reach), light);
    p.setPen(QPen(QColor(0x10, 0x08, 0x04), 2));
    p.drawLine(QPointF(at.x(), 0), at);
    Solid(p,
          Poly({at + QPointF(-30, 26), at + QPointF(-9, 0), at + QPointF(9, 0),
                at + QPointF(30, 26)}),
          QColor(0x2e, 0x4a, 0x3c), 1.6, Light::TopLeft);
    Solid(p, Oval(at.x(), at.y() + 26, 18, 5), QColor(0xff, 0xf0, 0xc8), 0, Light::Flat);
}

void Bench(QPainter& p, double w, double h, double top) {
    const QColor wood(0x8a, 0x52, 0x28);
    for (double x : {40.0, w - 60})
        Solid(p, Box(x, top + 30, 20, h - top - 30), Darker(wood, 0.35), 1.6, Light::Across);
    Solid(p, Box(0, top, w, 14), wood, 1.6, Light::Down);
    Solid(p, Box(0, top + 14, w, 20), Darker(wood, 0.25), 1.6, Light::Flat);
    p.setPen(QPen(Darker(wood, 0.4), 1));
    for (double x = 90; x < w; x += 160)
        p.drawLine(QPointF(x, top), QPointF(x + 10, top + 14));
}

void ShelfOfRolls(QPainter& p, double left, double right, double y) {
    Solid(p, Box(left, y, right - left, 10), QColor(0x6a, 0x3e, 0x1e), 1.4, Light::Down);
    const QColor tints[] = {palette::Foil, QColor(0xb8, 0xd8, 0xf0), QColor(0xf0, 0xd8, 0xa8)};
    int n = 0;
    // Between 6 and 150 this gives rolls at x = 30, 70 and 110, with sizes 56, 64 and 72 and one
    // tint each.
    for (double x = left + 24; x < right - 16; x += 40, ++n)
        FoilRollStanding(p, QPointF(x, y + 2), 56 + (n % 3) * 8, 17, 1.4, tints[n % 3]);
}

} // namespace

void DrawTitle(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    // The height of the bench top, from which everything standing on it is measured.
    const double bench = 468;
    BrickWall(p, w, h);
    ShelfOfRolls(p, 6, 150, 300);
    ShelfOfRolls(p, w - 150, w - 6, 300);
    Lamp(p, QPointF(220, 170), 300);
    Lamp(p, QPointF(w - 220, 170), 300);
    Bench(p, w, h, bench);
    // The space under the bench lies in its shadow.
    QLinearGradient under(0, bench + 34, 0, h);
    under.setColorAt(0, QColor(0x0c, 0x04, 0x02, 200));
    under.setColorAt(1, QColor(0x0c, 0x04, 0x02, 150));
    p.fillRect(QRectF(0, bench + 34, w, h - bench - 34), under);

    // On the bench: a pile of foil rolls at the left, wrapped parcels at the right.
    SoftShadow(p, QRectF(10, bench - 16, 290, 32), 150);
    const double r = 36;
    const QColor tints[] = {palette::Foil, QColor(0xb8, 0xd8, 0xf0), QColor(0xf0, 0xd8, 0xa8),
                            QColor(0xcc, 0xe8, 0xc8)};
    int n = 0;
    // Stacks three, two and one rolls. With r = 36 the bottom row has x = 70, 142 and 214 and the
    // next 106 and 178, each over a gap. The row step of 1.72 r is close to the square root of 3,
    // at which stacked circles touch.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
            FoilRollEndOn(p, QPointF(34 + r * (1 + row + 2 * i), bench + 2 - r * (1 + row * 1.72)),
                          r, r * 0.45, 1.6, tints[n++ % 4]);
    SoftShadow(p, QRectF(600, bench - 16, 300, 32), 150);
    Parcel(p, QRectF(624, bench - 96, 120, 96), 34, palette::Cardboard, 1.8);
    Parcel(p, QRectF(770, bench - 70, 90, 70), 26, QColor(0xc8, 0x60, 0x38), 1.6);
    // Its lower edge is at bench - 96, the top of the first parcel; the next one ends at bench -
    // 70, on top of the second. Both must therefore be drawn after the parcels they rest on.
    Parcel(p, QRectF(646, bench - 162, 84, 66), 26, QColor(0x5a, 0x8a, 0xb8), 1.6);
    Parcel(p, QRectF(788, bench - 120, 56, 50), 20, QColor(0x6a, 0x9a, 0x50), 1.4);

    // Darken the top for the title and the middle behind the menu.
    QLinearGradient top(0, 0, 0, bench);
    top.setColorAt(0, QColor(0x0c, 0x04, 0x02, 220));
    top.setColorAt(0.45, QColor(0x0c, 0x04, 0x02, 150));
    top.setColorAt(0.8, QColor(0x0c, 0x04, 0x02, 40));
    // Fades to nothing exactly at the bench top, where the rectangle ends, so no edge shows.
    top.setColorAt(1, QColor(0x0c, 0x04, 0x02, 0));
    p.fillRect(QRectF(0, 0, w, bench), top);
    QLinearGradient middle(0, 0, w, 0);
    // Beyond the outer stops the gradient stays transparent, so the outer quarters at both sides
    // keep their brightness.
    middle.setColorAt(0.25, QColor(0x0c, 0x04, 0x02, 0));
    middle.setColorAt(0.5, QColor(0x0c, 0x04, 0x02, 120));
    middle.setColorAt(0.75, QColor(0x0c, 0x04, 0x02, 0));
    p.fillRect(QRectF(0, 0, w, h), middle);
    // On a picture 1000 wide the radius is 620 and the darkening starts at 60% of it, 372 from the
    // centre.
    QRadialGradient vignette(QPointF(w / 2, h / 2), w * 0.62);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace pictures
