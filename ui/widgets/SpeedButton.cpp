// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SpeedButton.h"

#include "ui/widgets/Bevel.h"

#include <QPainter>

namespace rollopack::ui {

namespace {

const QColor Face(0xC0, 0xC0, 0xC0);

} // namespace

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    // Picture buttons take no focus, as the toolkit's own.
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setKind(GlyphKind kind) {
    kind_ = kind;
    update();
}

// The order decides: disabled wins over checked, and checked over pressed, so a checked button
// stays Held while the mouse presses it.
GlyphLook SpeedButton::look() const {
    if (!isEnabled())
        return GlyphLook::Disabled;
    if (isChecked())
        return GlyphLook::Held;
    return isDown() ? GlyphLook::Down : GlyphLook::Up;
}

// Measures a drawn glyph and leaves 3 pixels on each side: a 28 pixel glyph asks for 34, a 16
// pixel one for 22. The size depends on the kind alone, so any look would do.
QSize SpeedButton::sizeHint() const {
    return DrawGlyph(kind_, GlyphLook::Up).size() + QSize(6, 6);
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    // The raised frame depends on hovered_, so both enter and leave must repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const GlyphLook l = look();
    const bool sunk = l == GlyphLook::Down || l == GlyphLook::Held;
    // A disabled button gets no frame, even under the mouse.
    if (sunk)
        DrawBevel(p, rect(), Face, 1, BevelStyle::Lowered);
    else if (hovered_ && l == GlyphLook::Up)
        DrawBevel(p, rect(), Face, 1, BevelStyle::Raised);
    const QImage glyph = DrawGlyph(kind_, l);
    QRect box(QPoint(0, 0), glyph.size());
    box.moveCenter(rect().center());
    // A pressed glyph moves with the face.
    p.drawImage(sunk ? box.translated(1, 1) : box, glyph);
}

} // namespace rollopack::ui
