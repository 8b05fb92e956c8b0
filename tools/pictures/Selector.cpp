// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "Style.h"

#include <QLinearGradient>

#include <array>

namespace pictures {

namespace {

// Paints a word as six stacked frames of a lamp that brightens and dims again. DrawSelectorStrip
// divides the height evenly and hands each frame its Glow value, from which DrawFrame derives the
// colours, the halo and the hot core.
constexpr int FrameCount = 6;
// Glow of each frame: dim, rising to the brightest fourth frame, falling back.
constexpr std::array<double, FrameCount> Glow = {0.0, 0.3, 0.65, 1.0, 0.65, 0.3};

void DrawFrame(QPainter& p, const QRectF& frame, const QString& word, double glow) {
    QLinearGradient back(frame.topLeft(), frame.bottomLeft());
    back.setColorAt(0, QColor(0x24, 0x0c, 0x05));
    back.setColorAt(1, QColor(0x10, 0x04, 0x02));
    p.fillRect(frame, back);
    p.fillRect(QRectF(frame.left(), frame.bottom() - 1, frame.width(), 1), QColor(0, 0, 0));

    const QFont font = Font(19, true);
    const QColor dim(0x5a, 0x12, 0x0c), bright(0xff, 0x3a, 0x22);
    const QColor red = Mix(dim, bright, glow);
    p.save();
    p.setClipRect(frame);
    // A halo that grows with the glow, as a lamp behind red glass.
    for (int ring = 3; ring >= 1 && glow > 0; --ring)
        OutlinedText(p, frame, word, font, WithAlpha(red, 0), WithAlpha(bright, 40 * glow),
                     2.2 * ring);
    OutlinedText(p, frame.translated(0, 1), word, font, red, QColor(0x0a, 0x02, 0x01), 1.4);
    // Only frames at 0.65 and 1.0 get the paler core, mixed in by 0.12 and 0.4. The clip limits it
    // to the upper 55 percent of the frame.
    if (glow > 0.5) {
        const QColor core = Mix(bright, QColor(0xff, 0xc0, 0xa0), (glow - 0.5) * 0.8);
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() * 0.55));
        OutlinedText(p, frame.translated(0, 1), word, font, core, Qt::transparent, 0);
    }
    p.restore();
}

} // namespace

void DrawSelectorStrip(QPainter& p, QSizeF size, const QString& word) {
    const double frameHeight = size.height() / FrameCount;
    for (int i = 0; i < FrameCount; ++i)
        DrawFrame(p, QRectF(0, i * frameHeight, size.width(), frameHeight), word, Glow[i]);
}

} // namespace pictures
