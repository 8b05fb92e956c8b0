// SPDX-License-Identifier: GPL-3.0-or-later
#include "MachineParts.h"

#include "Props.h"

#include <QLinearGradient>

#include <cmath>

namespace pictures {

// Paints the workshop scene and the smaller parts that machines are put together from, straight
// onto the caller's painter. Nothing is kept between calls: each part works out its shapes from
// the position and size it is given, and the floor constants tie the backdrop and the legs to the
// same ground. Later shapes cover earlier ones, so the order of calls decides what is in front.
// Several parts leave their own pen set on the painter, so callers set theirs again before drawing
// lines.
void Backdrop(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    QLinearGradient wall(0, 0, 0, FloorTop);
    wall.setColorAt(0, QColor(0xf1, 0xe6, 0xd0));
    wall.setColorAt(1, QColor(0xd9, 0xc5, 0xa1));
    p.fillRect(QRectF(0, 0, w, FloorTop), wall);
    p.setPen(QPen(QColor(0xc4, 0xad, 0x86), 0.6));
    for (double x = 30; x < w; x += 60)
        p.drawLine(QPointF(x, 0), QPointF(x, FloorTop));
    p.fillRect(QRectF(0, FloorTop - 3, w, 3), QColor(0xa3, 0x86, 0x5c));
    QLinearGradient floor(0, FloorTop, 0, h);
    floor.setColorAt(0, QColor(0xb9, 0xad, 0x97));
    floor.setColorAt(1, QColor(0x93, 0x86, 0x6f));
    p.fillRect(QRectF(0, FloorTop, w, h - FloorTop), floor);
    // Joints of the floor slabs, running towards the back wall.
    p.setPen(QPen(QColor(0x84, 0x77, 0x61, 120), 0.6));
    // Each joint's upper end is pulled to 55% of its distance from the middle. At width 180, x = 0
    // meets the wall at 40.5, so joints must start far outside the picture to fill the upper
    // corners; x = -180 lands at -58.5.
    for (double x = -w; x < 2 * w; x += 45)
        p.drawLine(QPointF(w / 2 + (x - w / 2) * 0.55, FloorTop), QPointF(x, h));
    p.drawLine(QPointF(0, FloorTop + 14), QPointF(w, FloorTop + 14));
}

void HazardTape(QPainter& p, const std::array<QPointF, 4>& corners, double width) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first, closing the outline.
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Tape lower in the picture is nearer and so wider: at a mean y of 90 it has the full
        // width, at 72 it has 80% of it. The result must be above zero, as the stripe loop
        // advances by a multiple of it.
        const double scale = width * (a.y() + b.y()) / 2 / 100.0 / 0.9;
        p.save();
        p.translate(a);
        p.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI);
        const QRectF band(0, -scale / 2, length, scale);
        p.fillRect(band, palette::Yellow);
        // The slanted stripes reach beyond the band on all sides and are cut off here. The clip
        // lies in the turned coordinates of this edge, and restore() drops both before the next
        // one.
        p.setClipRect(band);
        for (double x = -scale; x < length + scale; x += 2.2 * scale)
            p.fillPath(Poly({QPointF(x, scale), QPointF(x + scale, -scale),
                             QPointF(x + 2 * scale, -scale), QPointF(x + scale, scale)}),
                       QColor(0x2a, 0x24, 0x1e));
        p.restore();
    }
}

void Nameplate(QPainter& p, QPointF centre, const QString& text, double pixels) {
    const QFont font = Font(pixels, true);
    // Measured from the text, so the plate grows with the name. At 8 pixels it adds 7.2 to the
    // text's width and is 10.8 high.
    const double w = QFontMetricsF(font).horizontalAdvance(text) + pixels * 0.9;
    const double h = pixels * 1.35;
    const QRectF plate(centre.x() - w / 2, centre.y() - h / 2, w, h);
    Solid(p, Box(plate.x(), plate.y(), w, h, 1.5), QColor(0x2e, 0x2a, 0x26), 0.6, Light::Flat);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.5));
    p.drawLine(plate.topLeft() + QPointF(1.5, 0.8), plate.topRight() + QPointF(-1.5, 0.8));
    Text(p, plate.translated(0, 0.2), text, font, QColor(0xff, 0xe0, 0x8a));
}

// The post stops 1 above the floor line, behind the foot, which covers the last 1.8; no gap shows
// between them. The top must lie above the post's lower end.
void Leg(QPainter& p, double x, double top, double width) {
    Solid(p, Box(x - width / 2, top, width, FloorLine - top - 1), palette::DarkSteel, 0.6,
          Light::Across);
    Solid(p, Box(x - width, FloorLine - 1.8, width * 2, 1.8, 0.6), Darker(palette::DarkSteel, 0.3),
          0.5, Light::Flat);
}

// The legs come first and start at the lower edge of the 5 high frame. The belt's far edge is
// shifted 6 right and 3.6 up, and the cross lines follow the same slant.
void Conveyor(QPainter& p, double x0, double x1, double top, const QColor& frame) {
    Leg(p, x0 + 5, top + 5);
    Leg(p, x1 - 5, top + 5);
    // Belt seen a little from above, on a steel frame with a roller at each end.
    const double depth = 6;
    const QPainterPath belt = Poly({QPointF(x0, top), QPointF(x0 + depth, top - depth * 0.6),
                                    QPointF(x1 + depth, top - depth * 0.6), QPointF(x1, top)});
    Solid(p, belt, QColor(0x3a, 0x37, 0x34), MachineInk, Light::Flat);
    p.setPen(QPen(QColor(0x5e, 0x5a, 0x55), 0.5));
    for (double x = x0 + 4; x < x1; x += 5)
        p.drawLine(QPointF(x, top), QPointF(x + depth, top - depth * 0.6));
    Solid(p, Box(x0, top, x1 - x0, 5, 1), frame, MachineInk, Light::Down);
    for (double x : {x0 + 2.5, x1 - 2.5})
        Solid(p, Oval(x, top + 2.5, 1.6, 1.6), palette::Steel, 0.5, Light::Round);
}

void SignalTower(QPainter& p, QPointF base, double height) {
    const double w = height * 0.22;
    Solid(p, Box(base.x() - 0.8, base.y() - height * 0.25, 1.6, height * 0.25), palette::DarkSteel,
          0.5, Light::Across);
    const QColor lamps[] = {QColor(0x4c, 0xd0, 0x5a), QColor(0xff, 0xb4, 0x20),
                            QColor(0xff, 0x40, 0x30)};
    // The stem takes a quarter of the height and the three lamps share the rest. For a height of
    // 18 the stem and each lamp are 4.5 high, stacked upwards from green to red.
    const double lampHeight = height * 0.75 / 3;
    for (int i = 0; i < 3; ++i) {
        const double y = base.y() - height * 0.25 - lampHeight * (i + 1);
        Solid(p, Box(base.x() - w / 2, y, w, lampHeight, 0.8), lamps[i], 0.6, Light::Across);
    }
    Solid(p, Box(base.x() - w / 2 - 0.5, base.y() - height - 1, w + 1, 1.6, 0.6),
          palette::DarkSteel, 0.5, Light::Flat);
}

void ControlBox(QPainter& p, const QRectF& box, const QColor& colour, bool screen) {
    Solid(p, Box(box.x(), box.y(), box.width(), box.height(), 1.2), colour, MachineInk);
    // Top of the button row. Without a screen it is 22% down the box; with one, the glass spans
    // 14% to 44% and the row moves to 60%.
    double y = box.top() + box.height() * 0.22;
    if (screen) {
        const QRectF s(box.left() + box.width() * 0.18, y - box.height() * 0.08, box.width() * 0.64,
                       box.height() * 0.3);
        QLinearGradient glass(s.topLeft(), s.bottomRight());
        glass.setColorAt(0, QColor(0x9c, 0xe6, 0xd4));
        glass.setColorAt(1, QColor(0x2a, 0x6e, 0x66));
        p.fillRect(s, glass);
        p.setPen(QPen(palette::Ink, 0.5));
        p.drawRect(s);
        y = s.bottom() + box.height() * 0.16;
    }
    const QColor buttons[] = {QColor(0x40, 0xb8, 0x50), QColor(0xe0, 0x30, 0x24),
                              QColor(0xf0, 0xc0, 0x30)};
    // Taken from the shorter side, so the buttons stay round in narrow or flat boxes.
    const double r = std::min(box.width(), box.height()) * 0.09;
    for (int i = 0; i < 3; ++i) {
        const double x = box.left() + box.width() * (0.25 + 0.25 * i);
        Solid(p, Oval(x, y + r, r, r), buttons[i], 0.45, Light::Round);
    }
}

// Each slot fills the middle half of its share of the width. An area 36 wide with 6 slots has
// steps of 6, so the first slot starts 1.5 in and is 3 wide; the corner radius of 1.5 rounds its
// ends fully.
void Vents(QPainter& p, const QRectF& area, int count) {
    const double step = area.width() / count;
    for (int i = 0; i < count; ++i)
        Solid(p,
              Box(area.left() + i * step + step * 0.25, area.top(), step * 0.5, area.height(),
                  step * 0.25),
              QColor(0x2a, 0x26, 0x22), 0, Light::Flat);
}

} // namespace pictures
