// SPDX-License-Identifier: GPL-3.0-or-later
#include "MachineParts.h"
#include "Pictures.h"
#include "Props.h"
#include "core/Catalogs.h"

#include <QLinearGradient>

#include <array>
#include <cmath>

namespace pictures {

namespace {

enum class Family { Hand, Half, Full };

// How each model looks; bigger models get wider bodies and more equipment.
struct MachineLook {
    Family family;
    double width;  // front width of the main body
    double height; // height of the main body
    int variant;   // detail level within the family
};

constexpr std::array<MachineLook, rollopack::ModelCount> Looks = {{
    {Family::Hand, 62, 8, 0},  // baby-SL: bar sealer on a small table
    {Family::Hand, 70, 9, 1},  // baby-3246: bar sealer with a foil roll
    {Family::Hand, 80, 9, 2},  // evo-3246: L-frame sealer on a table
    {Family::Hand, 92, 10, 2}, // evo-4255
    {Family::Hand, 96, 8, 3},  // dibi-4255: L-frame sealer on a cabinet
    {Family::Hand, 112, 8, 3}, // dibi-6084
    {Family::Hand, 136, 9, 3}, // dibi-80150
    {Family::Half, 72, 34, 0}, // espert-5040: L-sealer with an outfeed conveyor
    {Family::Half, 76, 38, 1}, // espert-7555
    {Family::Half, 88, 42, 2}, // espert-11580
    {Family::Full, 70, 26, 0}, // mec-A: shrink tunnel on a conveyor
    {Family::Full, 80, 29, 1}, // mec-B
    {Family::Full, 78, 31, 2}, // mec-C: with its own sealer
    {Family::Full, 86, 34, 3}, // mec-D
    {Family::Full, 92, 40, 4}, // mec-BIG
}};

constexpr double Ink = MachineInk;

// The sealing arm of a bar sealer, hinged at the back right and raised.
void SealingArm(QPainter& p, QPointF hinge, double length) {
    p.save();
    p.translate(hinge);
    // Turned past the half circle, the arm points to the left and up; its
    // underside, with the heated strip, is then the local negative y.
    p.rotate(196);
    Solid(p, Box(0, -2.2, length, 4.4, 1.5), palette::HandMachine, Ink, Light::Down);
    Solid(p, Box(length * 0.08, -3.8, length * 0.82, 1.6), QColor(0x8a, 0x52, 0x2e), 0.5,
          Light::Flat);
    Solid(p, Box(length - 2, -3.2, 12, 6.4, 3.2), palette::Red, Ink, Light::Down);
    p.restore();
    Solid(p, Oval(hinge.x(), hinge.y(), 3.2, 3.2), palette::DarkSteel, Ink, Light::Round);
}

// An L-frame lid hinged at the back edge of a deck and lifted at the front.
void LFrameLid(QPainter& p, double x0, double x1, double deckY, double depth, double lift) {
    const QPointF backLeft(x0 + depth, deckY - depth * 0.6), backRight(x1 + depth, backLeft.y());
    const QPointF frontLeft(x0 + depth * 0.5, deckY - lift),
        frontRight(x1 + depth * 0.5, frontLeft.y());
    const QPainterPath lid = Poly({backLeft, backRight, frontRight, frontLeft});
    p.fillPath(lid, QColor(0xd8, 0xf0, 0xf4, 60));
    p.strokePath(lid, QPen(palette::DarkSteel, 1.6));
    // The two heated bars that make the L.
    p.setPen(QPen(QColor(0xb8, 0x40, 0x28), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(frontLeft, frontRight);
    p.drawLine(frontRight, backRight);
    // A gas strut and the handle.
    p.setPen(QPen(palette::DarkSteel, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1 + depth * 0.7, deckY - depth * 0.3),
               QPointF(x1 + depth * 0.5, frontRight.y() + 2));
    const QPointF grip((frontLeft.x() + frontRight.x()) / 2, frontLeft.y());
    Solid(p, Box(grip.x() - 9, grip.y() - 5, 18, 4.5, 2.2), palette::Red, Ink, Light::Down);
    p.setPen(QPen(palette::DarkSteel, 1.4));
    p.drawLine(grip + QPointF(-6, -1), grip + QPointF(-6, 1.5));
    p.drawLine(grip + QPointF(6, -1), grip + QPointF(6, 1.5));
}

void DrawHandSealer(QPainter& p, const MachineLook& look, const QString& name) {
    const double cx = 88, w = look.width, depth = 8;
    const double x0 = cx - w / 2, x1 = cx + w / 2;
    const bool cabinet = look.variant == 3;
    const double deckY = cabinet ? 58 : 60;
    SoftShadow(p, QRectF(x0 - 6, FloorLine - 6, w + 20, 10));

    if (cabinet) {
        SolidBox(p, QRectF(x0, deckY, w, FloorLine - 1 - deckY), depth,
                 Darker(palette::HandMachine, 0.1), Ink);
        const int doors = w > 100 ? 3 : 2;
        for (int i = 0; i < doors; ++i) {
            const double dx = x0 + 3 + i * (w - 6) / doors;
            Solid(p, Box(dx, deckY + 5, (w - 6) / doors - 2, FloorLine - deckY - 10, 1),
                  palette::HandMachine, 0.6);
            Solid(p, Box(dx + (w - 6) / doors - 7, deckY + 12, 2, 7, 1), palette::DarkSteel, 0.4,
                  Light::Flat);
        }
    } else {
        // A workbench: a wooden top on steel legs.
        Leg(p, x0 + 4, deckY + 3);
        Leg(p, x1 - 4, deckY + 3);
        Leg(p, x1 + depth - 4, deckY - 1, 2.4);
        SolidBox(p, QRectF(x0 - 3, deckY, w + 6, 4), depth, palette::Wood, Ink);
    }

    const double baseTop = deckY - look.height;
    if (look.variant >= 1) {
        // The foil roll on its holder behind the sealer.
        const double r = look.variant == 1 ? 5 : 4 + w / 30;
        const QRectF roll(x0 + 4 + depth, baseTop - depth * 0.6 - 2 * r + 1, w * 0.78, 2 * r);
        p.setPen(QPen(palette::DarkSteel, 1.5));
        p.drawLine(QPointF(roll.left() + 2, roll.center().y()), QPointF(roll.left() + 2, baseTop));
        p.drawLine(QPointF(roll.right() + 1, roll.center().y()),
                   QPointF(roll.right() + 1, baseTop));
        FoilRollLying(p, roll, Ink * 0.8);
    }
    SolidBox(p, QRectF(x0, baseTop, w, look.height), depth, palette::HandMachine, Ink);
    // A heat dial and a pilot lamp on the front.
    Solid(p, Oval(x1 - 6, baseTop + look.height / 2, 2.6, 2.6), palette::Cream, 0.6, Light::Round);
    Solid(p, Oval(x1 - 12, baseTop + look.height / 2, 1.5, 1.5), QColor(0xff, 0x60, 0x30), 0.4,
          Light::Round);

    if (look.variant <= 1)
        SealingArm(p, QPointF(x1 + depth * 0.4, baseTop - depth * 0.3), w * 0.82);
    else
        LFrameLid(p, x0 + 3, x1 - 6, baseTop, depth, 14 + w / 12);

    const double plateY = cabinet ? deckY + (FloorLine - deckY) / 2 : baseTop + look.height / 2;
    const double plateX =
        cabinet ? cx : x0 + 4 + QFontMetricsF(Font(8)).horizontalAdvance(name) / 2 + 4;
    Nameplate(p, QPointF(plateX, plateY), name, 8);
}

void DrawHalfAutomatic(QPainter& p, const MachineLook& look, const QString& name) {
    const double w = look.width, h = look.height, depth = 10;
    const double conveyorLength = 148 - w;
    const double x0 = 22, x1 = x0 + w;
    const double top = FloorLine - 2 - h;
    SoftShadow(p, QRectF(x0 - 8, FloorLine - 6, w + conveyorLength + 16, 10));

    // The foil roll lies behind the sealing frame and reaches out at the left.
    const double r = 4.5 + look.variant * 0.8;
    const QRectF roll(x0 - 14, top - depth * 0.6 - 2 * r - 1, w * 0.7, 2 * r);
    Conveyor(p, x1 - 2, x1 + conveyorLength, top + 8, Darker(palette::HalfMachine, 0.15));
    Parcel(p, QRectF(x1 + conveyorLength * 0.5, top + 8 - 13, 16, 13), 5, palette::Cardboard, 0.7);

    p.setPen(QPen(palette::DarkSteel, 1.6));
    p.drawLine(QPointF(roll.left() + 3, roll.center().y()), QPointF(roll.left() + 3, top + 12));
    p.drawLine(QPointF(roll.left() + 3, top + 12), QPointF(x0, top + 12));
    FoilRollLying(p, roll, Ink * 0.8);
    SolidBox(p, QRectF(x0, top, w, h), depth, palette::HalfMachine, Ink);
    // Doors, a kick plate and a control box.
    Solid(p, Box(x0 + 3, top + 13, w * 0.55, h - 18, 1), Lighter(palette::HalfMachine, 0.08), 0.6);
    Solid(p, Box(x0, FloorLine - 5, w, 3), palette::DarkSteel, 0.6, Light::Flat);
    ControlBox(p, QRectF(x1 - w * 0.34, top + 13, w * 0.28, h * 0.42), Lighter(palette::Cream, 0.1),
               look.variant >= 1);

    // The sealing frame on the deck, pressed down by two air cylinders on a bridge.
    const double deck = top - depth * 0.6;
    p.setPen(QPen(palette::DarkSteel, 1.6));
    p.drawLine(QPointF(x0 + 6, deck + 2), QPointF(x0 + 6, deck - 24));
    p.drawLine(QPointF(x1 - 4, deck + 2), QPointF(x1 - 4, deck - 24));
    Solid(p, Box(x0 + 3, deck - 27, w - 4, 4, 1), palette::DarkSteel, Ink, Light::Down);
    for (double x : {x0 + w * 0.32, x0 + w * 0.68}) {
        Solid(p, Box(x - 3, deck - 23, 6, 10, 1.5), palette::Steel, 0.7, Light::Across);
        p.setPen(QPen(palette::DarkSteel, 1.2));
        p.drawLine(QPointF(x, deck - 13), QPointF(x, deck - 6));
    }
    Solid(p, Box(x0 + 8, deck - 7, w - 14, 3.5, 1), QColor(0xb8, 0x40, 0x28), Ink, Light::Down);
    Nameplate(p, QPointF(x0 + w / 2, top + 6.5), name, 8);
}

// The shrink tunnel: a long hood over the belt, glowing inside, with fans on top.
void Tunnel(QPainter& p, const QRectF& body, double depth, int fans) {
    SolidBox(p, body, depth, palette::FullMachine, Ink);
    const QRectF window(body.left() + 5, body.top() + body.height() * 0.22, body.width() - 25,
                        body.height() * 0.42);
    QLinearGradient glow(window.topLeft(), window.bottomLeft());
    glow.setColorAt(0, QColor(0x3a, 0x12, 0x08));
    glow.setColorAt(0.6, QColor(0xe0, 0x58, 0x18));
    glow.setColorAt(1, QColor(0xff, 0xb0, 0x40));
    Solid(p, Box(window.x(), window.y(), window.width(), window.height(), 1.5), palette::Ink, 0,
          Light::Flat);
    p.fillRect(window.adjusted(1, 1, -1, -1), glow);
    // A parcel shrinking inside, seen through the glass.
    const double ph = window.height() * 0.5;
    p.fillRect(QRectF(window.center().x() - ph * 0.7, window.bottom() - ph - 1, ph * 1.4, ph),
               QColor(0x5a, 0x22, 0x0c, 200));
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.drawLine(window.topLeft() + QPointF(3, 3), window.topLeft() + QPointF(9, 3));
    p.setPen(QPen(palette::Ink, 0.8));
    p.drawRoundedRect(window, 1.5, 1.5);
    ControlBox(p, QRectF(body.right() - 17, body.top() + 4, 13, body.height() * 0.62),
               Lighter(palette::Cream, 0.1), body.height() > 28);
    Vents(p,
          QRectF(body.left() + 6, body.bottom() - body.height() * 0.22, body.width() * 0.45,
                 body.height() * 0.12),
          6);
    // Fan housings on the roof.
    for (int i = 0; i < fans; ++i) {
        const double fx = body.left() + body.width() * (i + 0.5) / fans + depth * 0.5;
        const double fy = body.top() - depth * 0.3;
        Solid(p, Box(fx - 6, fy - 6, 12, 6, 2), Darker(palette::FullMachine, 0.2), Ink,
              Light::Across);
        Solid(p, Oval(fx, fy - 6, 6, 1.8), palette::DarkSteel, 0.6, Light::Flat);
    }
    // Strip curtains where the belt goes in and out.
    for (double x : {body.left(), body.right()})
        p.fillRect(QRectF(x - 1.5, body.bottom() - 9, 3, 7), QColor(0x30, 0x2c, 0x28));
}

// The sealer of a full automatic line: a cabinet with the film roll above it.
void InlineSealer(QPainter& p, const QRectF& body, double depth) {
    const double r = 4.5;
    FoilRollLying(
        p, QRectF(body.left() + 4, body.top() - depth * 0.6 - 2 * r - 5, body.width() - 6, 2 * r),
        Ink * 0.8);
    p.setPen(QPen(palette::DarkSteel, 1.2));
    p.drawLine(QPointF(body.left() + 6, body.top() - depth * 0.6 - r - 5),
               QPointF(body.left() + 6, body.top()));
    SolidBox(p, body, depth, Lighter(palette::FullMachine, 0.12), Ink);
    Solid(p, Box(body.left() + 3, body.top() + 4, body.width() - 6, 3, 1), QColor(0xb8, 0x40, 0x28),
          0.7, Light::Down);
    Solid(p, Box(body.left() + 3, body.top() + 10, body.width() - 6, body.height() - 14, 1),
          Darker(palette::FullMachine, 0.05), 0.6);
}

void DrawFullAutomatic(QPainter& p, const MachineLook& look, const QString& name) {
    const double depth = 9;
    const double beltTop = FloorLine - 30;
    const bool sealer = look.variant >= 2;
    const double sealerWidth = sealer ? 26 + look.variant * 2 : 0;
    const double sealerLeft = 12;
    const double tunnelLeft = sealer ? sealerLeft + sealerWidth + 8 : 62 - look.width / 4;
    const QRectF tunnel(tunnelLeft, beltTop + 6 - look.height, look.width, look.height);
    SoftShadow(p, QRectF(4, FloorLine - 6, 172, 10));

    Conveyor(p, 4, 172, beltTop, palette::DarkSteel);
    if (sealer)
        InlineSealer(p, QRectF(sealerLeft, beltTop - 20, sealerWidth, 26), depth * 0.8);
    else
        Parcel(p, QRectF(14, beltTop - 11, 14, 11), 4, palette::Cardboard, 0.7);
    Parcel(p, QRectF(tunnel.right() + 12, beltTop - 12, 16, 12), 5, QColor(0xd0, 0x70, 0x40), 0.7);
    Tunnel(p, tunnel, depth, 1 + look.variant / 2);
    // Legs under the tunnel; the bigger lines carry a signal tower.
    Leg(p, tunnel.left() + 6, tunnel.bottom(), 3.4);
    Leg(p, tunnel.right() - 6, tunnel.bottom(), 3.4);
    if (look.variant >= 3)
        SignalTower(p, QPointF(tunnel.left() + 10, tunnel.top() - depth * 0.6), 18);
    Nameplate(p,
              QPointF(tunnel.left() + (tunnel.width() - 20) / 2 + 2,
                      tunnel.bottom() - tunnel.height() * 0.17 - 1),
              name, 8);
}

} // namespace

void DrawMachine(QPainter& p, QSizeF size, int model) {
    Backdrop(p, size);
    const MachineLook& look = Looks.at(static_cast<std::size_t>(model - 1));
    const QString name = rollopack::Models()[model].ShopName;
    switch (look.family) {
    case Family::Hand:
        DrawHandSealer(p, look, name);
        break;
    case Family::Half:
        DrawHalfAutomatic(p, look, name);
        break;
    case Family::Full:
        DrawFullAutomatic(p, look, name);
        break;
    }
}

} // namespace pictures
