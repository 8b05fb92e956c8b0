// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ShapeOutline.h"

#include <QPainter>

namespace rollopack::ui {

ShapeOutline::ShapeOutline(QWidget* parent) : QWidget(parent) {
    // The outline lets a click through to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::setPenColor(const QColor& c) {
    pen_ = c;
    update();
}

void ShapeOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace rollopack::ui
