// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgCanvas.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>

#include <climits>
#include <optional>

namespace pictures {

namespace {

// Records painting as SVG text. QPainter reports changed settings to SvgEngine::updateState, which
// stores them, and the drawing calls that can be kept end in Shape, which combines the path with
// the stored transform, pen, brush, opacity and clip into one element appended to body. Gradients
// and clips are written as definitions just ahead of the element that uses them. Whatever cannot
// be expressed clears complete_, which SvgCanvas passes on through Complete, while Document wraps
// body in the svg root. Numbers are written with six significant digits.
QString Number(double v) {
    return QString::number(v, 'g', 6);
}

// Alpha is left out here; Paint writes it as a separate opacity attribute.
QString Colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Qt and SVG list the six affine terms in the same order, so they are copied straight across.
QString Matrix(const QTransform& t) {
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(Number(t.m11()), Number(t.m12()), Number(t.m21()), Number(t.m22()), Number(t.dx()),
             Number(t.dy()));
}

// Path data; a subpath that ends where it began is closed, so that its stroke
// joins there as Qt's does.
QString PathData(const QPainterPath& path) {
    QString d;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // True for the last element before a new MoveTo or the end of the path, the only place
        // where a subpath can be closed.
        const bool lastOfSubpath = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        switch (e.type) {
        case QPainterPath::MoveToElement:
            start = e;
            d += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
            break;
        case QPainterPath::LineToElement:
            // The closing line is replaced by Z, which draws the same edge. A triangle (0,0),
            // (10,0), (0,10) closed by closeSubpath ends with a line back to (0,0) and gives M0
            // 0L10 0L0 10Z.
            if (lastOfSubpath && QPointF(e) == start && i > 0)
                d += QStringLiteral("Z");
            else
                d += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements in a row: the first control point in e,
            // then the second control point and the end point as data elements.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                          Number(end.y));
            // Steps over the two data elements just read, so that i again marks the last element
            // handled and the test below can look at the next one.
            i += 2;
            if (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo())
                if (QPointF(end) == start)
                    d += QStringLiteral("Z");
            break;
        }
        // The curve case consumes these elements, so nothing is left to write for them.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

} // namespace

// The paint engine behind SvgCanvas. It keeps its own copy of the painter's settings, because
// updateState receives only what changed while each SVG element has to be written with all of
// them.
class SvgEngine : public QPaintEngine {
public:
    // Claiming every feature makes QPainter pass gradients, transforms and opacity on as they are
    // instead of emulating them.
    SvgEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Nothing is reset here, so a second painter on the same canvas appends to the same body and
    // the ids keep counting.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        // The transform has to be stored before the clips are handled, since they are mapped with
        // transform_ below.
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyOpacity)
            opacity_ = state.opacity();
        // Clips are kept in device coordinates: the transform may change under them.
        if (dirty & DirtyClipPath)
            Clip(state.clipOperation(), state.clipPath() * transform_);
        if (dirty & DirtyClipRegion) {
            // A region is turned into a path so that both kinds of clip combine in the same way.
            QPainterPath region;
            region.addRegion(state.clipRegion());
            Clip(state.clipOperation(), region * transform_);
        }
        // Comes last, so that switching clipping off wins over a clip path reported in the same
        // update.
        if ((dirty & DirtyClipEnabled) && !state.isClipEnabled())
            clip_.reset();
    }

    void drawPath(const QPainterPath& path) override { Shape(path); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        // Reads the first point without a check, so count must be at least 1.
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // An open line must not be filled. The brush is put back afterwards because
            // updateState will not report it again unless it changes.
            const QBrush keep = brush_;
            brush_ = Qt::NoBrush;
            Shape(path);
            brush_ = keep;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        Shape(path);
    }

    // The pixmap leaves no trace in body. Nothing sets complete_ back to true, so one such call
    // marks the canvas for good.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { complete_ = false; }
    void drawTextItem(const QPointF&, const QTextItem&) override { complete_ = false; }

    // Finished elements in painting order; later ones cover earlier ones in SVG as they do in Qt.
    QString body;
    bool complete_ = true;

private:
    void Clip(Qt::ClipOperation op, const QPainterPath& path) {
        if (op == Qt::NoClip)
            clip_.reset();
        else if (op == Qt::IntersectClip && clip_)
            clip_ = clip_->intersected(path);
        else
            clip_ = path;
    }

    // A gradient's definition; its id, or the plain colour's attributes.
    QString Paint(const QBrush& brush, const QString& what) {
        const QGradient* g = brush.gradient();
        if (!g) {
            QString paint = QStringLiteral(" %1=\"%2\"").arg(what, Colour(brush.color()));
            if (brush.color().alpha() != 255)
                paint +=
                    QStringLiteral(" %1-opacity=\"%2\"").arg(what, Number(brush.color().alphaF()));
            return paint;
        }
        // Logical coordinates correspond to userSpaceOnUse and pad is SVG's default spread. A
        // gradient with another mode or spread is still written, but the result is marked
        // incomplete.
        if (g->coordinateMode() != QGradient::LogicalMode || g->spread() != QGradient::PadSpread)
            complete_ = false;
        // Gradients and clips share one counter and differ by the prefix p or c, so no id occurs
        // twice in a document.
        const QString id = QStringLiteral("p%1").arg(++ids_);
        QString def;
        if (g->type() == QGradient::LinearGradient) {
            const auto* l = static_cast<const QLinearGradient*>(g);
            def = QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                 "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\"")
                      .arg(id, Number(l->start().x()), Number(l->start().y()),
                           Number(l->finalStop().x()), Number(l->finalStop().y()));
        } else if (g->type() == QGradient::RadialGradient) {
            const auto* r = static_cast<const QRadialGradient*>(g);
            def =
                QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                               "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\"")
                    .arg(id, Number(r->center().x()), Number(r->center().y()), Number(r->radius()),
                         Number(r->focalPoint().x()), Number(r->focalPoint().y()));
        } else {
            // Only linear and radial gradients have an SVG counterpart here; another type paints
            // nothing and marks the result incomplete.
            complete_ = false;
            return QStringLiteral(" %1=\"none\"").arg(what);
        }
        if (!brush.transform().isIdentity())
            def += QStringLiteral(" gradientTransform=\"%1\"").arg(Matrix(brush.transform()));
        def += QStringLiteral(">");
        for (const QGradientStop& stop : g->stops()) {
            def += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"")
                       .arg(Number(stop.first), Colour(stop.second));
            if (stop.second.alpha() != 255)
                def += QStringLiteral(" stop-opacity=\"%1\"").arg(Number(stop.second.alphaF()));
            def += QStringLiteral("/>");
        }
        def += g->type() == QGradient::LinearGradient ? QStringLiteral("</linearGradient>")
                                                      : QStringLiteral("</radialGradient>");
        // Appended rather than assigned, since fill and stroke of one shape may each need a
        // gradient.
        defs_ += def;
        return QStringLiteral(" %1=\"url(#%2)\"").arg(what, id);
    }

    void Shape(const QPainterPath& path) {
        const bool fill = brush_.style() != Qt::NoBrush;
        const bool stroke = pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::NoBrush;
        // Leaves before anything is written, so invisible shapes add neither elements nor ids.
        if ((!fill && !stroke) || path.isEmpty())
            return;
        if (pen_.style() != Qt::SolidLine && stroke)
            complete_ = false;
        // The definitions belong to a single element; left in place, they would be written again
        // with the next shape under the same ids.
        defs_.clear();
        QString attributes = QStringLiteral(" d=\"%1\"").arg(PathData(path));
        // The path data stays in the painter's logical coordinates and the transform goes on the
        // element, so gradients and stroke widths are transformed along with it.
        if (!transform_.isIdentity())
            attributes += QStringLiteral(" transform=\"%1\"").arg(Matrix(transform_));
        attributes +=
            fill ? Paint(brush_, QStringLiteral("fill")) : QStringLiteral(" fill=\"none\"");
        // Nonzero is SVG's default rule, so only even-odd needs an attribute.
        if (fill && path.fillRule() == Qt::OddEvenFill)
            attributes += QStringLiteral(" fill-rule=\"evenodd\"");
        if (stroke) {
            attributes += Paint(pen_.brush(), QStringLiteral("stroke"));
            // A cosmetic pen keeps its width whatever the transform, which non-scaling-stroke
            // reproduces. Width 0 means one pixel in Qt but no stroke in SVG, hence the 1.
            if (pen_.isCosmetic())
                attributes +=
                    QStringLiteral(" stroke-width=\"%1\" vector-effect=\"non-scaling-stroke\"")
                        .arg(Number(pen_.widthF() > 0 ? pen_.widthF() : 1));
            else
                attributes += QStringLiteral(" stroke-width=\"%1\"").arg(Number(pen_.widthF()));
            // The order must match the indices chosen for cap below.
            static const QString Caps[] = {QStringLiteral("butt"), QStringLiteral("square"),
                                           QStringLiteral("round")};
            const int cap = pen_.capStyle() == Qt::SquareCap  ? 1
                            : pen_.capStyle() == Qt::RoundCap ? 2
                                                              : 0;
            attributes += QStringLiteral(" stroke-linecap=\"%1\"").arg(Caps[cap]);
            if (pen_.joinStyle() == Qt::RoundJoin)
                attributes += QStringLiteral(" stroke-linejoin=\"round\"");
            else if (pen_.joinStyle() == Qt::BevelJoin)
                attributes += QStringLiteral(" stroke-linejoin=\"bevel\"");
            else
                attributes +=
                    QStringLiteral(" stroke-miterlimit=\"%1\"").arg(Number(pen_.miterLimit()));
        }
        if (opacity_ < 1)
            attributes += QStringLiteral(" opacity=\"%1\"").arg(Number(opacity_));
        QString element = QStringLiteral("<path%1/>").arg(attributes);
        // The clip is in device coordinates, so it goes on a group around the path. On the path
        // itself, the path's own transform would be applied to the clip as well.
        if (clip_) {
            const QString id = QStringLiteral("c%1").arg(++ids_);
            defs_ += QStringLiteral("<clipPath id=\"%1\"><path d=\"%2\"%3/></clipPath>")
                         .arg(id, PathData(*clip_),
                              clip_->fillRule() == Qt::OddEvenFill
                                  ? QStringLiteral(" clip-rule=\"evenodd\"")
                                  : QString());
            element = QStringLiteral("<g clip-path=\"url(#%1)\">%2</g>").arg(id, element);
        }
        if (!defs_.isEmpty())
            body += QStringLiteral("<defs>%1</defs>\n").arg(defs_);
        body += element + QLatin1Char('\n');
    }

    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    double opacity_ = 1;
    // Empty means unclipped, which differs from an empty path: that one would hide everything.
    std::optional<QPainterPath> clip_;
    QString defs_;
    int ids_ = 0;
};

SvgCanvas::SvgCanvas(QSize size) : size_(size), engine_(std::make_unique<SvgEngine>()) {}

// Defined here, where SvgEngine is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SvgCanvas::~SvgCanvas() = default;

QPaintEngine* SvgCanvas::paintEngine() const {
    // The canvas keeps ownership; the painter only borrows the engine.
    return engine_.get();
}

// The view box equals the pixel size, so one SVG unit is one painted pixel. The body is inserted
// last, so its text is not searched for place markers.
QString SvgCanvas::Document() const {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n%3</svg>\n")
        .arg(size_.width())
        .arg(size_.height())
        .arg(engine_->body);
}

bool SvgCanvas::Complete() const {
    return engine_->complete_;
}

int SvgCanvas::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // At 96 dots per inch, a width of 960 pixels is reported as 254 mm, in keeping with the
        // resolution returned below.
        return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / 96);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a scaled integer, so the factor itself stands for a ratio of 1.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace pictures
