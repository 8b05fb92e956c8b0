// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ColorButton.h"

#include "ui/widgets/Bevel.h"
#include "ui/widgets/Shade.h"

#include <QPainter>

#include <algorithm>

namespace rollopack::ui {

// Paints a push button from two colours and a bevel width, while the base class keeps the pressed
// state, caption and clicks. Face, bevel, caption and focus frame are painted in that order, each
// over the one before.
ColorButton::ColorButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ColorButton::setFaceColor(const QColor& c) {
    face_ = c;
    update();
}

void ColorButton::setTextColor(const QColor& c) {
    text_ = c;
    update();
}

void ColorButton::setBevelWidth(int width) {
    bevel_ = std::max(0, width);
    update();
}

QSize ColorButton::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextSingleLine, text());
    // With a bevel of 2 this adds 16 pixels to the caption's width and 10 to its height.
    return caption + QSize(2 * bevel_ + 12, 2 * bevel_ + 6);
}

QRect ColorButton::InnerRect() const {
    return rect().adjusted(bevel_, bevel_, -bevel_, -bevel_);
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), face_);
    DrawBevel(p, rect(), face_, bevel_, isDown() ? BevelStyle::Lowered : BevelStyle::Raised);
    // A pressed caption moves with the face.
    DrawCaption(p, isDown() ? InnerRect().translated(1, 1) : InnerRect());
    if (hasFocus()) {
        p.setPen(QPen(text_, 1, Qt::DotLine));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so -2 at the
        // right and bottom leaves the same one-pixel gap as 1 does at the left and top.
        p.drawRect(InnerRect().adjusted(1, 1, -2, -2));
    }
}

void ColorButton::DrawCaption(QPainter& p, const QRect& box) const {
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(text_);
        p.drawText(box, Qt::AlignCenter, text());
        return;
    }
    // Engraved: a light copy one pixel down and right, the dark one on top.
    p.setPen(Lighter(face_));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, text());
    p.setPen(Darker(face_));
    p.drawText(box, Qt::AlignCenter, text());
}

} // namespace rollopack::ui
