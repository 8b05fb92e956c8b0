// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSketch.h"

#include <QLinearGradient>

#include <cmath>

namespace pictures {

namespace {

const QColor Plastic(0xf2, 0xf0, 0xea);
const QColor Glass(0x26, 0x30, 0x3a);

// Drawn upright around the origin, then moved and turned as a whole. The restore at the end
// matters: DrawItem lays the film in plain picture units and would otherwise lay it turned.
void ElectricShaver(Sketch& s) {
    s.p.save();
    s.p.translate(40, 42);
    s.p.rotate(12);
    s.Part(Box(-11, -8, 22, 38, 9), QColor(0x3a, 0x3e, 0x46), Light::Across);
    s.Part(Box(-15, -26, 30, 20, 7), palette::Steel, Light::Across);
    for (const QPointF head : {QPointF(-8, -16), QPointF(0, -21), QPointF(8, -16)}) {
        s.Detail(Oval(head.x(), head.y(), 5.5, 5.5), Lighter(palette::Steel, 0.3));
        for (int i = 0; i < 6; ++i) {
            // Six spokes 60 degrees apart, each 4 long, so they stay inside the head's radius of
            // 5.5.
            const double a = i * M_PI / 3;
            s.Line(head, head + QPointF(4 * std::cos(a), 4 * std::sin(a)), palette::DarkSteel, 0.4);
        }
    }
    s.Detail(Box(-3, 6, 6, 10, 3), QColor(0x3d, 0x9a, 0xd0));
    s.Detail(Oval(0, 22, 1.6, 1.6), QColor(0x50, 0xe0, 0x60), 0.3);
    s.p.restore();
}

void MobilePhone(Sketch& s) {
    s.p.save();
    s.p.translate(40, 40);
    s.p.rotate(-10);
    s.Part(Box(-17, -30, 34, 60, 5), QColor(0x22, 0x24, 0x28));
    // Gradient points are in the painter's units, not relative to the filled rectangle, so they
    // have to move along with the screen.
    QLinearGradient screen(-14, -26, 14, 24);
    screen.setColorAt(0, QColor(0x4a, 0xa8, 0xe8));
    screen.setColorAt(1, QColor(0x6a, 0x3a, 0xb8));
    s.p.fillRect(QRectF(-14, -25, 28, 49), screen);
    const QColor icons[] = {palette::Yellow, palette::Red, palette::Green, palette::White};
    // Three icons to a row, with two in the last. Icon 7 falls in column 1 of row 2, at (-2.5,
    // -2), and takes colour 7 % 4 = 3, white.
    for (int i = 0; i < 8; ++i)
        s.Detail(Box(-11 + (i % 3) * 8.5, -20 + (i / 3) * 9, 5.5, 5.5, 1.4), icons[i % 4], 0.3);
    s.Detail(Box(-4, -28.5, 8, 1.4, 0.7), QColor(0x50, 0x50, 0x58), 0);
    s.Detail(Oval(0, 27, 1.8, 1.8), QColor(0x50, 0x50, 0x58), 0);
    s.p.restore();
}

void SteamIron(Sketch& s) {
    QPainterPath sole;
    sole.moveTo(10, 64);
    sole.lineTo(62, 64);
    sole.cubicTo(68, 64, 72, 60, 72, 56);
    sole.lineTo(22, 56);
    sole.cubicTo(16, 56, 12, 59, 10, 64);
    s.Part(sole, palette::Steel, Light::Down);
    QPainterPath body;
    body.moveTo(14, 56);
    body.cubicTo(20, 36, 44, 34, 70, 54);
    body.lineTo(70, 56);
    body.closeSubpath();
    s.Part(body, QColor(0x3d, 0x8a, 0xc8));
    QPainterPath handle;
    handle.moveTo(24, 44);
    handle.cubicTo(24, 26, 34, 24, 60, 26);
    handle.lineTo(62, 30);
    handle.cubicTo(50, 30, 34, 30, 32, 42);
    handle.closeSubpath();
    s.Part(handle, Plastic);
    // The post that carries the front end of the handle down into the body.
    s.Part(Box(56, 26, 6, 22, 3), Plastic);
    s.Detail(Box(30, 47, 14, 5, 2), QColor(0xa8, 0xe0, 0xf8));
    s.Detail(Oval(52, 49, 3, 3), palette::Red);
    QPainterPath cord;
    cord.moveTo(60, 30);
    cord.cubicTo(68, 20, 74, 30, 76, 40);
    // Stroked straight on the painter rather than added as a part, so neither the film nor the
    // shadow stretches to the cord, which runs out to x = 76 while the iron ends at 72.
    s.p.strokePath(cord, QPen(palette::Ink, 1.4));
}

void ClockRadio(Sketch& s) {
    s.Box3D(QRectF(10, 34, 54, 32), 10, QColor(0x5a, 0x3a, 0x2a));
    // Speaker grille and the glowing time.
    s.Detail(Oval(25, 50, 10, 10), QColor(0x2a, 0x1c, 0x14));
    // Six slots, at 42 to 57 in steps of 3.
    for (double y = 42; y < 59; y += 3)
        s.Line(QPointF(17, y), QPointF(33, y), QColor(0x6a, 0x50, 0x40), 0.8);
    s.Detail(Box(38, 42, 22, 12, 1.5), QColor(0x18, 0x0c, 0x08));
    s.Label(QRectF(38, 42, 22, 12), "7:30", 8.5, QColor(0xff, 0x44, 0x2a));
    for (int i = 0; i < 3; ++i)
        s.Detail(Box(40 + i * 7, 58, 5, 3, 1), palette::Steel, 0.4);
    // The two buttons lie above y = 34, where the front begins, and so appear on the top face.
    s.Detail(Box(22, 28, 8, 3, 1), palette::Steel, 0.5);
    s.Detail(Box(40, 26, 8, 3, 1), palette::Steel, 0.5);
}

void HairDryer(Sketch& s) {
    const QColor body(0xd8, 0x4a, 0x8a);
    // The handle first, then the barrel with its nozzle and the round back.
    s.Part(Poly({QPointF(30, 40), QPointF(42, 40), QPointF(38, 70), QPointF(28, 70)}), body);
    s.Detail(Box(31, 48, 6, 8, 2), palette::White);
    // The nozzle starts at 56 but the barrel reaches 62, so the barrel has to follow to cover the
    // joint.
    s.Part(Box(56, 24, 16, 18, 3), QColor(0x3a, 0x3a, 0x40), Light::Down);
    s.Part(Box(18, 20, 44, 26, 12), body, Light::Down);
    s.Part(Oval(20, 33, 8, 13), Darker(body, 0.1), Light::Round);
    // Counting from -2 to 2 spaces the five vents evenly about y = 33, the middle of the round
    // back.
    for (int i = -2; i <= 2; ++i)
        s.Line(QPointF(16, 33 + i * 4.2), QPointF(24, 33 + i * 4.2), QColor(0x5a, 0x18, 0x38), 1);
    QPainterPath cord;
    cord.moveTo(33, 70);
    cord.cubicTo(32, 76, 20, 74, 14, 68);
    s.p.strokePath(cord, QPen(palette::Ink, 1.4));
}

void Toaster(Sketch& s) {
    // Two slices of toast peeking out of a chrome toaster.
    for (double x : {22.0, 40.0}) {
        // The slices reach down to 34 and the toaster's front begins at 28. The box drawn after
        // them hides their lower ends, so they seem to stand inside.
        s.Part(Box(x, 16, 16, 18, 5), QColor(0xd8, 0x9a, 0x48));
        s.Detail(Box(x + 2, 18, 12, 14, 3), QColor(0xf4, 0xd8, 0x9a), 0);
    }
    const QRectF front(12, 28, 52, 38);
    s.Box3D(front, 10, QColor(0xc0, 0xc8, 0xcc));
    // The slots are slanted to follow the top face: the back edge is the front edge moved 6 right
    // and 3.6 up. The second slot repeats this 18 further right.
    s.Detail(Poly({QPointF(20, 28), QPointF(38, 28), QPointF(44, 24.4), QPointF(26, 24.4)}),
             QColor(0x2a, 0x2a, 0x2c), 0);
    s.Detail(Poly({QPointF(38, 28), QPointF(56, 28), QPointF(62, 24.4), QPointF(44, 24.4)}),
             QColor(0x2a, 0x2a, 0x2c), 0);
    // A translucent shine, filled directly because a detail would get an ink outline.
    s.p.fillRect(QRectF(16, 31, 6, 30), QColor(255, 255, 255, 120));
    s.Detail(Box(66, 38, 6, 4, 1.5), palette::Ink);
    s.Detail(Oval(52, 58, 3, 3), palette::Ink);
    // The feet are parts, so the footprint ends at 69 instead of 66 and the shadow falls under
    // them, not under the body.
    s.Part(Box(14, 66, 8, 3, 1), palette::Ink, Light::Flat);
    s.Part(Box(54, 66, 8, 3, 1), palette::Ink, Light::Flat);
}

void CoffeeMachine(Sketch& s) {
    const QColor body(0x8a, 0x2a, 0x22);
    s.Part(Box(16, 14, 44, 14, 3), body, Light::Down);
    s.Part(Box(16, 26, 14, 44, 2), body, Light::Across);
    // The base covers the lower end of the left column, which runs on to 70. The right column
    // stops at 64, where the base begins.
    s.Part(Box(14, 64, 50, 8, 2), QColor(0x3a, 0x3a, 0x40), Light::Down);
    s.Part(Box(52, 26, 8, 38, 2), Darker(body, 0.1), Light::Across);
    // The group head with its handle, and a cup below.
    s.Part(Box(34, 28, 14, 6, 2), palette::Steel, Light::Down);
    // The handle crosses in front of the right column and sticks out to 64, so it must follow that
    // column.
    s.Part(Box(44, 30, 20, 4, 2), QColor(0x2a, 0x2a, 0x2c), Light::Down);
    s.Part(Box(34, 52, 12, 11, 2), palette::White, Light::Across);
    QPainterPath ear;
    ear.addEllipse(QPointF(47, 57), 3, 3);
    // Only the ring is stroked, which leaves the ear open. Its centre is 1 outside the cup's edge
    // at 46, so it joins the cup.
    s.p.strokePath(ear, InkPen(1));
    s.Detail(Box(35, 53, 10, 2), QColor(0x6b, 0x3a, 0x1e), 0);
    s.Line(QPointF(38, 36), QPointF(38, 50), QColor(0x6b, 0x3a, 0x1e), 1.2);
    for (int i = 0; i < 2; ++i)
        s.Detail(Oval(24 + i * 16, 20, 3, 3), palette::Steel);
    s.Detail(Box(20, 34, 6, 10, 1), QColor(0x60, 0xd0, 0x70), 0.5);
}

void Microwave(Sketch& s) {
    const QRectF front(8, 28, 56, 36);
    s.Box3D(front, 10, QColor(0xe8, 0xe6, 0xe0));
    s.Detail(Box(12, 32, 36, 28, 2), Glass);
    QLinearGradient glow(12, 32, 48, 60);
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x8a, 160));
    glow.setColorAt(1, QColor(0xff, 0xa0, 0x30, 40));
    // The glow is translucent and belongs between the glass below it and the dish above it.
    s.p.fillRect(QRectF(14, 34, 32, 24), glow);
    s.Detail(Oval(30, 54, 10, 2.4), QColor(0xd0, 0xd0, 0xd8, 180), 0.4);
    s.Detail(Box(50, 32, 12, 6, 1), QColor(0x20, 0x30, 0x28));
    s.Label(QRectF(50, 32, 12, 6), "0:45", 4.5, QColor(0x60, 0xf0, 0x80));
    // A 3 x 3 keypad. The last key ends at y = 50.8, clear of the long button at 53.
    for (int i = 0; i < 9; ++i)
        s.Detail(Box(51 + (i % 3) * 3.6, 41 + (i / 3) * 3.6, 2.6, 2.6, 0.6), palette::Steel, 0.3);
    s.Detail(Box(51, 53, 10, 4, 1), palette::DarkSteel, 0.4);
}

void Printer(Sketch& s) {
    // The blank sheet goes in first so that the printer's box covers its lower end. The printed
    // sheet further down comes after the box, as it lies in front.
    s.Part(Poly({QPointF(24, 30), QPointF(50, 30), QPointF(54, 10), QPointF(30, 10)}),
           palette::White);
    s.Box3D(QRectF(8, 32, 58, 24), 12, QColor(0x4a, 0x4e, 0x56));
    s.Detail(Box(14, 44, 40, 3), QColor(0x1a, 0x1a, 0x1e), 0);
    s.Part(Poly({QPointF(14, 46), QPointF(54, 46), QPointF(58, 66), QPointF(10, 66)}),
           palette::White, Light::Flat);
    // Four lines of print, each 3 shorter than the one above: they end at x = 46, 43, 40 and 37.
    for (double y = 52; y < 64; y += 3)
        s.Line(QPointF(17, y), QPointF(46 - (y - 52), y), QColor(0x70, 0x80, 0x98), 0.7);
    // Covers the start of the first two lines, like a picture set into the text.
    s.Detail(Box(18, 50, 8, 6), QColor(0x3d, 0x9a, 0xd0), 0);
    s.Detail(Oval(60, 38, 1.6, 1.6), QColor(0x50, 0xe0, 0x60), 0.3);
    s.Detail(Box(50, 36, 6, 3, 1), palette::Steel, 0.3);
}

void VacuumCleaner(Sketch& s) {
    const QColor red(0xd0, 0x34, 0x26);
    // Wand and hose behind, the canister and the floor head in front.
    QPainterPath hose;
    hose.moveTo(36, 40);
    hose.cubicTo(44, 22, 58, 20, 60, 30);
    // Two strokes of one path make an outlined tube: 6 wide in ink, then 4.2 in grey, which leaves
    // a rim of 0.9 on both sides.
    s.p.strokePath(hose, QPen(palette::Ink, 6, Qt::SolidLine, Qt::RoundCap));
    s.p.strokePath(hose, QPen(QColor(0x5a, 0x5e, 0x66), 4.2, Qt::SolidLine, Qt::RoundCap));
    // The wand hides the upper end of the hose at (60, 30), and the canister below hides the other
    // at (36, 40). Both have to be drawn after the hose.
    s.Part(Poly({QPointF(58, 28), QPointF(62, 28), QPointF(68, 64), QPointF(64, 64)}),
           palette::Steel, Light::Across);
    s.Part(Box(58, 62, 18, 6, 2), QColor(0x3a, 0x3a, 0x40), Light::Down);
    s.Part(Oval(30, 52, 22, 15), red, Light::Round);
    s.Detail(Oval(30, 48, 12, 6), Lighter(red, 0.2), 0.6);
    // The wheels reach 71 and the canister only 67, so it is the wheels that set where the shadow
    // lies.
    s.Part(Oval(18, 66, 5, 5), QColor(0x2a, 0x2a, 0x2c), Light::Round);
    s.Part(Oval(42, 66, 5, 5), QColor(0x2a, 0x2a, 0x2c), Light::Round);
    s.Detail(Oval(40, 44, 3, 3), palette::Steel);
}

void Television(Sketch& s) {
    s.Part(Poly({QPointF(34, 58), QPointF(46, 58), QPointF(50, 68), QPointF(30, 68)}),
           QColor(0x3a, 0x3a, 0x40));
    s.Part(Box(22, 66, 36, 4, 2), QColor(0x2a, 0x2a, 0x30), Light::Down);
    // The case ends at 60 and hides the top of the stand, which starts at 58.
    s.Part(Box(6, 14, 68, 46, 3), QColor(0x22, 0x22, 0x26));
    // A sunny picture on the screen.
    const QRectF screen(9, 17, 62, 38);
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(0x5a, 0xb0, 0xf0));
    sky.setColorAt(1, QColor(0xc8, 0xe8, 0xff));
    s.p.fillRect(screen, sky);
    // The outline starts and ends exactly on the screen's sides and closes along its bottom, so no
    // clip is needed to keep the hills off the case.
    QPainterPath hills;
    hills.moveTo(screen.left(), 44);
    hills.cubicTo(24, 34, 36, 40, 46, 44);
    hills.cubicTo(56, 36, 66, 38, screen.right(), 42);
    hills.lineTo(screen.right(), screen.bottom());
    hills.lineTo(screen.left(), screen.bottom());
    hills.closeSubpath();
    s.p.fillPath(hills, palette::Green);
    s.p.fillPath(Oval(58, 25, 4, 4), palette::Yellow);
    // Sits in the strip of case between the screen's end at 55 and the case's end at 60.
    s.Detail(Oval(68, 57.5, 0.9, 0.9), palette::Red, 0);
}

void WashingMachine(Sketch& s) {
    s.Box3D(QRectF(14, 14, 48, 56), 9, Plastic);
    s.Detail(Box(14, 14, 48, 11), QColor(0xdc, 0xda, 0xd4), 0.6);
    s.Detail(Oval(52, 19.5, 3.4, 3.4), palette::Steel);
    s.Detail(Box(20, 17, 14, 5, 1), QColor(0x3a, 0x4a, 0x58));
    // Radius 16 under a glass of 12.5 leaves a steel rim 3.5 wide. Both are centred on the front,
    // at 14 + 24 = 38.
    s.Detail(Oval(38, 47, 16, 16), palette::Steel);
    s.Detail(Oval(38, 47, 12.5, 12.5), QColor(0x4a, 0x8a, 0xc8));
    // Washing turning in the water.
    s.Detail(Oval(34, 50, 5, 3), palette::Red, 0.4);
    s.Detail(Oval(42, 45, 4, 3), palette::Yellow, 0.4);
    s.Detail(Oval(40, 53, 4, 2.5), palette::White, 0.4);
    s.p.fillPath(Oval(33, 42, 4, 2.5), QColor(255, 255, 255, 150));
}

void Fridge(Sketch& s) {
    const QColor steel(0xd8, 0xdc, 0xde);
    s.Box3D(QRectF(20, 6, 38, 66), 9, steel);
    // The gap between the two doors. The handles lie on either side of it, at 14 to 24 and 34 to
    // 54.
    s.Line(QPointF(20, 28), QPointF(58, 28), palette::Ink, 1);
    s.Part(Box(52, 14, 3, 10, 1.5), palette::DarkSteel, Light::Across);
    s.Part(Box(52, 34, 3, 20, 1.5), palette::DarkSteel, Light::Across);
    s.Detail(Box(26, 36, 10, 6, 1), QColor(0x3a, 0x4a, 0x58));
    // Qt reads narrow literals as UTF-8, so this file has to stay in that encoding for the degree
    // sign to come out right.
    s.Label(QRectF(26, 36, 10, 6), "4°", 4, QColor(0x80, 0xd0, 0xff));
    s.p.fillRect(QRectF(23, 10, 4, 58), QColor(255, 255, 255, 110));
}

// The names are the keys FindDrawing compares with the item names, so a changed spelling here
// turns that product into a plain parcel.
constexpr ItemDrawing Drawings[] = {
    {"electric-shaver", ElectricShaver},
    {"mobile-phone", MobilePhone},
    {"steam-iron", SteamIron},
    {"clock-radio", ClockRadio},
    {"hair-dryer", HairDryer},
    {"toaster", Toaster},
    {"coffee-machine", CoffeeMachine},
    {"microwave", Microwave},
    {"printer", Printer},
    {"vacuum-cleaner", VacuumCleaner},
    {"television", Television},
    {"washing-machine", WashingMachine},
    {"fridge", Fridge},
};

} // namespace

std::span<const ItemDrawing> ApplianceDrawings() {
    // The array lives as long as the program, so the span stays valid for callers.
    return Drawings;
}

} // namespace pictures
