// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Title3D.h"

#include "ui/widgets/Shade.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace rollopack::ui {

Title3D::Title3D(QWidget* parent) : QWidget(parent) {}

void Title3D::setText(const QString& text) {
    text_ = text;
    Changed();
}

void Title3D::setTextColor(const QColor& c) {
    textColor_ = c;
    Changed();
}

void Title3D::setNearColor(const QColor& c) {
    near_ = c;
    Changed();
}

void Title3D::setFarColor(const QColor& c) {
    far_ = c;
    Changed();
}

void Title3D::setDepth(int pixels) {
    depth_ = std::max(0, pixels);
    Changed();
}

void Title3D::setOutlineColor(const QColor& c) {
    outline_ = c;
    Changed();
}

void Title3D::setAlignment(Qt::Alignment a) {
    align_ = a;
    Changed();
}

// The front face placed so that face and extrusion together sit in the widget
// as the alignment asks.
QPainterPath Title3D::FrontFace() const {
    const QFontMetrics fm(font());
    const int margin = outline_.isValid() ? 1 : 0;
    const QSize block(fm.horizontalAdvance(text_) + depth_ + 2 * margin,
                      fm.height() + depth_ + 2 * margin);
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, align_, block, rect());
    QPainterPath path;
    path.addText(box.left() + margin, box.top() + margin + fm.ascent(), font(), text_);
    return path;
}

void Title3D::Changed() {
    picture_ = QPixmap();
    update();
}

void Title3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        Changed();
    QWidget::changeEvent(event);
}

void Title3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // At the scale of what is painted on: the screen's, or a picture's the
    // widget is rendered into.
    const qreal ratio = p.device()->devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio || pictureFor_ != size()) {
        // Only what the letters cover is kept: face, extrusion and outline.
        const QRectF face = FrontFace().boundingRect();
        pictureRect_ =
            face.united(face.translated(depth_, depth_)).adjusted(-1, -1, 1, 1).toAlignedRect() &
            rect();
        pictureFor_ = size();
        picture_ = QPixmap((QSizeF(pictureRect_.size().expandedTo(QSize(1, 1))) * ratio).toSize());
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter letters(&picture_);
        letters.translate(-pictureRect_.topLeft());
        DrawLetters(letters);
        ++letterDraws_;
    }
    p.drawPixmap(pictureRect_.topLeft(), picture_);
}

void Title3D::DrawLetters(QPainter& p) const {
    const QPainterPath face = FrontFace();
    // Back to front, so that each nearer layer covers the one behind it.
    for (int i = depth_; i >= 1; --i) {
        const double t = depth_ > 1 ? (i - 1.0) / (depth_ - 1) : 0.0;
        p.fillPath(face.translated(i, i), Mix(near_, far_, t));
    }
    p.fillPath(face, textColor_);
    if (outline_.isValid())
        p.strokePath(face, QPen(outline_, 1));
}

} // namespace rollopack::ui
