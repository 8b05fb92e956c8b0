// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "Props.h"
#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <functional>

namespace pictures {

namespace {

// Drawn in the units of the big picture; the small one is the same scaled down.
constexpr double Width = 280, Height = 210;
// The y axis points down, so a wall 52 high starts at Ground - 52 and ends here. The 42 units
// below, down to Height, are the yard.
constexpr double Ground = 168; // where the buildings stand
// A line width in drawing units, not a colour; the colour of the same name is palette::Ink.
constexpr double Ink = 1.1;

const QColor BrickRed(0xb4, 0x5a, 0x3c);
const QColor Plaster(0xee, 0xdc, 0xb8);
const QColor Cladding(0x8c, 0xa4, 0xb4);
const QColor RoofGrey(0x5c, 0x5a, 0x5e);

// Covers the whole picture with opaque paint, sky down to Ground and yard below it, so it has to
// run before any building is drawn.
void Scenery(QPainter& p) {
    QLinearGradient sky(0, 0, 0, Ground);
    sky.setColorAt(0, QColor(0x6a, 0xae, 0xe0));
    sky.setColorAt(0.75, QColor(0xc6, 0xe2, 0xf0));
    sky.setColorAt(1, QColor(0xf4, 0xe8, 0xcc));
    p.fillRect(QRectF(0, 0, Width, Ground), sky);
    for (const QPointF c : {QPointF(50, 32), QPointF(210, 22)}) {
        for (const QPointF puff : {QPointF(-16, 4), QPointF(0, 0), QPointF(16, 3), QPointF(6, 6)}) {
            QRadialGradient cloud(c + puff, 14);
            cloud.setColorAt(0, QColor(255, 255, 255, 230));
            cloud.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(cloud);
            p.drawEllipse(c + puff, 14, 10);
        }
    }
    // Far hills, the grass and the paved yard in front.
    QPainterPath hills;
    hills.moveTo(0, Ground - 18);
    hills.cubicTo(60, Ground - 34, 120, Ground - 16, 170, Ground - 24);
    hills.cubicTo(220, Ground - 34, 250, Ground - 20, Width, Ground - 26);
    hills.lineTo(Width, Ground);
    hills.lineTo(0, Ground);
    hills.closeSubpath();
    p.fillPath(hills, QColor(0x9c, 0xc0, 0x84));
    // The strip reaches 4 units below Ground, but the yard painted next covers that part; 6 units
    // of grass stay visible.
    p.fillRect(QRectF(0, Ground - 6, Width, 10), QColor(0x7c, 0xa8, 0x5a));
    QLinearGradient yard(0, Ground, 0, Height);
    yard.setColorAt(0, QColor(0xb8, 0xae, 0x9c));
    yard.setColorAt(1, QColor(0x8c, 0x82, 0x72));
    p.fillRect(QRectF(0, Ground, Width, Height - Ground), yard);
    p.setPen(QPen(QColor(0xf0, 0xe8, 0xd0, 140), 1.6, Qt::DashLine));
    p.drawLine(QPointF(0, Ground + 30), QPointF(Width, Ground + 30));
}

// The base is the foot of the trunk, and everything else is a multiple of size. Size is not the
// full height: the upper leaf ball is placed 1.15 sizes up, which is 57.5 units for a tree of size
// 50. The leaves come after the trunk to hide its top.
void Tree(QPainter& p, QPointF base, double size) {
    SoftShadow(p, QRectF(base.x() - size * 0.6, base.y() - 3, size * 1.2, 6), 80);
    Solid(p, Box(base.x() - size * 0.08, base.y() - size * 0.7, size * 0.16, size * 0.7),
          palette::DarkWood, Ink, Light::Across);
    for (const QPointF leaf : {QPointF(-0.25, -0.85), QPointF(0.25, -0.85), QPointF(0, -1.15)})
        Solid(
            p,
            Oval(base.x() + leaf.x() * size, base.y() + leaf.y() * size, size * 0.36, size * 0.32),
            QColor(0x4c, 0x8a, 0x36), Ink, Light::Round);
}

// Horizontal lines of bricks over a wall.
void Brickwork(QPainter& p, const QPainterPath& wall, const QColor& colour) {
    // The lines below run across the wall's whole bounding box and the clip trims them to its
    // outline. Without the restore at the end the clip would also cut off whatever the caller
    // draws next.
    p.save();
    p.setClipPath(wall);
    const QRectF b = wall.boundingRect();
    p.setPen(QPen(Darker(colour, 0.25), 0.4));
    for (double y = b.top() + 4; y < b.bottom(); y += 4) {
        p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
        // Shifts every other course by half a brick of 8. At 4 below the top the quotient is 1 and
        // the joints start at 4; at 8 below it is 2 and they start at 0.
        const double shift = static_cast<int>((y - b.top()) / 4) % 2 * 4;
        for (double x = b.left() + shift; x < b.right(); x += 8)
            p.drawLine(QPointF(x, y), QPointF(x, y - 4));
    }
    p.restore();
}

// Vertical ribs of metal sheeting.
void Ribs(QPainter& p, const QPainterPath& wall, const QColor& colour, double step = 4) {
    // Clipped to the wall as in Brickwork, so the ribs of a gable wall end at its slopes.
    p.save();
    p.setClipPath(wall);
    const QRectF b = wall.boundingRect();
    // Each rib is a dark line with a light one a unit to its right, which makes it look raised.
    // Starting half a step in keeps the first rib off the wall's edge.
    for (double x = b.left() + step / 2; x < b.right(); x += step) {
        p.setPen(QPen(Darker(colour, 0.2), 0.6));
        p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
        p.setPen(QPen(Lighter(colour, 0.25), 0.5));
        p.drawLine(QPointF(x + 1, b.top()), QPointF(x + 1, b.bottom()));
    }
    p.restore();
}

// The rectangle is the glass alone; the frame adds one unit on each side, which neighbouring
// windows have to leave room for.
void Window(QPainter& p, const QRectF& r) {
    Solid(p, Box(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2), palette::Cream, Ink * 0.8,
          Light::Flat);
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    glass.setColorAt(0, QColor(0xc8, 0xea, 0xf8));
    glass.setColorAt(0.5, QColor(0x6a, 0xa8, 0xcc));
    glass.setColorAt(1, QColor(0x3a, 0x6a, 0x8a));
    p.fillRect(r, glass);
    p.setPen(QPen(palette::Cream, 1));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

// The rectangle is the door leaf. The box over it takes 3 more units above and 1.5 on either side,
// so a door 40 high reaches up to Ground - 43.
void RollerDoor(QPainter& p, const QRectF& r, const QColor& colour) {
    Solid(p, Box(r.x(), r.y(), r.width(), r.height()), colour, Ink, Light::Down);
    p.setPen(QPen(Darker(colour, 0.25), 0.6));
    for (double y = r.top() + 3; y < r.bottom(); y += 3)
        p.drawLine(QPointF(r.left() + 0.5, y), QPointF(r.right() - 0.5, y));
    Solid(p, Box(r.x() - 1.5, r.y() - 3, r.width() + 3, 3), Darker(colour, 0.3), Ink * 0.7,
          Light::Flat);
}

void Door(QPainter& p, const QRectF& r, const QColor& colour) {
    Solid(p, Box(r.x(), r.y(), r.width(), r.height()), colour, Ink);
    Solid(p, Box(r.x() + 2, r.y() + 3, r.width() - 4, r.height() * 0.35), QColor(0x9c, 0xcc, 0xe4),
          Ink * 0.5, Light::TopLeft);
    Solid(p, Oval(r.right() - 3, r.center().y() + 3, 0.9, 0.9), palette::Yellow, 0, Light::Flat);
}

// The lettering is fixed and is not fitted to the board: a caller that changes the width has to
// choose the pixels to match, as with 8.5 for a board of 58 and 12 for one of 100.
void Sign(QPainter& p, const QRectF& r, double pixels) {
    Solid(p, Box(r.x(), r.y(), r.width(), r.height(), 2), QColor(0x71, 0x22, 0x00), Ink,
          Light::Down);
    OutlinedText(p, r, "ROLLOPACK", Font(pixels, true), palette::Yellow, QColor(0x40, 0x10, 0x00),
                 1.0);
}

// A block with a flat roof: front, right side and the roof's top with a parapet.
QPainterPath FlatBlock(QPainter& p, const QRectF& front, double depth, const QColor& wall) {
    // The side and the top go down first, so that the front's outline lies over the edges they
    // share.
    const BoxFaces faces = MakeBox(front, depth);
    Solid(p, faces.side, Darker(wall, 0.25), Ink, Light::Flat);
    Solid(p, faces.top, RoofGrey, Ink, Light::Flat);
    Solid(p, faces.front, wall, Ink);
    Solid(p, Box(front.x() - 1, front.y() - 2.5, front.width() + 2, 3), Lighter(RoofGrey, 0.3),
          Ink * 0.7, Light::Flat);
    // The front goes back to the caller as the area for Brickwork or Ribs. Doors, windows and
    // signs have to follow that texture, or its lines would run across them.
    return faces.front;
}

// A block with a gable end to the front: returns the front wall with its gable.
QPainterPath GableBlock(QPainter& p, const QRectF& front, double peak, double depth,
                        const QColor& wall, const QColor& roof) {
    // Depth runs to the right and up by 0.6 of its length: a depth of 40 moves the back edge by 40
    // and -24.
    const QPointF back(depth, -depth * 0.6);
    // The peak counts from the top of the front wall, not from the ground: a wall of 58 with a
    // peak of 30 has its ridge at Ground - 88.
    const QPointF ridge(front.center().x(), front.top() - peak);
    Solid(p,
          Poly({front.topRight(), front.topRight() + back, front.bottomRight() + back,
                front.bottomRight()}),
          Darker(wall, 0.25), Ink, Light::Flat);
    QPainterPath gable =
        Poly({front.bottomLeft(), front.topLeft(), ridge, front.topRight(), front.bottomRight()});
    Solid(p, gable, wall, Ink);
    // The roof plane seen on the right, with an overhang.
    const QPointF eave = front.topRight() + QPointF(3, 2);
    Solid(p, Poly({ridge + QPointF(0, -2), ridge + QPointF(0, -2) + back, eave + back, eave}), roof,
          Ink, Light::TopLeft);
    p.setPen(QPen(palette::Ink, Ink));
    // The left slope faces away and shows only as an edge: a thin ink line with a thick one in the
    // roof's colour over it.
    p.drawLine(front.topLeft() + QPointF(-3, 2), ridge + QPointF(0, -2));
    p.setPen(QPen(Darker(roof, 0.2), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(front.topLeft() + QPointF(-2.5, 1), ridge + QPointF(0, -1));
    p.drawLine(ridge + QPointF(0, -1), eave + QPointF(-0.5, -1));
    return gable;
}

void Truck(QPainter& p, QPointF rear, double scale) {
    // A lorry seen from the side, its back at rear (bottom left of the box).
    p.save();
    // Moving before scaling keeps rear in picture units; the other way round, the position would
    // be multiplied by the scale too.
    p.translate(rear);
    p.scale(scale, scale);
    SoftShadow(p, QRectF(-4, -3, 96, 8), 90);
    Solid(p, Box(0, -40, 62, 32, 1), palette::White, Ink);
    OutlinedText(p, QRectF(0, -36, 62, 22), "ROLLOPACK", Font(9, true), QColor(0x71, 0x22, 0x00),
                 Qt::transparent, 0);
    Solid(p, Box(2, -13, 60, 3), QColor(0x71, 0x22, 0x00), 0, Light::Flat);
    Solid(p, Box(0, -9, 88, 4), palette::DarkSteel, Ink, Light::Flat);
    QPainterPath cab = Poly(
        {QPointF(64, -8), QPointF(64, -34), QPointF(80, -34), QPointF(88, -22), QPointF(88, -8)});
    Solid(p, cab, palette::Red, Ink);
    Solid(p, Poly({QPointF(68, -31), QPointF(79, -31), QPointF(85, -22), QPointF(68, -22)}),
          QColor(0x9c, 0xcc, 0xe4), Ink * 0.6, Light::TopLeft);
    // The wheels come last to cover the chassis. Their centres are at -4, so the lorry stands at
    // about the height of rear.
    for (double x : {12.0, 24.0, 76.0}) {
        Solid(p, Oval(x, -4, 5.5, 5.5), QColor(0x26, 0x26, 0x28), Ink, Light::Round);
        Solid(p, Oval(x, -4, 2.4, 2.4), palette::Steel, 0.5, Light::Round);
    }
    p.restore();
}

// Takes the building's left and right ends and reaches 10 units past the left but 20 past the
// right, where the side wall recedes. It is called before the walls, which then hide its upper
// part.
void Shadow(QPainter& p, double left, double right) {
    SoftShadow(p, QRectF(left - 10, Ground - 6, right - left + 30, 14), 110);
}

// Like the other buildings, it is painted from back to front: tree, ground shadow, walls, texture,
// then doors and fittings.
void Garage(QPainter& p) {
    Tree(p, QPointF(62, Ground), 46);
    Shadow(p, 104, 186);
    const QRectF front(104, Ground - 52, 78, 52);
    const QPainterPath wall = FlatBlock(p, front, 26, BrickRed);
    Brickwork(p, wall, BrickRed);
    RollerDoor(p, QRectF(114, Ground - 40, 58, 40), QColor(0xe8, 0xe4, 0xda));
    Solid(p, Oval(143, Ground - 46, 2.2, 2.2), palette::Yellow, Ink * 0.6, Light::Round);
}

void Workshop(QPainter& p) {
    Tree(p, QPointF(40, Ground), 50);
    Tree(p, QPointF(240, Ground), 40);
    Shadow(p, 70, 204);
    const QRectF front(72, Ground - 58, 112, 58);
    // The plaster stays plain, so the returned wall outline is not needed here.
    GableBlock(p, front, 30, 34, Plaster, QColor(0xa8, 0x44, 0x2a));
    RollerDoor(p, QRectF(80, Ground - 42, 50, 42), QColor(0x8c, 0x9c, 0xa8));
    Window(p, QRectF(142, Ground - 44, 30, 18));
    Door(p, QRectF(148, Ground - 22, 16, 22), QColor(0x3d, 0x6f, 0xa8));
    // This window sits in the gable. The ridge is above x = 128, the middle of the front, and the
    // glass runs from 121 to 135, below the ridge at Ground - 88.
    Window(p, QRectF(121, Ground - 80, 14, 12));
    // The board ends at Ground - 45, just where the box over the roller door begins.
    Sign(p, QRectF(84, Ground - 56, 58, 11), 8.5);
}

void Shed(QPainter& p) {
    Tree(p, QPointF(24, Ground), 40);
    Shadow(p, 42, 236);
    const QRectF front(44, Ground - 64, 168, 64);
    const QPainterPath wall = GableBlock(p, front, 16, 40, Cladding, RoofGrey);
    Ribs(p, wall, Cladding);
    RollerDoor(p, QRectF(56, Ground - 46, 46, 46), QColor(0xe8, 0xc0, 0x4a));
    RollerDoor(p, QRectF(112, Ground - 46, 46, 46), QColor(0xe8, 0xc0, 0x4a));
    Door(p, QRectF(172, Ground - 24, 16, 24), QColor(0x3a, 0x3e, 0x46));
    // Gives six windows, at 60 to 180 in steps of 24. With their frames they end at Ground - 52,
    // clear of the door boxes, which start at Ground - 49.
    for (double x = 60; x < 200; x += 24)
        Window(p, QRectF(x, Ground - 60, 14, 7));
    Sign(p, QRectF(104, Ground - 78, 72, 12), 9);
}

void Factory(QPainter& p) {
    Shadow(p, 20, 250);
    // Offices of brick on the left, a clad hall on the right.
    const QRectF hall(92, Ground - 74, 150, 74);
    const QPainterPath hallWall = FlatBlock(p, hall, 36, Cladding);
    Ribs(p, hallWall, Cladding);
    RollerDoor(p, QRectF(108, Ground - 54, 54, 54), QColor(0xe8, 0xc0, 0x4a));
    RollerDoor(p, QRectF(176, Ground - 54, 54, 54), QColor(0xe8, 0xc0, 0x4a));
    for (double x = 104; x < 236; x += 18)
        Window(p, QRectF(x, Ground - 68, 12, 6));
    // The office front ends at 96 and the hall starts at 92, so the office is drawn second to
    // stand in front of it.
    const QRectF office(22, Ground - 88, 74, 88);
    const QPainterPath officeWall = FlatBlock(p, office, 20, BrickRed);
    Brickwork(p, officeWall, BrickRed);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Window(p, QRectF(30 + col * 22, Ground - 80 + row * 24, 14, 14));
    // Has to follow the windows: the middle one of the lowest row reaches down to Ground - 18, and
    // the door's top at Ground - 24 covers part of it.
    Door(p, QRectF(52, Ground - 24, 16, 24), QColor(0x3d, 0x6f, 0xa8));
    Sign(p, QRectF(140, Ground - 92, 80, 14), 10.5);
    // Drawn last and 4 units lower than the buildings, so this tree stands in front of the hall,
    // not behind it.
    Tree(p, QPointF(262, Ground + 4), 36);
}

void Warehouse(QPainter& p) {
    Shadow(p, 12, 262);
    const QRectF front(14, Ground - 84, 228, 84);
    const QPainterPath wall = FlatBlock(p, front, 30, QColor(0xd8, 0xcc, 0xb4));
    Ribs(p, wall, QColor(0xd8, 0xcc, 0xb4), 5);
    // The base band goes over the ribs and hides their lowest 28 units.
    Solid(p, Box(14, Ground - 28, 228, 28), QColor(0x8a, 0x84, 0x7a), Ink, Light::Flat);
    // Loading docks with black seals, one lorry backed up to a dock.
    for (int i = 0; i < 4; ++i) {
        // Docks start at 24, 68, 112 and 156. A seal is 40 wide, so 4 units of wall stay between
        // neighbours; the doors end 14 above the ground, at the height of the loading edge.
        const double x = 24 + i * 44;
        Solid(p, Box(x - 3, Ground - 58, 40, 44, 1), QColor(0x2a, 0x28, 0x26), Ink, Light::Flat);
        RollerDoor(p, QRectF(x, Ground - 54, 34, 40), QColor(0x5a, 0x7a, 0x9a));
        Solid(p, Box(x + 2, Ground - 14, 30, 3), palette::Yellow, Ink * 0.6, Light::Flat);
    }
    Door(p, QRectF(206, Ground - 26, 16, 26), QColor(0x3a, 0x3e, 0x46));
    for (double x = 22; x < 236; x += 20)
        Window(p, QRectF(x, Ground - 78, 12, 8));
    Sign(p, QRectF(120, Ground - 104, 100, 16), 12);
    // Painted last to stand in front. At scale 1.05 its 88 units take about 92, from 72 to 164,
    // and the foot at Ground + 34 stays inside the picture.
    Truck(p, QPointF(72, Ground + 34), 1.05);
}

void FactoryHall(QPainter& p) {
    Shadow(p, 6, 266);
    // A chimney and a saw-tooth roof with north lights over a long hall.
    Solid(p, Box(214, Ground - 150, 14, 70), BrickRed, Ink, Light::Across);
    Brickwork(p, Box(214, Ground - 150, 14, 70), BrickRed);
    Solid(p, Box(212, Ground - 154, 18, 5), Darker(BrickRed, 0.2), Ink, Light::Flat);
    // The hall's top is at Ground - 90 while the chimney goes down to Ground - 80, so the hall is
    // drawn after it and hides its foot.
    const QRectF hall(66, Ground - 90, 186, 90);
    const QPainterPath wall = FlatBlock(p, hall, 14, Cladding);
    Ribs(p, wall, Cladding, 5);
    // Six teeth, from 67 to 217, each 30 wide with its upright side on the left. The last one ends
    // at 247, inside the hall's right edge at 252.
    for (double x = 67; x < 245; x += 30) {
        const QPointF base(x, Ground - 92);
        Solid(p, Poly({base, base + QPointF(0, -18), base + QPointF(30, 0)}), RoofGrey, Ink,
              Light::TopLeft);
        Solid(p,
              Poly({base + QPointF(1.5, -2), base + QPointF(1.5, -15), base + QPointF(6, -12),
                    base + QPointF(6, -2)}),
              QColor(0x9c, 0xcc, 0xe4), Ink * 0.5, Light::TopLeft);
    }
    for (int i = 0; i < 3; ++i)
        RollerDoor(p, QRectF(84 + i * 56, Ground - 50, 42, 50), QColor(0xe8, 0xc0, 0x4a));
    for (double x = 76; x < 246; x += 16)
        Window(p, QRectF(x, Ground - 82, 10, 10));
    // The office tower with the flag.
    const QRectF tower(8, Ground - 118, 62, 118);
    const QPainterPath towerWall = FlatBlock(p, tower, 16, BrickRed);
    Brickwork(p, towerWall, BrickRed);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            Window(p, QRectF(16 + col * 26, Ground - 108 + row * 24, 18, 14));
    // The lowest windows of both columns overlap this door's upper corners, so it is painted after
    // them.
    Door(p, QRectF(30, Ground - 26, 18, 26), QColor(0x3d, 0x6f, 0xa8));
    p.setPen(QPen(palette::DarkSteel, 1.4));
    // The mast starts at Ground - 121, just above the tower's parapet, which ends at Ground -
    // 120.5.
    p.drawLine(QPointF(40, Ground - 121), QPointF(40, Ground - 150));
    Solid(p,
          Poly({QPointF(40, Ground - 150), QPointF(58, Ground - 146), QPointF(40, Ground - 141)}),
          palette::Red, Ink * 0.7, Light::Flat);
    // The board fills the gap between the windows, whose frames end at Ground - 71, and the door
    // boxes, which start at Ground - 53.
    Sign(p, QRectF(116, Ground - 69, 110, 15), 12);
    Truck(p, QPointF(150, Ground + 36), 1.1);
}

// The position is the building's number less one, so reordering the entries changes which picture
// a number gets.
const std::array<std::function<void(QPainter&)>, 6> Drawings = {
    Garage, Workshop, Shed, Factory, Warehouse, FactoryHall,
};

} // namespace

// Draws building 1 to 6 over the common scenery. The drawings use fixed units, and the scale fits
// them to the size: 140 by 105 halves both axes, while a shape other than 4:3 stretches the
// picture. Saving and restoring gives the caller its painter back unscaled.
void DrawBuilding(QPainter& p, QSizeF size, int building) {
    p.save();
    p.scale(size.width() / Width, size.height() / Height);
    Scenery(p);
    // A number outside 1 to 6 makes at() throw std::out_of_range; 0 does so too, as -1 turns into
    // the largest index.
    Drawings.at(static_cast<std::size_t>(building - 1))(p);
    p.restore();
}

} // namespace pictures
