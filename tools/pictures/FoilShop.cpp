// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "Props.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace pictures {

namespace {

// Tints of the foils on the shelves: clear, blue, amber, green.
const std::array<QColor, 4> Tints = {palette::Foil, QColor(0xb8, 0xd8, 0xf0),
                                     QColor(0xf0, 0xd8, 0xa8), QColor(0xcc, 0xe8, 0xc8)};

// Stacks rolls in rows that lose one roll each, so 3 rows draw 3 + 2 + 1 = 6. The given point is
// the lower left corner of the whole stack, not a roll's centre. Each row starts one radius
// further right and rises 1.72 radii, a touch less than the 1.732 of circles that just touch, so
// no gap shows between rows.
void RollPyramid(QPainter& p, QPointF bottomLeft, double radius, double depth, double ink, int rows,
                 int tintOffset = 0) {
    int n = tintOffset;
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        for (int i = 0; i < count; ++i) {
            const QPointF c(bottomLeft.x() + radius * (1 + row + 2 * i),
                            bottomLeft.y() - radius * (1 + row * 1.72));
            // The tint counter runs on from row to row, so neighbours differ in colour. It must
            // start at zero or above, since a negative remainder would become a huge index in the
            // cast.
            FoilRollEndOn(p, c, radius, depth, ink, Tints[static_cast<std::size_t>(n++ % 4)]);
        }
    }
}

void PriceTag(QPainter& p, QPointF at, const QString& text) {
    const QRectF tag(at.x(), at.y(), 34, 13);
    Solid(p, Box(tag.x(), tag.y(), tag.width(), tag.height(), 2), palette::Yellow, 0.8,
          Light::Flat);
    Text(p, tag, text, Font(9, true), QColor(0x71, 0x22, 0x00));
}

// A tall wooden shelf unit full of rolls lying end on, a price tag under each row.
void Shelves(QPainter& p, const QRectF& unit, int firstFoil) {
    const QColor wood(0x8a, 0x52, 0x28);
    Solid(p, Box(unit.x(), unit.y(), unit.width(), unit.height()), Darker(wood, 0.45), 1.4,
          Light::Flat);
    const int rows = 4;
    // A unit 330 high gives shelves of 82.5. The board takes the lowest 10 of each, so with the
    // top at 70 the first row of rolls stands at 142.5.
    const double shelfHeight = unit.height() / rows;
    const char* names[] = {"F200", "F300", "F400", "F500", "F600", "F800", "F1000", "F1200"};
    for (int row = 0; row < rows; ++row) {
        const double floor = unit.top() + shelfHeight * (row + 1) - 10;
        // The radius grows with the foil's place in the name list: 14 for the first, 25.2 for the
        // eighth.
        const double radius = 14 + (firstFoil + row) * 1.6;
        p.save();
        // The loop below tests against the outer edge of the unit, so the last roll can run under
        // the right post. In the left unit's first row it is centred at 288 and reaches 302, while
        // the post begins at 296. The clip cuts it there, and the restore lifts the clip before
        // the full-width board is drawn.
        p.setClipRect(QRectF(unit.left() + 8, unit.top(), unit.width() - 16, unit.height()));
        for (double x = unit.left() + 12 + radius; x < unit.right() - radius; x += radius * 2 + 2)
            FoilRollEndOn(p, QPointF(x, floor - radius), radius, radius * 0.4, 1.0,
                          Tints[static_cast<std::size_t>((row + firstFoil) % 4)]);
        p.restore();
        Solid(p, Box(unit.left(), floor, unit.width(), 10), wood, 1.2, Light::Down);
        // The tag is 34 wide, so 17 to the left of the middle centres it. The remainder keeps the
        // index inside the eight names.
        PriceTag(p, QPointF(unit.center().x() - 17, floor + 0.5), names[(firstFoil + row) % 8]);
    }
    // Posts and top board come after the rows, because they cover the ends of the shelf boards.
    Solid(p, Box(unit.left(), unit.top(), 8, unit.height()), wood, 1.2, Light::Across);
    Solid(p, Box(unit.right() - 8, unit.top(), 8, unit.height()), wood, 1.2, Light::Across);
    Solid(p, Box(unit.left() - 4, unit.top() - 8, unit.width() + 8, 10), wood, 1.2, Light::Down);
}

void Lamp(QPainter& p, QPointF at, double reach) {
    // The glow is centred half the reach below the lamp, but the filled rectangle starts at the
    // lamp itself, so nothing above it is lit. With a reach of 200 the light has faded out 300
    // below, well inside the 400 that is filled.
    QRadialGradient pool(at + QPointF(0, reach * 0.5), reach);
    pool.setColorAt(0, QColor(0xff, 0xd8, 0x90, 90));
    pool.setColorAt(1, QColor(0xff, 0xd8, 0x90, 0));
    p.fillRect(QRectF(at.x() - reach, at.y(), 2 * reach, 2 * reach), pool);
    p.setPen(QPen(QColor(0x20, 0x14, 0x0c), 1.2));
    // The cord hangs from the top edge of the canvas, whatever height the lamp has.
    p.drawLine(QPointF(at.x(), 0), at);
    Solid(p,
          Poly({at + QPointF(-14, 14), at + QPointF(-5, 0), at + QPointF(5, 0),
                at + QPointF(14, 14)}),
          QColor(0x3a, 0x5a, 0x4a), 1.0, Light::TopLeft);
    Solid(p, Oval(at.x(), at.y() + 14, 8, 3), QColor(0xff, 0xf0, 0xc0), 0, Light::Flat);
}

} // namespace

void DrawFoilRolls(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QRadialGradient back(QPointF(w * 0.45, h * 0.4), w * 0.8);
    back.setColorAt(0, QColor(0xff, 0xf8, 0xea));
    back.setColorAt(1, QColor(0xe0, 0xc4, 0x94));
    p.fillRect(QRectF(0, 0, w, h), back);
    SoftShadow(p, QRectF(w * 0.06, h * 0.86, w * 0.9, h * 0.12), 110);
    // Three rows stand 2 + 2 x 1.72 = 5.44 radii high, about 0.86 of the height, so the stack fits
    // between 0.09 and 0.95 of it. Changing the row count means changing this factor too.
    const double r = h * 0.158;
    RollPyramid(p, QPointF(w * 0.5 - 3.2 * r, h * 0.95), r, r * 0.45, 1.2, 3);
}

// Paints from back to front, each piece covering the ones before it. Fractions of the canvas are
// mixed with fixed sizes: the two shelf units end 304 from either side, so they only stay apart on
// a canvas wider than 608.
void DrawFoilShop(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    // Panelled back wall and a plank floor.
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0, QColor(0x4a, 0x28, 0x14));
    wall.setColorAt(1, QColor(0x7a, 0x46, 0x22));
    p.fillRect(QRectF(0, 0, w, h), wall);
    p.setPen(QPen(QColor(0x3a, 0x1e, 0x0e), 1.2));
    for (double x = 0; x < w; x += 36)
        p.drawLine(QPointF(x, 0), QPointF(x, h * 0.82));
    QLinearGradient floor(0, h * 0.82, 0, h);
    floor.setColorAt(0, QColor(0x8a, 0x58, 0x30));
    floor.setColorAt(1, QColor(0x5a, 0x34, 0x18));
    p.fillRect(QRectF(0, h * 0.82, w, h * 0.18), floor);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x12), 1));
    for (double y = h * 0.82; y < h; y += 14)
        p.drawLine(QPointF(0, y), QPointF(w, y));

    // The lamps come before the shelves and the sign, so their glow falls on the wall and those
    // pieces cover it.
    Lamp(p, QPointF(w * 0.5, 40), 200);
    Lamp(p, QPointF(w * 0.16, 24), 160);
    Lamp(p, QPointF(w * 0.84, 24), 160);

    // Starting at foil 0 here and at foil 4 on the right, the two units together show all eight
    // names once.
    Shelves(p, QRectF(22, 70, 282, 330), 0);
    Shelves(p, QRectF(w - 304, 70, 282, 330), 4);
    // The shop sign over the middle.
    const QRectF sign(w * 0.5 - 130, 50, 260, 54);
    Solid(p, Box(sign.x(), sign.y(), sign.width(), sign.height(), 6), QColor(0x71, 0x22, 0x00), 2,
          Light::Down);
    p.setPen(QPen(palette::Yellow, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sign.adjusted(5, 5, -5, -5), 4, 4);
    OutlinedText(p, sign, "FOIL  &  WRAP ROLLS", Font(24, true), palette::Yellow,
                 QColor(0x30, 0x08, 0x00), 2.4);

    // A counter in the middle, with rolls waiting on it.
    const QRectF counter(w * 0.5 - 200, h * 0.7, 400, h * 0.3);
    SolidBox(p, counter, 18, QColor(0xa8, 0x6b, 0x35), 1.6);
    for (double x = counter.left() + 20; x < counter.right(); x += 60)
        Solid(p, Box(x, counter.top() + 14, 40, counter.height() - 28, 3), QColor(0x9a, 0x5e, 0x2c),
              1.0, Light::TopLeft);
    // The till at the end of the counter.
    SolidBox(p, QRectF(counter.right() - 86, counter.top() - 34, 60, 34), 14,
             QColor(0x3a, 0x3e, 0x46), 1.2);
    Solid(p, Box(counter.right() - 80, counter.top() - 28, 30, 12, 2), QColor(0x30, 0x50, 0x40),
          1.0, Light::Flat);
    Text(p, QRectF(counter.right() - 80, counter.top() - 28, 30, 12), "15.00", Font(8, true),
         QColor(0x80, 0xf0, 0x90));
    // Stacks of rolls on the floor by the shelves and parcels ready to go.
    SoftShadow(p, QRectF(8, h - 40, 150, 30), 120);
    RollPyramid(p, QPointF(14, h - 14), 22, 10, 1.4, 2, 1);
    SoftShadow(p, QRectF(w - 170, h - 44, 170, 34), 120);
    Parcel(p, QRectF(w - 150, h - 76, 70, 60), 22, palette::Cardboard, 1.4);
    // This parcel's front ends at h - 76, just where the front of the one below begins, so it
    // stands on top of it. Move both together.
    Parcel(p, QRectF(w - 132, h - 118, 48, 42), 16, QColor(0xd0, 0x70, 0x40), 1.2);

    // Dim the corners a little so the middle carries the light.
    QRadialGradient vignette(QPointF(w / 2, h / 2), w * 0.7);
    // Nothing is darkened within half the gradient's radius, that is 0.35 of the width from the
    // middle. It is drawn last so that it dims the whole scene.
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace pictures
