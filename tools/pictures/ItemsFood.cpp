// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSketch.h"

#include <cmath>

namespace pictures {

namespace {

// Everything on the front is placed in picture units, not relative to the box, so moving the box
// means moving the band, cup and labels as well.
void TeaPack(Sketch& s) {
    const QRectF front(18, 28, 36, 42);
    s.Box3D(front, 11, QColor(0x3f, 0x7d, 0x3a));
    // A band with a steaming cup and the name.
    s.Detail(Box(18, 36, 36, 22), palette::Cream, 0);
    s.Detail(Box(29, 42, 12, 9, 2), palette::White, 0.7);
    // The cup's ear, centred just outside the cup's right edge at 41.
    s.Detail(Oval(41.5, 46, 2.4, 2.4), palette::Cream, 0.7);
    s.Detail(Box(31, 44, 8, 2), QColor(0xa0, 0x5a, 0x22), 0);
    s.Line(QPointF(33, 40), QPointF(34, 37), QColor(0x8a, 0x8a, 0x8a), 0.7);
    s.Line(QPointF(37, 40), QPointF(36, 37), QColor(0x8a, 0x8a, 0x8a), 0.7);
    s.Label(QRectF(18, 51, 36, 7), "TEA", 6.5, QColor(0x2e, 0x5a, 0x2a));
    s.Label(QRectF(18, 60, 36, 8), "50 bags", 5.5, palette::Cream, false);
    // A tea bag's tag hanging over the edge.
    s.Line(QPointF(50, 28), QPointF(57, 38), palette::Cream, 0.6);
    // The tag begins at 38, where its string ends, and hangs past the front's edge at 54 onto the
    // side face.
    s.Detail(Box(55, 38, 6, 7, 1), QColor(0xe8, 0x3c, 0x2a), 0.6);
}

void ChocolateBar(Sketch& s) {
    s.p.save();
    s.p.translate(40, 44);
    // Turning by a negative angle lifts the right end, since y grows downwards. The parts still
    // reach the film in the right place because the sketch maps them back.
    s.p.rotate(-22);
    s.Part(Box(-30, -11, 60, 22, 2), QColor(0x5b, 0x27, 0x72));
    // The wrapper torn open at the right shows the foil and the squares.
    s.Part(Poly({QPointF(14, -11), QPointF(30, -11), QPointF(30, 11), QPointF(12, 11),
                 QPointF(15, 4), QPointF(11, -2)}),
           palette::Foil);
    // Four squares whose far corner is (29, 8.5), inside the foil that ends at 30 and 11.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            s.Detail(Box(17 + i * 6.5, -9 + j * 9.5, 5.5, 8, 1), QColor(0x6b, 0x3a, 0x1e), 0.5);
    // The box stops at x = 12, so the name is centred on the closed part of the wrapper.
    s.Label(QRectF(-30, -9, 42, 11), "CHOCO", 9, QColor(0xf4, 0xd0, 0x6a));
    s.Detail(Box(-26, 4, 34, 2), QColor(0xf4, 0xd0, 0x6a), 0);
    s.p.restore();
}

void HoneyJar(Sketch& s) {
    s.Cylinder(40, 30, 66, 17, 5, QColor(0xe8, 0x9a, 0x18));
    // The gingham cloth over the lid, tied with a string.
    s.Part(Poly({QPointF(18, 30), QPointF(22, 20), QPointF(58, 20), QPointF(62, 30),
                 QPointF(52, 32), QPointF(40, 29), QPointF(28, 32)}),
           palette::Red, Light::Flat);
    // Six translucent stripes, from x = 25 to 55. Being see-through, they tint the red rather than
    // cover it, and darker red shows between them.
    for (double x = 25; x < 58; x += 6)
        s.Line(QPointF(x, 21), QPointF(x - 1, 30), QColor(255, 255, 255, 170), 1.6);
    s.Line(QPointF(22, 27), QPointF(58, 27), QColor(255, 255, 255, 170), 1.6);
    // The string is drawn over cloth and stripes, near the cloth's lower edge.
    s.Line(QPointF(22, 31), QPointF(58, 31), palette::Cardboard, 1.2);
    // A hexagon label.
    s.Detail(Poly({QPointF(40, 38), QPointF(50, 43), QPointF(50, 54), QPointF(40, 59),
                   QPointF(30, 54), QPointF(30, 43)}),
             palette::Cream);
    s.Label(QRectF(30, 43, 20, 11), "HONEY", 5, QColor(0x8a, 0x4a, 0x08));
}

void CoffeeJar(Sketch& s) {
    s.Cylinder(40, 27, 67, 16, 4.5, QColor(0x5a, 0x34, 0x1c));
    // The lid stands on the jar: its bottom is the jar's top, 27. It is 1 wider on each side and
    // comes second, so it hides the jar's own top ellipse.
    s.Cylinder(40, 20, 27, 17, 4.5, QColor(0x8a, 0x52, 0x2a));
    s.Detail(Box(24, 38, 32, 20, 2), palette::Cream);
    s.Label(QRectF(24, 39, 32, 9), "COFFEE", 6.5, QColor(0x5a, 0x30, 0x14));
    // Three beans at x = 32, 40 and 48, each with a pale crease that stops short of its ends.
    for (int i = 0; i < 3; ++i) {
        const QPointF bean(32 + i * 8, 52);
        s.Detail(Oval(bean.x(), bean.y(), 2.6, 3.4), QColor(0x6b, 0x3a, 0x1e), 0.5);
        s.Line(bean + QPointF(0, -2.6), bean + QPointF(0, 2.6), palette::Cream, 0.5);
    }
}

void WineBottle(Sketch& s) {
    // The outline is a mirror image about x = 40, control points included: 31 answers to 49 and
    // 37.5 to 42.5. A change on one side needs its twin on the other.
    QPainterPath bottle;
    bottle.moveTo(31, 72);
    bottle.lineTo(31, 38);
    bottle.cubicTo(31, 29, 37, 28, 37.5, 22);
    bottle.lineTo(37.5, 8);
    bottle.lineTo(42.5, 8);
    bottle.lineTo(42.5, 22);
    bottle.cubicTo(43, 28, 49, 29, 49, 38);
    bottle.lineTo(49, 72);
    bottle.closeSubpath();
    s.Part(bottle, QColor(0x1f, 0x5a, 0x32), Light::Across);
    // Half a unit wider than the neck on each side, so it looks wrapped round it.
    s.Detail(Box(37, 7, 6, 11, 1), QColor(0x8a, 0x1c, 0x2c), 0.6);
    s.Detail(Box(31, 46, 18, 17, 1), palette::Cream, 0.6);
    s.Label(QRectF(31, 47, 18, 8), "VINO", 5.5, QColor(0x8a, 0x1c, 0x2c));
    s.Line(QPointF(34, 57), QPointF(46, 57), QColor(0x8a, 0x1c, 0x2c), 0.6);
    s.Line(QPointF(36, 60), QPointF(44, 60), QColor(0x8a, 0x1c, 0x2c), 0.6);
}

void CookieTin(Sketch& s) {
    s.Cylinder(40, 36, 66, 27, 9, QColor(0x2e, 0x5f, 0xa4));
    // Overlaps the body from 31 to 38 and is 1 wider all round, which makes the rim of the lid. It
    // must come second.
    s.Cylinder(40, 31, 38, 28, 9.5, QColor(0x3c, 0x72, 0xbc));
    // Cookies pictured on the lid and the name round the side.
    for (const QPointF c : {QPointF(31, 30), QPointF(43, 27), QPointF(50, 32)}) {
        // Cookies are flattened to match the slanted view of the lid, and the two chips are placed
        // from each cookie's centre so they move with it.
        s.Detail(Oval(c.x(), c.y(), 5.5, 2.8), QColor(0xd8, 0x9a, 0x4a));
        s.Detail(Oval(c.x() - 1, c.y() - 0.5, 0.8, 0.5), QColor(0x4a, 0x28, 0x10), 0);
        s.Detail(Oval(c.x() + 1.8, c.y() + 0.6, 0.8, 0.5), QColor(0x4a, 0x28, 0x10), 0);
    }
    s.Label(QRectF(13, 46, 54, 12), "COOKIES", 8.5, palette::Yellow);
    s.Line(QPointF(16, 58), QPointF(64, 58), palette::Yellow, 0.8);
}

void CerealPack(Sketch& s) {
    s.Box3D(QRectF(20, 16, 32, 56), 9, QColor(0xf0, 0x9a, 0x1a));
    s.Detail(Box(20, 20, 32, 12), palette::Red, 0);
    s.Label(QRectF(20, 20, 32, 12), "FLAKES", 7.5, palette::Yellow);
    // A bowl full of flakes.
    QPainterPath bowl;
    bowl.moveTo(24, 50);
    bowl.cubicTo(25, 62, 47, 62, 48, 50);
    bowl.closeSubpath();
    s.Detail(bowl, palette::White);
    // Drawn after the bowl, with centres just above its rim at 50, so the flakes heap up over the
    // edge.
    for (const QPointF f : {QPointF(28, 49), QPointF(33, 47.5), QPointF(38, 48.5), QPointF(43, 47),
                            QPointF(46, 49.5), QPointF(31, 46), QPointF(40, 45.5)})
        s.Detail(Oval(f.x(), f.y(), 2.6, 1.5), QColor(0xe8, 0xb0, 0x4a), 0.4);
    s.Detail(Box(20, 63, 32, 5), QColor(0x3d, 0x6f, 0xa8), 0);
}

void FrozenPizza(Sketch& s) {
    // A pizza on its cardboard disc, seen from above at a slant.
    s.Part(Oval(40, 48, 34, 20), QColor(0xd8, 0xc0, 0x90), Light::Flat);
    // The pizza sits 2 higher than its disc and is 2 less deep, so both meet at the top, y = 28,
    // and 4 units of card show at the front.
    s.Part(Oval(40, 46, 31, 18), QColor(0xd4, 0x98, 0x48), Light::Round);
    // Leaves a crust of 5 at the sides and 3.5 at the top and bottom.
    s.Detail(Oval(40, 46, 26, 14.5), QColor(0xc8, 0x38, 0x22), 0.5);
    // The toppings go on in layers: cheese, then slices, then the green bits, and later ones may
    // overlap earlier ones.
    for (const QPointF c : {QPointF(30, 43), QPointF(44, 40), QPointF(52, 48), QPointF(36, 52),
                            QPointF(46, 54), QPointF(26, 50)})
        s.Detail(Oval(c.x(), c.y(), 4.5, 2.6), QColor(0xf6, 0xe0, 0x8a), 0);
    for (const QPointF c :
         {QPointF(34, 40), QPointF(50, 42), QPointF(40, 47), QPointF(30, 50), QPointF(52, 53)})
        s.Detail(Oval(c.x(), c.y(), 3.4, 2.1), QColor(0x9a, 0x20, 0x18), 0.5);
    for (const QPointF c : {QPointF(44, 46), QPointF(36, 45), QPointF(46, 51)})
        s.Detail(Oval(c.x(), c.y(), 1.8, 1), palette::Green, 0);
}

void Salami(Sketch& s) {
    s.p.save();
    s.p.translate(40, 42);
    s.p.rotate(-28);
    s.Part(Box(-32, -9, 60, 18, 9), QColor(0x8e, 0x2a, 0x22), Light::Down);
    // The net of string and the cut end.
    s.p.setClipPath(Box(-32, -9, 60, 18, 9));
    // Each pass draws one string leaning each way, which makes the crosses. It starts at -36, left
    // of the skin, so that the slanting strings fill the rounded end too, and the clip trims what
    // sticks out.
    for (double x = -36; x < 32; x += 6) {
        s.Line(QPointF(x, -9), QPointF(x + 8, 9), QColor(0xf0, 0xe0, 0xc0, 160), 0.6);
        s.Line(QPointF(x + 8, -9), QPointF(x, 9), QColor(0xf0, 0xe0, 0xc0, 160), 0.6);
    }
    // The cut end reaches x = 33 and the skin only 28, so the clip has to go before it is drawn. A
    // restore would also lose the turn, which is still needed.
    s.p.setClipping(false);
    s.Detail(Oval(28, 0, 5, 9), QColor(0xd8, 0x6a, 0x64));
    for (const QPointF d : {QPointF(27, -4), QPointF(29.5, 1), QPointF(26.5, 4), QPointF(29, -1.5)})
        s.Detail(Oval(d.x(), d.y(), 0.9, 1.1), palette::Cream, 0);
    s.Line(QPointF(-32, 0), QPointF(-38, -3), palette::Cream, 1);
    s.Line(QPointF(-38, -3), QPointF(-38, 4), palette::Cream, 1);
    s.p.restore();
}

void CheeseWheel(Sketch& s) {
    // A whole wheel with its label, and a wedge cut from another in front.
    s.Cylinder(35, 34, 56, 28, 11, QColor(0xe0, 0xa8, 0x2a));
    s.Label(QRectF(8, 44, 40, 10), "GOUDA", 7.5, QColor(0x8a, 0x3a, 0x10));
    // The three lower corners of the wedge. The upper ones are the same points plus the lift, so
    // the tip (44, 66) has its top at (44, 54), and the faces share their corners exactly.
    const QPointF tip(44, 66), backLeft(56, 48), backRight(72, 56);
    const QPointF lift(0, -12);
    s.Part(Poly({tip, backRight, backRight + lift, tip + lift}), QColor(0xf6, 0xd2, 0x5a));
    s.Part(Poly({backLeft, backRight, backRight + lift, backLeft + lift}), QColor(0xd8, 0x98, 0x28),
           Light::Flat);
    s.Part(Poly({tip + lift, backRight + lift, backLeft + lift}), QColor(0xfc, 0xe6, 0x8a),
           Light::Flat);
    for (const QPointF h :
         {QPointF(50, 58), QPointF(56, 63), QPointF(62, 57), QPointF(66, 62), QPointF(58, 52)})
        s.Detail(Oval(h.x(), h.y() - 1, 1.6, 2), QColor(0xd8, 0xa8, 0x30), 0.4);
}

void Watermelon(Sketch& s) {
    s.Part(Oval(40, 46, 31, 22), QColor(0x3f, 0x8a, 0x34), Light::Round);
    s.p.save();
    s.p.setClipPath(Oval(40, 46, 31, 22));
    // Six stripes, with x from -28 to 19.5. Each has its ends at 0.6 of x and its belly at 1.05,
    // so the outer ones bend more, as on a round body: for x = -28 the ends are at 23.2 and the
    // belly is pulled towards 10.6.
    for (double x = -28; x <= 28; x += 9.5) {
        QPainterPath stripe;
        stripe.moveTo(40 + x * 0.6, 22);
        stripe.cubicTo(40 + x * 1.05 - 3, 36, 40 + x * 1.05 + 3, 54, 40 + x * 0.6, 70);
        s.p.strokePath(stripe, QPen(QColor(0x1f, 0x4f, 0x1c), 3.2));
    }
    s.p.restore();
    // The stripes run over the inner half of the outline, so it is stroked again. This waits for
    // the restore, as the clip would cut off the outer half of the line.
    s.p.strokePath(Oval(40, 46, 31, 22), InkPen(Sketch::Ink));
    s.Line(QPointF(40, 24.5), QPointF(43, 20), QColor(0x6a, 0x4a, 0x1c), 1.6);
}

void Baguette(Sketch& s) {
    s.p.save();
    s.p.translate(40, 42);
    s.p.rotate(-32);
    QPainterPath bread;
    bread.addRoundedRect(QRectF(-37, -8, 74, 16), 8, 8);
    s.Part(bread, QColor(0xd8, 0x98, 0x48), Light::Down);
    // Five cuts, from x = -26 to 22. The sleeve drawn later hides the middle one.
    for (double x = -26; x <= 22; x += 12) {
        QPainterPath cut;
        cut.moveTo(x, 2.5);
        cut.cubicTo(x + 3, -3, x + 7, -4, x + 9, -3);
        // A broad pale stroke shows the crumb, and a thin dark one on the same path marks the edge
        // of the cut.
        s.p.strokePath(cut, QPen(QColor(0xf4, 0xd8, 0x9a), 2.4, Qt::SolidLine, Qt::RoundCap));
        s.p.strokePath(cut, QPen(QColor(0x8a, 0x52, 0x1c), 0.6));
    }
    // A paper sleeve round the middle.
    s.Part(Poly({QPointF(-12, -9), QPointF(8, -9), QPointF(10, 9), QPointF(-10, 9)}),
           QColor(0xf0, 0xe6, 0xd0), Light::Down);
    s.Label(QRectF(-12, -6, 21, 12), "PAIN", 5.5, QColor(0x8a, 0x3a, 0x10));
    s.p.restore();
}

void GiftHamper(Sketch& s) {
    // A bottle, fruit and a ribbon in a wicker basket with a handle.
    QPainterPath handle;
    handle.moveTo(14, 44);
    handle.cubicTo(14, 8, 66, 8, 66, 44);
    // The handle is only stroked, so it adds nothing to the hull. That is one reason the film gets
    // its own outline at the end.
    s.p.strokePath(handle, QPen(palette::Ink, 5.2, Qt::SolidLine, Qt::RoundCap));
    s.p.strokePath(handle, QPen(QColor(0xb8, 0x80, 0x40), 3.4, Qt::SolidLine, Qt::RoundCap));
    // Bottle and fruit come before the basket, which starts at 42 and hides their lower ends, so
    // they seem to stand in it.
    s.Part(Box(40, 16, 8, 30, 2), QColor(0x1f, 0x5a, 0x32), Light::Across);
    s.Part(Box(41.5, 12, 5, 6, 1), QColor(0x8a, 0x1c, 0x2c), Light::Flat);
    s.Part(Oval(28, 38, 8, 8), palette::Red, Light::Round);
    s.Part(Oval(56, 39, 7, 7), QColor(0xf0, 0x8a, 0x1a), Light::Round);
    s.Part(Oval(36, 40, 6, 6), QColor(0x9a, 0xc0, 0x3a), Light::Round);
    QPainterPath basket;
    basket.moveTo(12, 42);
    basket.lineTo(68, 42);
    basket.lineTo(62, 70);
    basket.lineTo(18, 70);
    basket.closeSubpath();
    s.Part(basket, QColor(0xc0, 0x86, 0x44));
    s.p.save();
    s.p.setClipPath(basket);
    // The row step is odd, so y switches between even and odd and every other row starts 4 further
    // right, like bricks. With an even step the columns would line up.
    for (double y = 46; y < 70; y += 5)
        for (double x = 10 + (static_cast<int>(y) % 2) * 4; x < 70; x += 8)
            s.Detail(Box(x, y, 6, 3.2, 1.5), QColor(0xd8, 0xa0, 0x5a), 0.4);
    s.p.restore();
    // The weave covers the inner half of the basket's outline, so the line is drawn once more,
    // outside the clip.
    s.p.strokePath(basket, InkPen(Sketch::Ink));
    s.Detail(Box(12, 42, 56, 4, 2), QColor(0x9a, 0x64, 0x2c));
    // The ribbon bow.
    s.Detail(Poly({QPointF(40, 46), QPointF(32, 41), QPointF(32, 51)}), palette::Red);
    s.Detail(Poly({QPointF(40, 46), QPointF(48, 41), QPointF(48, 51)}), palette::Red);
    s.Detail(Oval(40, 46, 2.4, 2.4), QColor(0xa8, 0x20, 0x18));
    QPainterPath wrap;
    wrap.moveTo(10, 70);
    wrap.lineTo(12, 40);
    wrap.cubicTo(10, 4, 70, 4, 68, 40);
    wrap.lineTo(70, 70);
    wrap.closeSubpath();
    // The film's arch peaks at y = 13 and the handle's outer edge at about 14.4, so the whole
    // handle is under the film. The shadow still follows the parts, as the footprint ignores this
    // outline.
    s.Film(wrap);
}

// A new drawing is found only once it is listed here. The appliance table has the same name, and
// the unnamed namespaces keep the two apart.
constexpr ItemDrawing Drawings[] = {
    {"tea-pack", TeaPack},         {"chocolate-bar", ChocolateBar}, {"honey-jar", HoneyJar},
    {"coffee-jar", CoffeeJar},     {"wine-bottle", WineBottle},     {"cookie-tin", CookieTin},
    {"cereal-pack", CerealPack},   {"frozen-pizza", FrozenPizza},   {"salami", Salami},
    {"cheese-wheel", CheeseWheel}, {"watermelon", Watermelon},      {"baguette", Baguette},
    {"gift-hamper", GiftHamper},
};

} // namespace

std::span<const ItemDrawing> FoodDrawings() {
    return Drawings;
}

} // namespace pictures
