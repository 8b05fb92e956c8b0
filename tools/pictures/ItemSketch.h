// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Props.h"
#include "Style.h"

#include <span>

namespace pictures {

// The canvas of one product picture, 80 x 80 units. The parts drawn through it
// make up the outline that the shrink film is laid around.
class Sketch {
public:
    explicit Sketch(QPainter& painter) : p(painter), base_(painter.worldTransform()) {}

    static constexpr double Ink = 1.2;
    QPainter& p;

    // A body part: lit, outlined in ink, and wrapped by the film.
    void Part(const QPainterPath& shape, const QColor& colour, Light light = Light::TopLeft);
    // A detail on a part: one colour and a thin outline, not widening the film.
    void Detail(const QPainterPath& shape, const QColor& colour, double ink = 0.7);
    void Line(QPointF a, QPointF b, const QColor& colour = palette::Ink, double width = 0.9);
    void Label(const QRectF& box, const QString& text, double pixels, const QColor& colour,
               bool bold = true);
    // A box seen from the front, a little from above and the right.
    BoxFaces Box3D(const QRectF& front, double depth, const QColor& colour);
    // A standing cylinder from top to bottom; returns the rectangle of its top ellipse.
    QRectF Cylinder(double cx, double top, double bottom, double rx, double ry,
                    const QColor& colour);
    // A black tyre with a steel hub.
    void Wheel(QPointF centre, double radius);

    // Replaces the film's outline, for products wrapped as a whole rather than part by part.
    void Film(const QPainterPath& shape) { film_ = ToPicture(shape); }

    QPainterPath FilmShape() const { return film_.isEmpty() ? hull_ : film_; }
    QRectF Bounds() const { return hull_.boundingRect(); }

private:
    // Maps a shape drawn under a turned or moved painter back to the picture's units.
    QPainterPath ToPicture(const QPainterPath& shape) const;

    QTransform base_;
    QPainterPath hull_;
    QPainterPath film_;
};

struct ItemDrawing {
    const char* name;
    void (*draw)(Sketch&);
};

std::span<const ItemDrawing> FoodDrawings();
std::span<const ItemDrawing> ToyDrawings();
std::span<const ItemDrawing> ApplianceDrawings();
std::span<const ItemDrawing> HouseholdDrawings();

} // namespace pictures
