#pragma once

#include "Style.h"

#include <span>

namespace pictures {

// The canvas of one product picture, 80 x 80 units. The parts drawn through it
// make up the outline that the shrink film is laid around.
class Sketch {
public:
    explicit Sketch(QPainter& painter) : p(painter) {}

    static constexpr double Ink = 1.2;
    QPainter& p;

    // A body part: lit, outlined in ink, and wrapped by the film.
    void Part(const QPainterPath& shape, const QColor& colour, Light light = Light::TopLeft);
    // A detail on a part: one colour and a thin outline, not widening the film.
    void Detail(const QPainterPath& shape, const QColor& colour, double ink = 0.7);
    void Line(QPointF a, QPointF b, const QColor& colour = palette::Ink, double width = 0.9);
    void Label(const QRectF& box, const QString& text, double pixels, const QColor& colour,
               bool bold = true);
    // Replaces the film's outline, for products wrapped as a whole rather than part by part.
    void Film(const QPainterPath& shape) { film_ = shape; }

    QPainterPath FilmShape() const { return film_.isEmpty() ? hull_ : film_; }
    QRectF Bounds() const { return hull_.boundingRect(); }

private:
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
