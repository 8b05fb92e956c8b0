// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSketch.h"

#include <cmath>

namespace pictures {

namespace {

// Paints small pictures of toys, one function to a toy, and offers them by name. The functions
// take a Sketch, place shapes at fixed coordinates in a field of about 80 by 80 units, and rely on
// order: what is drawn later lies in front. Repeated parts such as petals, patches, spokes or dice
// come from loops over angles or points, and a few outlines are built by a helper or lambda.
// Functions that clip or turn the painter s.p restore it before they return. ToyDrawings returns a
// view of the table that pairs names with functions.
void RubberDuck(Sketch& s) {
    const QColor yellow(0xff, 0xd0, 0x2a);
    QPainterPath body;
    body.moveTo(12, 50);
    body.cubicTo(12, 72, 66, 74, 68, 50);
    body.cubicTo(68, 42, 60, 40, 52, 44);
    body.lineTo(26, 46);
    body.cubicTo(20, 40, 12, 42, 12, 50);
    s.Part(body, yellow, Light::Round);
    s.Part(Oval(50, 30, 14, 13), yellow, Light::Round);
    s.Part(Poly({QPointF(62, 30), QPointF(74, 33), QPointF(62, 37)}), QColor(0xf0, 0x7a, 0x1a));
    s.Detail(Oval(53, 26, 2.6, 2.6), palette::Ink, 0);
    // The glint sits up and to the right of the pupil's centre but stays inside it, and must
    // follow the pupil.
    s.Detail(Oval(53.8, 25.2, 0.8, 0.8), palette::White, 0);
    QPainterPath wing;
    wing.moveTo(30, 52);
    wing.cubicTo(36, 46, 48, 48, 50, 54);
    wing.cubicTo(44, 60, 34, 60, 30, 52);
    s.Detail(wing, QColor(0xf0, 0xb8, 0x1a));
}

void ToyCar(Sketch& s) {
    QPainterPath body;
    body.moveTo(8, 56);
    body.lineTo(10, 46);
    body.lineTo(22, 44);
    body.lineTo(30, 32);
    body.lineTo(52, 32);
    body.lineTo(60, 44);
    body.lineTo(70, 46);
    body.lineTo(72, 56);
    body.closeSubpath();
    s.Part(body, palette::Red);
    // The slanted edge of the window runs parallel to the windscreen pillar: 6 across for 9 down
    // here, 8 for 12 on the body. The space between x 40 and 42.5 is left as a post between the
    // windows.
    s.Detail(Poly({QPointF(31.5, 35), QPointF(40, 35), QPointF(40, 44), QPointF(25.5, 44)}),
             QColor(0xa8, 0xd8, 0xf0));
    s.Detail(Poly({QPointF(42.5, 35), QPointF(51, 35), QPointF(56.5, 44), QPointF(42.5, 44)}),
             QColor(0xa8, 0xd8, 0xf0));
    s.Detail(Box(66, 47, 5, 3, 1), palette::Yellow, 0.5);
    s.Line(QPointF(12, 50), QPointF(68, 50), QColor(255, 255, 255, 160), 1.2);
    // Wheels come last so that they cover the lower edge of the body, which has no arches cut into
    // it.
    s.Wheel(QPointF(22, 57), 8);
    s.Wheel(QPointF(58, 57), 8);
}

void Football(Sketch& s) {
    const QPointF c(40, 42);
    const double r = 27;
    s.Part(Oval(c.x(), c.y(), r, r), palette::White, Light::Round);
    // A black pentagon in the middle and parts of five more around it.
    auto pentagon = [](QPointF centre, double radius, double turn) {
        QPainterPath path;
        for (int i = 0; i < 5; ++i) {
            // Corners are 72 degrees apart. Since y grows downwards, -90 puts the first corner
            // straight up when turn is 0.
            const double a = (turn + i * 72 - 90) * M_PI / 180;
            const QPointF point(centre.x() + radius * std::cos(a),
                                centre.y() + radius * std::sin(a));
            // The first corner opens the path; a lineTo there would add a line from the origin (0,
            // 0).
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        return path;
    };
    s.p.save();
    // The outer patches reach 24 + 8 = 32 from the centre while the ball's radius is 27, so the
    // clip cuts them off at the rim.
    s.p.setClipPath(Oval(c.x(), c.y(), r, r));
    s.Detail(pentagon(c, 8.5, 0), QColor(0x22, 0x22, 0x24));
    for (int i = 0; i < 5; ++i) {
        // These directions, 90, 162, 234, 306 and 18 degrees, point through the middles of the
        // central patch's sides.
        const double a = (i * 72 + 90) * M_PI / 180;
        const QPointF outer(c.x() + 24 * std::cos(a), c.y() + 24 * std::sin(a));
        // The turn of 36 gives the outer patch a corner pointing away from the centre and a flat
        // side facing the central patch.
        s.Detail(pentagon(outer, 8, 36), QColor(0x22, 0x22, 0x24));
        const QPointF joint(c.x() + 8.5 * std::cos(a), c.y() + 8.5 * std::sin(a));
        s.Line(QPointF(c.x() + 7 * std::cos(a + 0.62), c.y() + 7 * std::sin(a + 0.62)), joint,
               QColor(0x60, 0x60, 0x60), 0.5);
        s.Line(joint, QPointF(c.x() + 16.5 * std::cos(a), c.y() + 16.5 * std::sin(a)),
               QColor(0x60, 0x60, 0x60), 0.6);
    }
    s.p.restore();
    // The patches run up to the rim, so the outline is stroked again, after the restore so that
    // the clip does not cut away its outer half.
    s.p.strokePath(Oval(c.x(), c.y(), r, r), InkPen(Sketch::Ink));
}

void FashionDoll(Sketch& s) {
    // A doll in her box behind a window.
    s.Box3D(QRectF(20, 10, 38, 62), 8, QColor(0xe8, 0x5a, 0x9a));
    s.Detail(Box(24, 18, 30, 44, 3), QColor(0xfb, 0xe0, 0xee));
    // The doll is symmetrical about x 39, the middle of the box front, so a change on one side
    // needs its mirror: shoulders at 35.5 and 42.5, hands at 31 and 47.
    s.Detail(Oval(39, 26, 5, 5.5), QColor(0xf8, 0xd0, 0xb0), 0.6);
    QPainterPath hair;
    // The path goes over the head and comes back along the forehead, leaving the face open between
    // the two strands.
    hair.moveTo(33, 34);
    hair.cubicTo(31, 18, 47, 18, 45, 34);
    hair.cubicTo(43, 28, 42, 23, 39, 22);
    hair.cubicTo(36, 23, 35, 28, 33, 34);
    s.Detail(hair, QColor(0xf6, 0xc8, 0x4a), 0.5);
    s.Detail(Poly({QPointF(36, 32), QPointF(42, 32), QPointF(48, 56), QPointF(30, 56)}),
             QColor(0xd8, 0x2a, 0x7a), 0.6);
    s.Line(QPointF(35.5, 34), QPointF(31, 44), QColor(0xf8, 0xd0, 0xb0), 1.6);
    s.Line(QPointF(42.5, 34), QPointF(47, 44), QColor(0xf8, 0xd0, 0xb0), 1.6);
    s.Line(QPointF(36, 56), QPointF(36, 61), QColor(0xf8, 0xd0, 0xb0), 1.6);
    s.Line(QPointF(42, 56), QPointF(42, 61), QColor(0xf8, 0xd0, 0xb0), 1.6);
    s.Detail(Oval(37.5, 26, 0.6, 0.8), palette::Ink, 0);
    s.Detail(Oval(40.5, 26, 0.6, 0.8), palette::Ink, 0);
    s.Label(QRectF(20, 62, 38, 9), "Dolly", 7, palette::White);
}

void TeddyBear(Sketch& s) {
    const QColor fur(0xb0, 0x74, 0x3a), light(0xe0, 0xb8, 0x80);
    // Legs come before the body so that its round belly overlaps them. The paired parts are
    // mirrored about x 40, for example 26 and 54.
    s.Part(Oval(26, 64, 9, 7), fur, Light::Round);
    s.Part(Oval(54, 64, 9, 7), fur, Light::Round);
    s.Part(Oval(40, 50, 17, 18), fur, Light::Round);
    s.Part(Oval(22, 46, 6, 10), fur, Light::Round);
    s.Part(Oval(58, 46, 6, 10), fur, Light::Round);
    s.Detail(Oval(40, 54, 10, 11), light, 0);
    s.Detail(Oval(26, 65, 5, 4.5), light, 0.5);
    s.Detail(Oval(54, 65, 5, 4.5), light, 0.5);
    // The ears and their light insides are finished before the head, which then covers their lower
    // part and makes them look set behind it.
    s.Part(Oval(27, 16, 6, 6), fur, Light::Round);
    s.Part(Oval(53, 16, 6, 6), fur, Light::Round);
    s.Detail(Oval(27, 16, 3, 3), light, 0);
    s.Detail(Oval(53, 16, 3, 3), light, 0);
    s.Part(Oval(40, 26, 15, 14), fur, Light::Round);
    s.Detail(Oval(40, 31, 7, 5.5), light, 0.5);
    s.Detail(Oval(40, 29, 2.4, 1.7), palette::Ink, 0);
    s.Detail(Oval(34, 23, 1.8, 2), palette::Ink, 0);
    s.Detail(Oval(46, 23, 1.8, 2), palette::Ink, 0);
    // Two triangles meet at (40, 40), where the chin touches the body, and are drawn last so that
    // the bow lies over both.
    s.Detail(Poly({QPointF(40, 40), QPointF(31, 36), QPointF(31, 44)}), palette::Red);
    s.Detail(Poly({QPointF(40, 40), QPointF(49, 36), QPointF(49, 44)}), palette::Red);
}

void ToyRobot(Sketch& s) {
    const QColor tin(0x9a, 0xb4, 0xc4);
    // The aerial runs down to y 16, and the head, which starts at 15, hides its foot.
    s.Line(QPointF(40, 10), QPointF(40, 16), palette::DarkSteel, 1.4);
    s.Part(Oval(40, 9, 2.6, 2.6), palette::Red, Light::Round);
    s.Part(Box(30, 15, 20, 15, 2), tin);
    s.Detail(Oval(35.5, 21.5, 3, 3), palette::Yellow);
    s.Detail(Oval(44.5, 21.5, 3, 3), palette::Yellow);
    s.Detail(Box(34, 26, 12, 2), palette::DarkSteel, 0);
    s.Part(Box(15, 34, 8, 18, 3), tin);
    s.Part(Box(57, 34, 8, 18, 3), tin);
    s.Part(Box(26, 32, 28, 24, 2), QColor(0xc8, 0x44, 0x30));
    s.Detail(Box(30, 36, 20, 10, 1), palette::Cream);
    for (int i = 0; i < 3; ++i)
        s.Detail(Oval(34 + i * 6, 41, 1.8, 1.8), QColor(0x40, 0xb8, 0x50 + i * 40), 0.4);
    s.Detail(Box(31, 49, 18, 3, 1), palette::DarkSteel, 0);
    s.Part(Box(28, 56, 9, 14, 1), tin);
    s.Part(Box(43, 56, 9, 14, 1), tin);
    s.Part(Box(26, 68, 13, 4, 1.5), palette::DarkSteel);
    s.Part(Box(41, 68, 13, 4, 1.5), palette::DarkSteel);
}

// A jigsaw piece's outline in a square of the given size.
QPainterPath PuzzlePiece(QPointF at, double size) {
    // Offsets below are in tenths of the side: for size 16, k is 1.6. The point at is the top left
    // corner of the square, and the two knobs stick out beyond that square.
    const double k = size / 10;
    QPainterPath piece;
    piece.moveTo(at);
    piece.lineTo(at + QPointF(3.5 * k, 0));
    // Qt measures angles anticlockwise from three o'clock, so the arc starts at the lower left and
    // sweeps 260 degrees clockwise over the top to the lower right. arcTo joins the edge to the
    // arc's start by itself. The knob rises 2.6 k above the edge, about 4.2 units for size 16.
    piece.arcTo(QRectF(at.x() + 3.2 * k, at.y() - 2.6 * k, 3.6 * k, 3.6 * k), 220, -260);
    piece.lineTo(at + QPointF(10 * k, 0));
    piece.lineTo(at + QPointF(10 * k, 3.5 * k));
    // The same knob turned to the right side: it starts at the upper left, bulges out to 12.6 k
    // and ends at the lower left. The bottom and left edges stay straight.
    piece.arcTo(QRectF(at.x() + 9 * k, at.y() + 3.2 * k, 3.6 * k, 3.6 * k), 130, -260);
    piece.lineTo(at + QPointF(10 * k, 10 * k));
    piece.lineTo(at + QPointF(0, 10 * k));
    piece.closeSubpath();
    return piece;
}

void JigsawPuzzle(Sketch& s) {
    const QRectF lid(10, 32, 54, 34);
    s.Box3D(lid, 10, QColor(0x3d, 0x6f, 0xa8));
    // The picture on the lid: hills under a sky, cut into pieces.
    s.Detail(Box(13, 35, 48, 28), QColor(0x9c, 0xd4, 0xf0), 0);
    QPainterPath hills;
    hills.moveTo(13, 52);
    hills.cubicTo(24, 42, 32, 46, 40, 50);
    hills.cubicTo(48, 42, 56, 44, 61, 48);
    // The hills end on the picture's own lower corners, since no clip would trim them. Resizing
    // the picture means moving these points.
    hills.lineTo(61, 63);
    hills.lineTo(13, 63);
    hills.closeSubpath();
    s.Detail(hills, palette::Green, 0);
    s.Detail(Oval(50, 40, 3.5, 3.5), palette::Yellow, 0);
    // Cuts at 25, 37 and 49 split the width of 48 into four. With the one horizontal cut at 49,
    // the picture shows eight pieces.
    for (double x = 25; x < 60; x += 12)
        s.Line(QPointF(x, 35), QPointF(x, 63), QColor(255, 255, 255, 120), 0.6);
    s.Line(QPointF(13, 49), QPointF(61, 49), QColor(255, 255, 255, 120), 0.6);
    // One loose piece on top.
    s.Part(PuzzlePiece(QPointF(44, 10), 16), QColor(0xf0, 0x8a, 0x1a));
}

void BoardGame(Sketch& s) {
    const QRectF lid(10, 24, 46, 44);
    s.Box3D(lid, 9, palette::White);
    // The race board: four coloured homes round a white cross, a star in the middle.
    const QColor homes[] = {palette::Red, palette::Blue, palette::Green, palette::Yellow};
    // A home is 40 percent of the lid's width, here 18.4. The remaining strip between the homes
    // forms the white cross.
    const double home = lid.width() * 0.4;
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks the column and the quotient the row. The homes stay 1 unit
        // inside the lid: x is 11 or 36.6, and 36.6 + 18.4 ends at 55 with the lid's edge at 56.
        const double x = lid.left() + 1 + (i % 2) * (lid.width() - home - 2);
        const double y = lid.top() + 1 + (i / 2) * (lid.height() - home - 2);
        s.Detail(Box(x, y, home, home), homes[i], 0.5);
        s.Detail(Oval(x + home / 2, y + home / 2, home * 0.3, home * 0.3), palette::White, 0.5);
    }
    const QPointF c = lid.center();
    for (int i = 0; i < 4; ++i) {
        // Four triangles share the board's centre and point right, down, left and up. Their outer
        // corners lie 45 degrees to either side, so neighbours meet without a gap.
        const double a = i * M_PI / 2;
        const QPointF tip = c,
                      p1 = c + QPointF(std::cos(a + M_PI / 4) * 6, std::sin(a + M_PI / 4) * 6),
                      p2 = c + QPointF(std::cos(a - M_PI / 4) * 6, std::sin(a - M_PI / 4) * 6);
        // The shift by one gives the right triangle blue and the upper one red, which matches the
        // homes at the upper right and upper left.
        s.Detail(Poly({tip, p1, p2}), homes[(i + 1) % 4], 0.4);
    }
    // Two dice in front.
    for (const QPointF d : {QPointF(50, 60), QPointF(62, 64)}) {
        s.Box3D(QRectF(d.x(), d.y(), 8, 8), 3, palette::White);
        // The pips lie on the diagonal at 2.2, 4 and 5.8 of a face 8 wide, so the face shows a
        // three.
        s.Detail(Oval(d.x() + 2.2, d.y() + 2.2, 0.9, 0.9), palette::Ink, 0);
        s.Detail(Oval(d.x() + 5.8, d.y() + 5.8, 0.9, 0.9), palette::Ink, 0);
        s.Detail(Oval(d.x() + 4, d.y() + 4, 0.9, 0.9), palette::Ink, 0);
    }
}

void RadioControlCar(Sketch& s) {
    // A buggy with fat tyres and a spoiler, and its remote control.
    QPainterPath body;
    body.moveTo(8, 48);
    body.lineTo(14, 40);
    body.lineTo(26, 38);
    body.lineTo(32, 30);
    body.lineTo(46, 30);
    body.lineTo(52, 38);
    body.lineTo(60, 40);
    body.lineTo(62, 48);
    body.closeSubpath();
    s.Part(body, QColor(0x2e, 0x8a, 0xd0));
    s.Part(Poly({QPointF(54, 38), QPointF(56, 28), QPointF(66, 26), QPointF(66, 30),
                 QPointF(58, 32), QPointF(58, 40)}),
           palette::Yellow);
    s.Detail(Poly({QPointF(33, 32), QPointF(45, 32), QPointF(49, 38), QPointF(29, 38)}),
             QColor(0x28, 0x30, 0x3a));
    s.Detail(Box(22, 42, 10, 3, 1), palette::Yellow, 0);
    s.Wheel(QPointF(18, 50), 9);
    s.Wheel(QPointF(52, 50), 9);
    // The remote comes after the wheels because it overlaps the right one and should lie in front.
    s.Part(Box(56, 54, 18, 14, 3), QColor(0x3a, 0x3a, 0x40));
    s.Line(QPointF(70, 54), QPointF(74, 34), palette::DarkSteel, 1.2);
    s.Part(Oval(74, 34, 1.4, 1.4), palette::Red, Light::Round);
    s.Detail(Oval(61, 61, 3, 3), palette::Steel);
    s.Detail(Oval(69, 61, 3, 3), palette::Steel);
}

void Kite(Sketch& s) {
    const QPointF top(34, 8), left(14, 30), right(56, 28), bottom(40, 56), mid(35, 30);
    QPainterPath tail;
    tail.moveTo(bottom);
    tail.cubicTo(40, 66, 56, 62, 58, 72);
    // The tail is stroked before the sails so that they cover the point where it is tied on.
    s.p.strokePath(tail, QPen(palette::Ink, 0.9));
    // The bows are placed by hand on the tail's curve; if the curve changes, they must be moved
    // too.
    for (const QPointF b : {QPointF(45, 63.5), QPointF(53, 65.5)}) {
        s.Detail(Poly({b, b + QPointF(-3, -3), b + QPointF(-3, 3)}), palette::Red, 0.5);
        s.Detail(Poly({b, b + QPointF(3, -3), b + QPointF(3, 3)}), palette::Red, 0.5);
    }
    // The four sails share the point mid and, in pairs, the outer corners, so they meet without
    // gaps. The spars go over the seams afterwards.
    s.Part(Poly({top, left, mid}), palette::Red, Light::Flat);
    s.Part(Poly({top, right, mid}), palette::Yellow, Light::Flat);
    s.Part(Poly({left, bottom, mid}), palette::Blue, Light::Flat);
    s.Part(Poly({right, bottom, mid}), palette::Green, Light::Flat);
    s.Line(top, bottom, QColor(0x6a, 0x4a, 0x2a), 1.1);
    s.Line(left, right, QColor(0x6a, 0x4a, 0x2a), 1.1);
}

void Skateboard(Sketch& s) {
    s.p.save();
    // From here the board is drawn flat about its own middle, and the painter tilts it. The right
    // tip at (34, 0) ends up near (71, 28).
    s.p.translate(40, 42);
    s.p.rotate(-25);
    // Each pass draws an axle with a wheel 5 to either side, which gives wheels at -25, -15, 15
    // and 25 along the board.
    for (double x : {-20.0, 20.0}) {
        s.Part(Box(x - 6, 5, 12, 3), palette::Steel, Light::Flat);
        s.Part(Oval(x - 5, 9.5, 3.4, 3.4), QColor(0xf4, 0xd0, 0x3a), Light::Round);
        s.Part(Oval(x + 5, 9.5, 3.4, 3.4), QColor(0xf4, 0xd0, 0x3a), Light::Round);
    }
    // A corner radius of 5.5 is half the height of 11, so the ends are fully round.
    s.Part(Box(-34, -6, 68, 11, 5.5), QColor(0x2a, 0x2a, 0x30), Light::Down);
    s.Detail(Box(-30, -4, 60, 7, 3.5), QColor(0xe0, 0x50, 0x22), 0);
    QPainterPath flame;
    flame.moveTo(-22, 3);
    flame.cubicTo(-12, -8, -2, 6, 8, -4);
    flame.cubicTo(14, 2, 20, -2, 26, 0);
    flame.lineTo(26, 3);
    flame.closeSubpath();
    s.Detail(flame, palette::Yellow, 0);
    s.p.restore();
}

void RockingHorse(Sketch& s) {
    const QColor wood(0xc8, 0x84, 0x44);
    QPainterPath rocker;
    rocker.moveTo(6, 56);
    rocker.cubicTo(20, 74, 60, 74, 74, 56);
    // The wide ink stroke under the narrower wooden one leaves an outline of 0.9 on both sides.
    s.p.strokePath(rocker, QPen(palette::Ink, 5.4, Qt::SolidLine, Qt::RoundCap));
    s.p.strokePath(rocker, QPen(Darker(wood, 0.2), 3.6, Qt::SolidLine, Qt::RoundCap));
    s.Part(rocker, Qt::transparent, Light::Flat);
    // The points give the feet, chosen to meet the curved rocker: at x 22 its upper edge lies near
    // y 64. The legs start at 42, where the body drawn next hides their tops.
    for (const QPointF leg : {QPointF(22, 64), QPointF(30, 66), QPointF(50, 66), QPointF(58, 64)})
        s.Part(Box(leg.x() - 2.5, 42, 5, leg.y() - 42, 2), wood);
    s.Part(Box(18, 34, 44, 14, 7), wood);
    QPainterPath head;
    head.moveTo(52, 36);
    head.lineTo(58, 16);
    head.cubicTo(62, 10, 72, 14, 74, 22);
    head.lineTo(70, 26);
    head.lineTo(62, 24);
    head.lineTo(60, 38);
    head.closeSubpath();
    s.Part(head, wood);
    s.Detail(Poly({QPointF(56, 17), QPointF(60, 11), QPointF(53, 36), QPointF(50, 34)}),
             QColor(0x5c, 0x36, 0x1c), 0.5);
    s.Detail(Oval(65, 17, 1.4, 1.4), palette::Ink, 0);
    s.Detail(Box(30, 32, 14, 8, 3), palette::Red);
    QPainterPath tail;
    tail.moveTo(18, 38);
    tail.cubicTo(10, 38, 8, 46, 10, 52);
    s.p.strokePath(tail, QPen(QColor(0x5c, 0x36, 0x1c), 3, Qt::SolidLine, Qt::RoundCap));
}

void Bicycle(Sketch& s) {
    const QPointF back(20, 54), front(60, 54), pedal(38, 54), seat(32, 32), head(56, 30);
    // Draws a frame tube as a wide ink line with a red line over it, leaving 0.7 of outline on
    // either side. It sets both pens itself, so it does not depend on the pen left by the wheels.
    auto tube = [&s](QPointF a, QPointF b, double width) {
        QPen ink(palette::Ink, width + 1.4, Qt::SolidLine, Qt::RoundCap);
        s.p.setPen(ink);
        s.p.drawLine(a, b);
        s.p.setPen(QPen(palette::Red, width, Qt::SolidLine, Qt::RoundCap));
        s.p.drawLine(a, b);
    };
    for (const QPointF w : {back, front}) {
        s.p.setPen(QPen(QColor(0x2a, 0x2a, 0x2c), 3.4));
        // An ellipse is filled with the current brush, so the brush must be off or the wheel
        // becomes a disc.
        s.p.setBrush(Qt::NoBrush);
        s.p.drawEllipse(w, 14, 14);
        s.p.setPen(QPen(palette::Steel, 0.4));
        // Eight lines at steps of 22.5 degrees run right across the hub and give sixteen spokes.
        // Half a turn is enough; going on would draw the same lines again.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 8;
            s.p.drawLine(w + QPointF(12 * std::cos(a), 12 * std::sin(a)),
                         w - QPointF(12 * std::cos(a), 12 * std::sin(a)));
        }
    }
    tube(back, pedal, 2.2);
    // The joints below the saddle and the handlebar are offsets from seat and head, so moving
    // either point takes its tubes along.
    tube(back, seat + QPointF(1, 4), 2.2);
    tube(pedal, seat + QPointF(0, 2), 2.6);
    tube(pedal, head + QPointF(0, 6), 2.6);
    tube(seat + QPointF(1, 4), head + QPointF(0, 2), 2.6);
    tube(head, front, 2.2);
    s.Part(Box(26, 28, 12, 4, 2), palette::Ink, Light::Flat);
    s.Line(head, head + QPointF(-6, -4), palette::DarkSteel, 1.8);
    // The chainring goes on after the tubes and hides their ends at the pedal.
    s.Detail(Oval(pedal.x(), pedal.y(), 3.5, 3.5), palette::Steel);
    // Called last, with a box that encloses the whole bicycle including the tyres, which reach
    // from x 4.3 to 75.7.
    s.Film(Box(4, 22, 72, 48, 10));
}

// The household file has a table of the same name; the unnamed namespace keeps the two apart. A
// drawing without a row here cannot be reached from outside.
constexpr ItemDrawing Drawings[] = {
    {"rubber-duck", RubberDuck},
    {"toy-car", ToyCar},
    {"football", Football},
    {"fashion-doll", FashionDoll},
    {"teddy-bear", TeddyBear},
    {"toy-robot", ToyRobot},
    {"jigsaw-puzzle", JigsawPuzzle},
    {"board-game", BoardGame},
    {"radio-control-car", RadioControlCar},
    {"kite", Kite},
    {"skateboard", Skateboard},
    {"rocking-horse", RockingHorse},
    {"bicycle", Bicycle},
};

} // namespace

// The returned span refers to the constant table itself, which lives as long as the program.
std::span<const ItemDrawing> ToyDrawings() {
    return Drawings;
}

} // namespace pictures
