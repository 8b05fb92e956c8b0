// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PictureBox.h"

#include <QPainter>

namespace rollopack::ui {

PictureBox::PictureBox(QWidget* parent) : ClickableWidget(parent) {}

void PictureBox::setFit(Fit fit) {
    fit_ = fit;
    FitBox();
    update();
}

void PictureBox::setPicture(const QImage& image, const QString& source) {
    image_ = image;
    // paintEvent looks at the plain colour first, so one left over here would hide the new
    // picture.
    plain_ = QColor();
    source_ = source;
    FitBox();
    update();
}

void PictureBox::setPlainColor(const QColor& c, const QString& source) {
    image_ = QImage();
    plain_ = c;
    source_ = source;
    update();
}

void PictureBox::clear() {
    image_ = QImage();
    plain_ = QColor();
    source_.clear();
    update();
}

// Acts only when the box follows its picture and there is one. A plain colour or an empty box
// keeps its present size, which is why setPlainColor and clear don't call it.
void PictureBox::FitBox() {
    if (fit_ == Fit::SizeToPicture && !image_.isNull())
        resize(image_.size());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (plain_.isValid()) {
        p.fillRect(rect(), plain_);
        return;
    }
    if (image_.isNull())
        return;
    if (fit_ == Fit::Stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), image_);
    } else {
        // OwnSize and SizeToPicture both paint here, unscaled; whatever exceeds the box is
        // clipped.
        p.drawImage(QPoint(0, 0), image_);
    }
}

} // namespace rollopack::ui
