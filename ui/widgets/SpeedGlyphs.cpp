// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SpeedGlyphs.h"

#include "ui/widgets/Shade.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace rollopack::ui {

namespace {

// The unnamed flag is there to fit GlyphInfo::draw; this glyph has no lit form.
void DrawLoad(QPainter& p, int s, bool) {
    p.fillRect(0, 0, s, s, QColor(0x80, 0x80, 0x80));
    p.fillRect(1, 1, s - 2, s - 2, QColor(0xB0, 0xB0, 0xB0));
    const int mid = s / 2;
    // For s = 28 the shaft runs from x 4 to 14 between y 11 and 17, and the head from x 14, y 5 to
    // 23, to its tip at (24, 14).
    const QPolygon arrow({{s / 6, mid - s / 8},
                          {s / 2, mid - s / 8},
                          {s / 2, mid - s / 3},
                          {s - s / 6, mid},
                          {s / 2, mid + s / 3},
                          {s / 2, mid + s / 8},
                          {s / 6, mid + s / 8}});
    p.setPen(QColor(0x00, 0x00, 0x80));
    p.setBrush(QColor(0x00, 0x40, 0xFF));
    p.drawPolygon(arrow);
}

// The two directions mirror each other: for s = 16 the right one has its base at x 4 and tip at
// 12, the left one its base at 11 and tip at 3.
void DrawTriangle(QPainter& p, int s, bool pointsRight) {
    const int tip = pointsRight ? s - 4 : 3;
    const int base = pointsRight ? 4 : s - 5;
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({{base, 1}, {tip, s / 2}, {base, s - 2}}));
}

void DrawLeft(QPainter& p, int s, bool) {
    DrawTriangle(p, s, false);
}
void DrawRight(QPainter& p, int s, bool) {
    DrawTriangle(p, s, true);
}

// For s = 28 this gives a 2 pixel rim, a 24 pixel lamp and a 7 pixel glint.
void DrawLamp(QPainter& p, int s, const QColor& lamp) {
    p.fillRect(0, 0, s, s, QColor(0x40, 0x40, 0x40));
    p.fillRect(2, 2, s - 4, s - 4, lamp);
    // A glint at the top left makes it read as a lamp.
    p.fillRect(4, 4, s / 4, s / 4, Lighter(lamp));
}

void DrawStart(QPainter& p, int s, bool lit) {
    DrawLamp(p, s, lit ? QColor(0x00, 0xFF, 0x00) : QColor(0x00, 0xB0, 0x00));
}

void DrawStop(QPainter& p, int s, bool lit) {
    DrawLamp(p, s, lit ? QColor(0xFF, 0x00, 0x00) : QColor(0xC0, 0x00, 0x00));
}

struct GlyphInfo {
    GlyphKind kind;
    int size;
    void (*draw)(QPainter&, int size, bool lit);
};

constexpr std::array<GlyphInfo, 5> Glyphs{{
    {GlyphKind::Load, 28, DrawLoad},
    {GlyphKind::ArrowLeft, 16, DrawLeft},
    {GlyphKind::ArrowRight, 16, DrawRight},
    {GlyphKind::Start, 28, DrawStart},
    {GlyphKind::Stop, 28, DrawStop},
}};

// A kind without a row in Glyphs falls back to the first row, so a new kind needs its own row to
// get its own picture.
const GlyphInfo& InfoOf(GlyphKind kind) {
    for (const GlyphInfo& g : Glyphs)
        if (g.kind == kind)
            return g;
    return Glyphs[0];
}

// Disabled: the glyph in pale greys, as the toolkit greys a picture.
void Grey(QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Mix returns an opaque colour, so greying the clear background would fill the square
            // around an arrow.
            if (c.alpha() == 0)
                continue;
            const int g = qGray(c.rgb());
            // Black becomes 102, two fifths of the way to white.
            img.setPixelColor(x, y, Mix(QColor(g, g, g), Qt::white, 0.4));
        }
}

} // namespace

QImage DrawGlyph(GlyphKind kind, GlyphLook look) {
    const GlyphInfo& info = InfoOf(kind);
    QImage img(info.size, info.size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before Grey changes the pixels.
        QPainter p(&img);
        info.draw(p, info.size, look == GlyphLook::Held);
    }
    if (look == GlyphLook::Disabled)
        Grey(img);
    return img;
}

} // namespace rollopack::ui
