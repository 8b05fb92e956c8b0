// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>

namespace pictures {

// Colour mixing, gradient fills and shape builders on which the pictures are drawn. A typical prop
// builds a path with Box, Oval or Poly and hands it to Solid, which lays a LitBrush gradient
// across the path's bounding box and then strokes it with InkPen. The gradients get their shades
// from Lighter and Darker, which both go through Mix. Mix clamps t to 0..1 and rounds each
// channel, so 100 mixed a quarter of the way to 200 gives 125. No state is kept between calls; the
// painter carries it all.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto blend = [t](double x, double y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

// White is given c's own alpha, so only the colour moves and a translucent colour stays as
// translucent as it was. A channel of 100 with t = 0.28 becomes 143.
QColor Lighter(const QColor& c, double t) {
    return Mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor Darker(const QColor& c, double t) {
    return Mix(c, QColor(0, 0, 0, c.alpha()), t);
}

QColor WithAlpha(const QColor& c, int alpha) {
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

QPen InkPen(double width) {
    QPen pen(palette::Ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QFont Font(double pixels, bool bold) {
    QFont font("Liberation Sans");
    // Rounds to whole pixels, with a floor of 1 because Qt rejects a pixel size of zero or less:
    // 0.3 would otherwise round to 0.
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// The gradient ends are taken from the box b, so the same stops fit a shape of any size. In the
// lit cases the plain colour c sits near the middle, with a lighter stop before it and a darker
// one at the end.
QBrush LitBrush(const QRectF& b, const QColor& c, Light light) {
    switch (light) {
    case Light::TopLeft: {
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, Lighter(c, 0.28));
        g.setColorAt(0.55, c);
        g.setColorAt(1, Darker(c, 0.22));
        return g;
    }
    case Light::Across: {
        QLinearGradient g(b.left(), 0, b.right(), 0);
        g.setColorAt(0, Darker(c, 0.18));
        g.setColorAt(0.3, Lighter(c, 0.38));
        g.setColorAt(0.55, c);
        g.setColorAt(1, Darker(c, 0.35));
        return g;
    }
    case Light::Down: {
        QLinearGradient g(0, b.top(), 0, b.bottom());
        g.setColorAt(0, Darker(c, 0.12));
        g.setColorAt(0.28, Lighter(c, 0.42));
        g.setColorAt(0.55, c);
        g.setColorAt(1, Darker(c, 0.38));
        return g;
    }
    // For a 100 by 100 box the circle has its centre at (50, 50) and radius 62, while the focal
    // point, where the light is brightest, sits at (35, 30), up and to the left.
    case Light::Round: {
        QRadialGradient g(b.center(), std::max(b.width(), b.height()) * 0.62,
                          b.topLeft() + QPointF(b.width() * 0.35, b.height() * 0.3));
        g.setColorAt(0, Lighter(c, 0.45));
        g.setColorAt(0.45, c);
        g.setColorAt(1, Darker(c, 0.35));
        return g;
    }
    case Light::Flat:
        break;
    }
    return c;
}

} // namespace

void Solid(QPainter& p, const QPainterPath& shape, const QColor& colour, double ink, Light light) {
    p.fillPath(shape, LitBrush(shape.boundingRect(), colour, light));
    // A pen of width 0 is a hairline in Qt, not an absent line, so zero ink has to skip the stroke
    // altogether.
    if (ink > 0)
        p.strokePath(shape, InkPen(ink));
}

// Draws a circle of the ellipse's width and squashes it vertically, so that the radial gradient
// flattens with it. The width is a divisor and must not be zero.
void SoftShadow(QPainter& p, const QRectF& ellipse, int alpha) {
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0, QColor(40, 22, 8, alpha));
    g.setColorAt(0.6, QColor(40, 22, 8, alpha / 2));
    g.setColorAt(1, QColor(40, 22, 8, 0));
    p.save();
    // Moving the centre to the origin before scaling and back afterwards keeps the shadow in
    // place. A 290 by 32 ellipse is scaled by about 0.11 in height.
    p.translate(ellipse.center());
    p.scale(1.0, ellipse.height() / ellipse.width());
    p.translate(-ellipse.center());
    const double r = ellipse.width() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ellipse.center(), r, r);
    p.restore();
}

void ShrinkFilm(QPainter& p, const QPainterPath& hull, double scale) {
    QPainterPathStroker stroker;
    stroker.setWidth(3.2 * scale);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke reaches 1.6 * scale to each side of the outline. Joined with the hull and
    // simplified, it leaves one outer contour, so the film stands slightly off the shape.
    const QPainterPath film = (stroker.createStroke(hull) + hull).simplified();
    const QRectF b = film.boundingRect();

    p.save();
    p.fillPath(film, QColor(255, 255, 255, 26));
    // The sheen and glare below fill the whole bounding rectangle; this clip is what keeps them on
    // the film.
    p.setClipPath(film);
    // Two diagonal sheens and a soft glare in the upper left, as film reflects a lamp.
    QLinearGradient sheen(b.topLeft(), b.bottomRight());
    sheen.setColorAt(0.14, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.24, QColor(255, 255, 255, 120));
    sheen.setColorAt(0.30, QColor(255, 255, 255, 20));
    sheen.setColorAt(0.34, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.60, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.65, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.70, QColor(255, 255, 255, 0));
    p.fillRect(b, sheen);
    QRadialGradient glare(b.topLeft() + QPointF(b.width() * 0.3, b.height() * 0.22),
                          std::min(b.width(), b.height()) * 0.28);
    glare.setColorAt(0, QColor(255, 255, 255, 110));
    glare.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(b, glare);
    p.restore();
    // Drawn after the restore, so the film's clip does not cut off the outer half of the edge
    // line.
    p.strokePath(film, QPen(QColor(255, 255, 255, 170), 0.9 * scale));
}

void Text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
          const QColor& colour, int flags) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& outline, double width, int flags) {
    // Place the text as drawText would, then draw it as a path so it can carry an outline.
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(box, flags, text);
    QPainterPath path;
    // addText wants the left end of the baseline, not the top of the box, hence the added ascent.
    path.addText(bounds.left(), bounds.top() + metrics.ascent(), font, text);
    p.save();
    // The stroke goes first and the fill covers its inner half, so about half of width shows
    // outside the letters.
    p.strokePath(path, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, colour);
    p.restore();
}

QPainterPath Box(double x, double y, double w, double h, double radius) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath Oval(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    // Draws the edge from the last point back to the first, so callers need not repeat the first
    // point. An empty list gives an empty path.
    path.closeSubpath();
    return path;
}

} // namespace pictures
