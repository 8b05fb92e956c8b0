// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSketch.h"

#include <QLinearGradient>

#include <cmath>

namespace pictures {

namespace {

void SoapBar(Sketch& s) {
    // Two bars, one on the other, with a few bubbles.
    s.Part(Box(10, 46, 52, 20, 9), QColor(0x7a, 0xc0, 0xd8), Light::Down);
    s.Part(Box(18, 30, 48, 20, 9), QColor(0xf4, 0xa8, 0xc0), Light::Down);
    s.Detail(Box(24, 34, 36, 12, 6), QColor(0xf8, 0xc4, 0xd4), 0.5);
    s.Label(QRectF(24, 34, 36, 12), "SOAP", 8, QColor(0xc0, 0x50, 0x78));
    s.Label(QRectF(10, 50, 52, 12), "fresh", 7, QColor(0x3a, 0x80, 0x98), false);
    for (const QPointF b : {QPointF(66, 24), QPointF(60, 17), QPointF(70, 15)}) {
        // The height picks the size: the bubble at y 24 gets radius 3.6, and the two at 17 and 15
        // get 2.6.
        const double r = b.y() < 20 ? 2.6 : 3.6;
        s.Part(Oval(b.x(), b.y(), r, r), QColor(0xe8, 0xf6, 0xff, 160), Light::Round);
    }
}

void Candle(Sketch& s) {
    // Three pillar candles of different heights.
    const struct { double cx, top, r; } candles[] = {{24, 26, 10}, {54, 34, 10}, {39, 40, 11}};
    for (const auto& c : candles) {
        // The middle candle stands nearest, so it comes last in the table and its foot is at 68
        // instead of 64. It is recognised by its cx of 39, so moving it means changing this test
        // too.
        s.Cylinder(c.cx, c.top, 68 - (c.cx == 39 ? 0 : 4), c.r, 3.2, QColor(0xc8, 0x30, 0x2a));
        s.Detail(Oval(c.cx, c.top, c.r * 0.75, 2.2), QColor(0xa8, 0x20, 0x1c), 0);
        s.Line(QPointF(c.cx, c.top), QPointF(c.cx + 0.6, c.top - 5), palette::Ink, 0.9);
    }
    // The label fits the front candle, which spans x 28 to 50.
    s.Detail(Box(29, 52, 20, 6, 1), QColor(0xf4, 0xd8, 0x8a), 0.5);
}

void Book(Sketch& s) {
    // A closed hardback: cover, spine and the page edges.
    s.Part(Poly({QPointF(16, 18), QPointF(52, 14), QPointF(64, 20), QPointF(28, 24)}),
           QColor(0xf6, 0xee, 0xd8), Light::Flat);
    s.Part(Poly({QPointF(52, 14), QPointF(64, 20), QPointF(64, 70), QPointF(52, 64)}),
           QColor(0xf6, 0xee, 0xd8), Light::Flat);
    for (double y = 24; y < 68; y += 3)
        s.Line(QPointF(53, y - 8), QPointF(63, y - 3), QColor(0xc0, 0xb0, 0x90), 0.4);
    // Spine and cover share the edge from (28, 24) to (28, 74). Move both polygons together or a
    // gap opens between them.
    s.Part(Poly({QPointF(14, 20), QPointF(28, 24), QPointF(28, 74), QPointF(14, 70)}),
           QColor(0x1f, 0x4a, 0x7a), Light::Flat);
    s.Part(Poly({QPointF(28, 24), QPointF(64, 20), QPointF(64, 70), QPointF(28, 74)}),
           QColor(0x2e, 0x64, 0xa0));
    s.Detail(Poly({QPointF(33, 32), QPointF(59, 29.5), QPointF(59, 40), QPointF(33, 42.5)}),
             QColor(0xf0, 0xc8, 0x50), 0.5);
    // The title is drawn in a turned frame whose origin (46, 36) is the middle of the yellow
    // panel. The panel climbs 2.5 over a width of 26, about 5 degrees, hence the rotation. Without
    // the restore the bands on the spine would be shifted and tilted as well.
    s.p.save();
    s.p.translate(46, 36);
    s.p.rotate(-5);
    s.Label(QRectF(-13, -5, 26, 10), "NOVEL", 6.5, QColor(0x1f, 0x3a, 0x60));
    s.p.restore();
    for (double y : {30.0, 62.0})
        s.Line(QPointF(15, y - 3), QPointF(27, y), QColor(0xf0, 0xc8, 0x50), 1);
}

void PhotoFrame(Sketch& s) {
    s.Part(Poly({QPointF(46, 60), QPointF(58, 70), QPointF(54, 70), QPointF(44, 62)}),
           palette::DarkWood, Light::Flat);
    s.Part(Box(12, 12, 52, 58, 2), QColor(0xb8, 0x7a, 0x3a));
    s.Detail(Box(18, 18, 40, 46), palette::Cream, 0.6);
    // The photo: a mountain by a lake under the sun.
    const QRectF photo(21, 21, 34, 40);
    // The gradient runs straight down the left edge of the photo, so its colour changes with
    // height alone.
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor(0x78, 0xc0, 0xf0));
    sky.setColorAt(1, QColor(0xd8, 0xf0, 0xff));
    s.p.fillRect(photo, sky);
    // No clip is set here, so the outer points repeat the photo's own edges: x 21 and 55, bottom
    // 61. If the photo rectangle changes, these points and the lake must follow.
    s.p.fillPath(Poly({QPointF(21, 50), QPointF(34, 30), QPointF(42, 40), QPointF(46, 35),
                       QPointF(55, 48), QPointF(55, 61), QPointF(21, 61)}),
                 QColor(0x6a, 0x8a, 0x5a));
    s.p.fillPath(Poly({QPointF(31, 34.5), QPointF(34, 30), QPointF(37, 34.5)}), palette::White);
    s.p.fillRect(QRectF(21, 53, 34, 8), QColor(0x3a, 0x80, 0xc0));
    s.p.fillPath(Oval(48, 28, 3.4, 3.4), palette::Yellow);
    s.p.setPen(QPen(palette::Ink, 0.6));
    // Without this, drawRect would fill the frame with whatever brush the painter holds and cover
    // the photo.
    s.p.setBrush(Qt::NoBrush);
    s.p.drawRect(photo);
}

void FlowerPot(Sketch& s) {
    const QColor leaf(0x3f, 0x8a, 0x34);
    // Angle in degrees and length of the leaves; a negative angle leans left. The first entry
    // spells out std::pair so that the list's type can be deduced, and the others convert to it.
    for (const auto& [a, len] :
         {std::pair{-60.0, 22.0}, {-20.0, 26.0}, {20.0, 24.0}, {55.0, 20.0}}) {
        s.p.save();
        // A blade is built pointing straight up from the origin, then turned about its root at
        // (40, 40). With -60 and 22 the tip lands near (21, 29). The restore at the end of the
        // turn keeps the angles from adding up.
        s.p.translate(40, 40);
        s.p.rotate(a);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(-6, -len * 0.5, -3, -len, 0, -len);
        blade.cubicTo(3, -len, 6, -len * 0.5, 0, 0);
        s.Part(blade, leaf, Light::Flat);
        s.Line(QPointF(0, 0), QPointF(0, -len + 2), Lighter(leaf, 0.3), 0.5);
        s.p.restore();
    }
    // A red flower above the leaves.
    s.Line(QPointF(40, 40), QPointF(40, 14), QColor(0x2e, 0x6a, 0x28), 1.4);
    // Five petals at steps of 72 degrees, 5 units from the centre. Neighbouring centres lie about
    // 5.9 apart, less than the petal width of 8, so the petals overlap. The yellow heart goes on
    // afterwards to cover the middle.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        s.Part(Oval(40 + 5 * std::cos(a), 12 + 5 * std::sin(a), 4, 4), palette::Red, Light::Round);
    }
    s.Part(Oval(40, 12, 3, 3), palette::Yellow, Light::Round);
    QPainterPath pot;
    pot.moveTo(22, 44);
    pot.lineTo(58, 44);
    pot.lineTo(53, 72);
    pot.lineTo(27, 72);
    pot.closeSubpath();
    s.Part(pot, QColor(0xc8, 0x6a, 0x3a), Light::Across);
    // The rim comes last: it hides the pot's upper edge at y 44 and the roots of the leaves.
    s.Part(Box(19, 40, 42, 8, 1.5), QColor(0xd8, 0x7a, 0x48), Light::Across);
}

void Vase(Sketch& s) {
    QPainterPath vase;
    vase.moveTo(32, 10);
    vase.lineTo(48, 10);
    // The outline is symmetrical about x 40. The left side repeats these curves backwards with
    // mirrored points, for example 46 here and 34 there, so both sides must be edited together.
    vase.cubicTo(46, 20, 44, 24, 48, 30);
    vase.cubicTo(62, 44, 60, 64, 50, 72);
    vase.lineTo(30, 72);
    vase.cubicTo(20, 64, 18, 44, 32, 30);
    vase.cubicTo(36, 24, 34, 20, 32, 10);
    vase.closeSubpath();
    s.Part(vase, QColor(0x2e, 0x6a, 0xb0), Light::Across);
    s.Part(Oval(40, 10, 9, 2.6), QColor(0x3a, 0x7a, 0xc0), Light::Flat);
    s.Detail(Oval(40, 10, 6, 1.6), QColor(0x14, 0x30, 0x58), 0);
    // A white band of flowers round the belly.
    s.p.save();
    // The band is a plain rectangle wider than the vase, and the clip trims it to the curved
    // sides.
    s.p.setClipPath(vase);
    s.p.fillRect(QRectF(10, 46, 60, 10), QColor(0xf4, 0xee, 0xe0));
    for (double x = 24; x < 58; x += 8) {
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            s.p.fillPath(Oval(x + 2 * std::cos(a), 51 + 2 * std::sin(a), 1.5, 1.5),
                         QColor(0x2e, 0x6a, 0xb0));
        }
    }
    s.p.restore();
    // Stroke the contour again, because the band was painted right up to it.
    s.p.strokePath(vase, InkPen(Sketch::Ink));
}

void WallClock(Sketch& s) {
    const QPointF c(40, 40);
    s.Part(Oval(c.x(), c.y(), 30, 30), QColor(0xb8, 0x32, 0x26), Light::Round);
    s.Detail(Oval(c.x(), c.y(), 25, 25), palette::Cream, 0.8);
    for (int i = 0; i < 12; ++i) {
        // Marks are 30 degrees apart, starting at three o'clock and going clockwise since y grows
        // downwards. Every third one is a quarter mark, longer and thicker: it starts at 18
        // instead of 20.5, and both kinds end at 23.
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? 18 : 20.5;
        s.Line(c + QPointF(inner * std::cos(a), inner * std::sin(a)),
               c + QPointF(23 * std::cos(a), 23 * std::sin(a)), palette::Ink,
               i % 3 == 0 ? 1.6 : 0.8);
    }
    s.Label(QRectF(30, 20, 20, 8), "12", 6, palette::Ink);
    // The short hand points a little past ten and the longer one just past twelve.
    s.Line(c, c + QPointF(-9, -7), palette::Ink, 2);
    s.Line(c, c + QPointF(4, -17), palette::Ink, 1.3);
    // Both ends lie on one straight line through the centre, so a short tail sticks out behind the
    // pivot.
    s.Line(c + QPointF(-4, 6), c + QPointF(10, -15), palette::Red, 0.6);
    s.Detail(Oval(c.x(), c.y(), 1.8, 1.8), palette::Ink, 0);
    s.p.fillPath(Oval(30, 28, 8, 5), QColor(255, 255, 255, 90));
}

void PaintBucket(Sketch& s) {
    QPainterPath handle;
    handle.moveTo(17, 34);
    handle.cubicTo(20, 8, 60, 8, 63, 34);
    // The handle is stroked before the can so that the can covers its ends.
    s.p.strokePath(handle, QPen(palette::DarkSteel, 1.6));
    s.Cylinder(40, 32, 68, 24, 7, QColor(0xc4, 0xcc, 0xd2));
    s.Detail(Box(16, 40, 48, 22), palette::White, 0.5);
    // A splash of the paint's colour on the label and running over the rim.
    QPainterPath splash;
    splash.moveTo(22, 50);
    splash.cubicTo(24, 40, 36, 42, 40, 46);
    splash.cubicTo(46, 40, 58, 44, 56, 52);
    splash.cubicTo(54, 60, 40, 58, 36, 56);
    splash.cubicTo(30, 60, 20, 58, 22, 50);
    s.Detail(splash, QColor(0x2e, 0x9a, 0xc8), 0);
    // White lettering shows up because the blue splash is already beneath it; on the white label
    // it would vanish.
    s.Label(QRectF(16, 46, 48, 10), "PAINT", 7.5, palette::White);
    s.Detail(Oval(40, 32, 20, 5), QColor(0x2e, 0x9a, 0xc8), 0.5);
    // The two drips start at y 32, inside the paint surface, and share its colour, so they merge
    // with it and seem to run over the rim.
    s.Detail(Box(30, 32, 5, 9, 2.5), QColor(0x2e, 0x9a, 0xc8), 0);
    s.Detail(Box(50, 32, 4, 6, 2), QColor(0x2e, 0x9a, 0xc8), 0);
}

void Pillow(Sketch& s) {
    QPainterPath pillow;
    pillow.moveTo(8, 24);
    pillow.cubicTo(28, 30, 52, 30, 72, 22);
    pillow.cubicTo(66, 40, 66, 52, 72, 68);
    pillow.cubicTo(52, 62, 28, 62, 8, 68);
    pillow.cubicTo(14, 52, 14, 40, 8, 24);
    pillow.closeSubpath();
    s.Part(pillow, QColor(0xa8, 0xc8, 0xe8), Light::Round);
    // Stripes and the middle button.
    s.p.save();
    s.p.setClipPath(pillow);
    // Seven stripes, from x 14 to 68. The last shows just near the right corners, since that side
    // curves in to x 67.5 halfway down.
    for (double x = 14; x < 70; x += 9)
        s.p.fillRect(QRectF(x, 10, 3, 70), QColor(255, 255, 255, 110));
    s.p.restore();
    s.p.strokePath(pillow, InkPen(Sketch::Ink));
    s.Detail(Oval(40, 46, 2.4, 2.4), QColor(0x3d, 0x6f, 0xa8));
}

void Blanket(Sketch& s) {
    // A folded tartan blanket with a ribbon round it.
    const QRectF front(8, 36, 54, 28);
    const BoxFaces faces = s.Box3D(front, 12, QColor(0xb0, 0x2a, 0x26));
    s.p.save();
    // The pattern is confined to the front and top faces joined together, which leaves the side
    // face plain.
    s.p.setClipPath(faces.front + faces.top);
    for (double x = 0; x < 80; x += 12) {
        // These strips are translucent, so the weave looks darker where they cross the horizontal
        // ones.
        s.p.fillRect(QRectF(x, 0, 4, 80), QColor(0x1f, 0x3a, 0x2a, 150));
        s.p.fillRect(QRectF(x + 7, 0, 1, 80), QColor(0xf6, 0xd0, 0x5a, 180));
    }
    for (double y = 26; y < 70; y += 8) {
        s.p.fillRect(QRectF(0, y, 80, 3), QColor(0x1f, 0x3a, 0x2a, 150));
    }
    s.p.restore();
    // The lines divide the front, 28 high, into four folded layers of 7.
    for (double y : {43.0, 50.0, 57.0})
        s.Line(QPointF(8, y), QPointF(62, y), QColor(0x60, 0x14, 0x10), 0.5);
    s.Detail(Box(30, 36, 8, 28), QColor(0xf0, 0xe6, 0xc8), 0.5);
    // The ribbon continues over the top by moving 12 right and 7.2 up. The 12 equals the depth
    // given to Box3D, so changing that depth means changing these points.
    s.Detail(Poly({QPointF(30, 36), QPointF(38, 36), QPointF(50, 28.8), QPointF(42, 28.8)}),
             QColor(0xf0, 0xe6, 0xc8), 0.5);
}

void Suitcase(Sketch& s) {
    // A trolley case with its telescopic handle up.
    s.Part(Box(30, 6, 3, 16), palette::Steel, Light::Across);
    s.Part(Box(45, 6, 3, 16), palette::Steel, Light::Across);
    s.Part(Box(28, 4, 22, 5, 2.5), palette::Ink, Light::Flat);
    // The body covers the lower ends of the two rods, which run down to y 22.
    s.Part(Box(16, 20, 46, 48, 6), QColor(0x2e, 0x7a, 0x8a));
    for (double x = 22; x < 60; x += 8)
        s.Line(QPointF(x, 24), QPointF(x, 64), Darker(QColor(0x2e, 0x7a, 0x8a), 0.3), 1.2);
    s.Detail(Box(16, 42, 46, 3), Darker(QColor(0x2e, 0x7a, 0x8a), 0.25), 0);
    s.Part(Box(34, 17, 10, 3, 1.5), palette::Ink, Light::Flat);
    s.Wheel(QPointF(21, 70), 3.6);
    s.Wheel(QPointF(57, 70), 3.6);
    s.Detail(Box(20, 26, 10, 7, 1), palette::Cream, 0.5);
}

void GardenChair(Sketch& s) {
    // A wooden garden chair seen from the front left.
    const QColor wood(0xc8, 0x8a, 0x4c);
    for (double x : {20.0, 54.0}) {
        s.Part(Box(x, 40, 5, 32, 1), Darker(wood, 0.15), Light::Across);
    }
    for (double x : {16.0, 50.0})
        s.Part(Box(x, 12, 5, 58, 1), wood, Light::Across);
    // Four slats at 14, 21, 28 and 35, each 5 high with a gap of 2.
    for (double y = 14; y < 36; y += 7)
        s.Part(Box(14, y, 44, 5, 1.5), wood, Light::Down);
    s.Part(Poly({QPointF(14, 40), QPointF(56, 40), QPointF(64, 46), QPointF(22, 46)}), wood,
           Light::Flat);
    // The front edge of the seat hangs from the same line, (22, 46) to (64, 46), and is darker to
    // read as a face turned away from the light.
    s.Part(Poly({QPointF(22, 46), QPointF(64, 46), QPointF(64, 50), QPointF(22, 50)}),
           Darker(wood, 0.2), Light::Flat);
    for (double x = 24; x < 60; x += 8)
        s.Line(QPointF(x - 6, 40.5), QPointF(x + 2, 45.5), Darker(wood, 0.3), 0.5);
    s.Part(Box(12, 30, 8, 3, 1), wood, Light::Down);
    s.Part(Box(56, 30, 10, 3, 1), wood, Light::Down);
    s.Film(Box(10, 9, 58, 64, 6));
}

void OfficeChair(Sketch& s) {
    const QColor cloth(0x2e, 0x32, 0x3a);
    // Star base on castors, gas lift, seat and back.
    for (const QPointF foot :
         {QPointF(16, 66), QPointF(30, 70), QPointF(50, 70), QPointF(64, 66)}) {
        // Two strokes make an outlined spoke: the steel one is 1.4 narrower and leaves 0.7 of ink
        // on either side.
        s.Line(QPointF(40, 62), foot, palette::Ink, 3.4);
        s.Line(QPointF(40, 62), foot, palette::DarkSteel, 2);
        s.Part(Oval(foot.x(), foot.y() + 2.5, 2.6, 2.6), palette::Ink, Light::Round);
    }
    s.Part(Box(38, 46, 4, 16), palette::Steel, Light::Across);
    s.Part(Box(18, 40, 44, 9, 4), cloth, Light::Down);
    s.Part(Box(54, 22, 4, 20, 1), palette::DarkSteel, Light::Across);
    s.Part(Box(22, 8, 32, 30, 8), cloth, Light::Across);
    s.Detail(Box(26, 12, 24, 20, 6), Lighter(cloth, 0.12), 0.4);
    s.Part(Box(14, 34, 4, 8, 1), palette::DarkSteel, Light::Across);
    s.Part(Box(62, 34, 4, 8, 1), palette::DarkSteel, Light::Across);
    s.Part(Box(12, 32, 10, 3, 1.5), palette::Ink, Light::Flat);
    s.Part(Box(58, 32, 10, 3, 1.5), palette::Ink, Light::Flat);
    s.Film(Box(10, 6, 60, 68, 8));
}

// The functions above are local to this file and are reached through this table, so a new drawing
// needs a row here. The array takes its length from the rows.
constexpr ItemDrawing Drawings[] = {
    {"soap-bar", SoapBar},
    {"candle", Candle},
    {"book", Book},
    {"photo-frame", PhotoFrame},
    {"flower-pot", FlowerPot},
    {"vase", Vase},
    {"wall-clock", WallClock},
    {"paint-bucket", PaintBucket},
    {"pillow", Pillow},
    {"blanket", Blanket},
    {"suitcase", Suitcase},
    {"garden-chair", GardenChair},
    {"office-chair", OfficeChair},
};

} // namespace

// The span points at a constant array with static lifetime, so callers may keep it without
// copying.
std::span<const ItemDrawing> HouseholdDrawings() {
    return Drawings;
}

} // namespace pictures
