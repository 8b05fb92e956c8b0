// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSketch.h"
#include "Pictures.h"
#include "Props.h"

#include <QRadialGradient>

#include <iostream>

namespace pictures {

// Every part is merged into the hull, which serves both as the default film outline and as the
// footprint for the shadow.
void Sketch::Part(const QPainterPath& shape, const QColor& colour, Light light) {
    Solid(p, shape, colour, Ink, light);
    hull_ = hull_.united(ToPicture(shape));
}

QPainterPath Sketch::ToPicture(const QPainterPath& shape) const {
    // Qt applies the left matrix first, so the shape goes to device units and then back through
    // the transform the sketch began with. A point (0, 0) drawn after a translate of (40, 42)
    // becomes (40, 42) at any canvas scale.
    return (p.worldTransform() * base_.inverted()).map(shape);
}

void Sketch::Detail(const QPainterPath& shape, const QColor& colour, double ink) {
    Solid(p, shape, colour, ink, Light::Flat);
}

void Sketch::Line(QPointF a, QPointF b, const QColor& colour, double width) {
    p.save();
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void Sketch::Label(const QRectF& box, const QString& text, double pixels, const QColor& colour,
                   bool bold) {
    Text(p, box, text, Font(pixels, bold), colour);
}

BoxFaces Sketch::Box3D(const QRectF& front, double depth, const QColor& colour) {
    const BoxFaces faces = MakeBox(front, depth);
    // The front goes last so that its outline lies on top along the shared edges.
    Part(faces.side, Darker(colour, 0.22));
    Part(faces.top, Lighter(colour, 0.22));
    Part(faces.front, colour);
    return faces;
}

// The top and bottom values are the middles of the end ellipses, so the shape reaches ry beyond
// both. The lid is drawn second to hide the straight upper edge of the side.
QRectF Sketch::Cylinder(double cx, double top, double bottom, double rx, double ry,
                        const QColor& colour) {
    QPainterPath side;
    side.moveTo(cx - rx, top);
    side.lineTo(cx - rx, bottom);
    side.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(cx + rx, top);
    side.closeSubpath();
    Part(side, colour, Light::Across);
    const QRectF lid(cx - rx, top - ry, 2 * rx, 2 * ry);
    QPainterPath ellipse;
    ellipse.addEllipse(lid);
    Part(ellipse, Lighter(colour, 0.2), Light::Round);
    return lid;
}

void Sketch::Wheel(QPointF centre, double radius) {
    Part(Oval(centre.x(), centre.y(), radius, radius), QColor(0x2a, 0x2a, 0x2c), Light::Round);
    Detail(Oval(centre.x(), centre.y(), radius * 0.5, radius * 0.5), palette::Steel, 0.6);
    Detail(Oval(centre.x(), centre.y(), radius * 0.15, radius * 0.15), palette::DarkSteel, 0);
}

namespace {

using DrawFn = void (*)(Sketch&);

// Names must match exactly, and the first match in table order wins. Returns null when there is
// none, which DrawItem replaces with the parcel.
DrawFn FindDrawing(const std::string& name) {
    for (auto table : {FoodDrawings(), ToyDrawings(), ApplianceDrawings(), HouseholdDrawings()})
        for (const ItemDrawing& item : table)
            if (name == item.name)
                return item.draw;
    return nullptr;
}

// A product the generator has no drawing for still gets a wrapped parcel.
void UnknownProduct(Sketch& s) {
    s.Box3D(QRectF(16, 30, 40, 36), 10, palette::Cardboard);
}

void Background(QPainter& p, QSizeF size) {
    QRadialGradient back(QPointF(size.width() * 0.42, size.height() * 0.38), size.width() * 0.78);
    back.setColorAt(0, QColor(0xff, 0xf8, 0xea));
    back.setColorAt(0.7, QColor(0xf0, 0xdd, 0xba));
    back.setColorAt(1, QColor(0xdc, 0xc0, 0x92));
    p.fillRect(QRectF(QPointF(0, 0), size), back);
}

// Where the product stands, found by drawing it once where nothing shows.
QRectF Footprint(DrawFn draw) {
    // The scratch painter has no scaling, so the bounds come out in picture units. The drawing
    // runs twice for each picture and must therefore give the same shapes each time.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    Sketch sketch(painter);
    draw(sketch);
    return sketch.Bounds();
}

} // namespace

void DrawItem(QPainter& p, QSizeF size, const std::string& name) {
    DrawFn draw = FindDrawing(name);
    if (!draw) {
        std::cerr << "rollopack-pictures: no drawing for item " << name << ", a parcel instead\n";
        draw = UnknownProduct;
    }
    p.save();
    p.scale(size.width() / 80.0, size.height() / 80.0);
    Background(p, QSizeF(80, 80));
    // The shadow lies under the product, so the footprint has to be known before the real drawing
    // starts.
    const QRectF foot = Footprint(draw);
    SoftShadow(p, QRectF(foot.left() - 2, foot.bottom() - 5, foot.width() + 4, 9), 100);
    // Created after the scaling, so that the sketch takes it as its base and the hull stays in the
    // 80 x 80 units the film is drawn in.
    Sketch sketch(p);
    draw(sketch);
    ShrinkFilm(p, sketch.FilmShape());
    p.restore();
}

} // namespace pictures
