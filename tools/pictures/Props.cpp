// SPDX-License-Identifier: GPL-3.0-or-later
#include "Props.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

// Builds boxes, parcels and three views of a foil roll from layered shapes, where each later shape
// covers the earlier ones. MakeBox gives SolidBox and Parcel their faces by moving the front's
// edges by depth to the right and 0.6 of depth up, so a depth of 20 moves them 20 right and 12 up.
// The rolls paint the body, then a highlight clipped to it, then the end face with its film rings
// and core. Clips sit between save and restore so that they do not reach later drawing.
BoxFaces MakeBox(const QRectF& front, double depth) {
    const QPointF back(depth, -depth * 0.6);
    BoxFaces faces;
    faces.front.addRect(front);
    faces.top =
        Poly({front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()});
    faces.side = Poly({front.topRight(), front.topRight() + back, front.bottomRight() + back,
                       front.bottomRight()});
    return faces;
}

void SolidBox(QPainter& p, const QRectF& front, double depth, const QColor& colour, double ink) {
    const BoxFaces faces = MakeBox(front, depth);
    // The front goes last so that its outline lies over the edges it shares with the side and the
    // top.
    Solid(p, faces.side, Darker(colour, 0.25), ink);
    Solid(p, faces.top, Lighter(colour, 0.25), ink);
    Solid(p, faces.front, colour, ink);
}

void FoilRollLying(QPainter& p, const QRectF& body, double ink, const QColor& tint) {
    const double r = body.height() / 2;
    // The round end is seen at an angle, so it becomes a narrow ellipse: a body 100 high gives r =
    // 50 and rx = 19.
    const double rx = r * 0.38;
    const QPointF end(body.left(), body.center().y());
    QPainterPath shape;
    shape.moveTo(body.left(), body.top());
    shape.lineTo(body.right(), body.top());
    // Starts at the top and turns clockwise to the bottom, bulging rx beyond body.right(). The end
    // face likewise reaches rx beyond body.left(), so the roll is wider than body by 2 * rx.
    shape.arcTo(QRectF(body.right() - rx, body.top(), 2 * rx, body.height()), 90, -180);
    shape.lineTo(body.left(), body.bottom());
    shape.closeSubpath();
    Solid(p, shape, tint, ink, Light::Down);
    // Winding lines along the roll and a bright film streak.
    p.save();
    // The lines and the streak run on to body.right() + rx; the clip trims them to the curved end.
    p.setClipPath(shape);
    for (int i = 1; i < 5; ++i) {
        const double y = body.top() + body.height() * i / 5.0;
        p.setPen(QPen(WithAlpha(Darker(tint, 0.25), 60), ink * 0.5));
        p.drawLine(QPointF(body.left(), y), QPointF(body.right() + rx, y));
    }
    p.fillRect(QRectF(body.left(), body.top() + r * 0.35, body.width() + rx, r * 0.22),
               QColor(255, 255, 255, 150));
    p.restore();
    // The end face: layers of film around a cardboard core.
    const QPainterPath face = Oval(end.x(), end.y(), rx, r);
    Solid(p, face, Lighter(tint, 0.2), ink, Light::Round);
    p.setPen(QPen(WithAlpha(Darker(tint, 0.3), 110), ink * 0.45));
    // Gives rings at 0.8, 0.67, 0.54 and 0.41 of the face, all outside the core at 0.36.
    for (double k = 0.8; k > 0.4; k -= 0.13)
        p.drawEllipse(end, rx * k, r * k);
    Solid(p, Oval(end.x(), end.y(), rx * 0.36, r * 0.36), palette::Cardboard, ink * 0.7);
    Solid(p, Oval(end.x(), end.y(), rx * 0.2, r * 0.2), Darker(palette::DarkWood, 0.3), 0,
          Light::Flat);
}

void FoilRollStanding(QPainter& p, QPointF bottom, double height, double radius, double ink,
                      const QColor& tint) {
    const double ry = radius * 0.35;
    const double top = bottom.y() - height;
    QPainterPath shape;
    shape.moveTo(bottom.x() - radius, top);
    shape.lineTo(bottom.x() - radius, bottom.y());
    // Runs from the left through the lowest point to the right, so the roll reaches ry below
    // bottom.y(). The streak is made ry longer for the same reason and clipped to the curve.
    shape.arcTo(QRectF(bottom.x() - radius, bottom.y() - ry, 2 * radius, 2 * ry), 180, 180);
    shape.lineTo(bottom.x() + radius, top);
    shape.closeSubpath();
    Solid(p, shape, tint, ink, Light::Across);
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(bottom.x() - radius * 0.55, top, radius * 0.2, height + ry),
               QColor(255, 255, 255, 150));
    p.restore();
    const QPainterPath face = Oval(bottom.x(), top, radius, ry);
    Solid(p, face, Lighter(tint, 0.3), ink, Light::Round);
    p.setPen(QPen(WithAlpha(Darker(tint, 0.3), 110), ink * 0.45));
    for (double k = 0.8; k > 0.4; k -= 0.13)
        p.drawEllipse(QPointF(bottom.x(), top), radius * k, ry * k);
    Solid(p, Oval(bottom.x(), top, radius * 0.34, ry * 0.34), palette::Cardboard, ink * 0.7);
    Solid(p, Oval(bottom.x(), top, radius * 0.2, ry * 0.2), Darker(palette::DarkWood, 0.3), 0,
          Light::Flat);
}

void FoilRollEndOn(QPainter& p, QPointF centre, double radius, double depth, double ink,
                   const QColor& tint) {
    const QPointF back = centre + QPointF(depth, -depth * 0.6);
    const double length = std::hypot(depth, depth * 0.6);
    // The vector across the roll's axis, one radius long: its dot product with (depth, -0.6 *
    // depth) is zero. The division by length requires a depth other than 0.
    const QPointF normal(0.6 * depth / length * radius, depth / length * radius);
    QPainterPath body = Oval(back.x(), back.y(), radius, radius);
    body.addPolygon(QPolygonF({centre + normal, centre - normal, back - normal, back + normal}));
    // Merges the far circle and the straight body into one outline. Otherwise the odd-even fill
    // would leave their overlap empty and the ink would cross the body.
    body = body.simplified();
    QLinearGradient across(centre - normal, centre + normal);
    across.setColorAt(0, Lighter(tint, 0.5));
    across.setColorAt(0.35, tint);
    across.setColorAt(1, Darker(tint, 0.4));
    p.fillPath(body, across);
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 150), radius * 0.12));
    p.drawLine(centre - normal * 0.55, back - normal * 0.55);
    p.restore();
    p.strokePath(body, InkPen(ink));
    // The end: layers of film round a cardboard core.
    QRadialGradient face(centre, radius, centre - QPointF(radius * 0.3, radius * 0.3));
    face.setColorAt(0, Lighter(tint, 0.55));
    face.setColorAt(0.7, Lighter(tint, 0.15));
    face.setColorAt(1, Darker(tint, 0.12));
    const QPainterPath end = Oval(centre.x(), centre.y(), radius, radius);
    p.fillPath(end, face);
    p.strokePath(end, InkPen(ink));
    p.setPen(QPen(WithAlpha(Darker(tint, 0.35), 90), std::max(0.3, ink * 0.4)));
    // Without this, each ring could be filled with an earlier brush and cover the face.
    p.setBrush(Qt::NoBrush);
    for (double k = 0.88; k > 0.42; k -= 0.09)
        p.drawEllipse(centre, radius * k, radius * k);
    Solid(p, Oval(centre.x(), centre.y(), radius * 0.36, radius * 0.36), palette::Cardboard,
          ink * 0.8, Light::Flat);
    Solid(p, Oval(centre.x(), centre.y(), radius * 0.24, radius * 0.24), QColor(0x3a, 0x22, 0x12),
          0, Light::Flat);
}

void Parcel(QPainter& p, const QRectF& front, double depth, const QColor& colour, double ink) {
    SolidBox(p, front, depth, colour, ink);
    // A shipping label and a strip of tape.
    const double w = front.width(), h = front.height();
    const QRectF label(front.left() + w * 0.12, front.top() + h * 0.45, w * 0.4, h * 0.3);
    Solid(p, Box(label.x(), label.y(), label.width(), label.height(), 1), palette::Cream, ink * 0.6,
          Light::Flat);
    p.setPen(QPen(WithAlpha(palette::Ink, 140), std::max(0.5, ink * 0.5)));
    for (int i = 1; i <= 2; ++i) {
        const double y = label.top() + label.height() * i / 3.0;
        p.drawLine(QPointF(label.left() + 2 * ink, y), QPointF(label.right() - 2 * ink, y));
    }
    const BoxFaces faces = MakeBox(front, depth);
    // The tape crosses the top face from front to back, so its far edge uses the same shift as
    // MakeBox.
    const QPainterPath tape =
        Poly({QPointF(front.center().x() - w * 0.07, front.top()),
              QPointF(front.center().x() + w * 0.07, front.top()),
              QPointF(front.center().x() + w * 0.07 + depth, front.top() - depth * 0.6),
              QPointF(front.center().x() - w * 0.07 + depth, front.top() - depth * 0.6)});
    p.fillPath(tape, QColor(0xd8, 0xb0, 0x70, 200));
    // Adding paths unites them, so the film follows the outline of the whole box. It goes on last,
    // over label and tape.
    QPainterPath hull = faces.front + faces.top + faces.side;
    ShrinkFilm(p, hull.simplified(), std::max(0.6, ink / 1.2));
}

} // namespace pictures
