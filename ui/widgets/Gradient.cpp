// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Gradient.h"

#include <QLinearGradient>
#include <QPainter>

namespace rollopack::ui {

Gradient::Gradient(QWidget* parent) : QWidget(parent) {}

void Gradient::setStartColor(const QColor& c) {
    start_ = c;
    update();
}

void Gradient::setEndColor(const QColor& c) {
    end_ = c;
    update();
}

void Gradient::setDirection(Direction d) {
    direction_ = d;
    update();
}

void Gradient::paintEvent(QPaintEvent*) {
    const qreal w = width() - 1, h = height() - 1;
    // Along (1,1), a run of (w+h)/2 on each axis reaches the bottom-right corner's
    // band, so the bands stay at 45 degrees whatever the widget's shape.
    const QPointF end =
        direction_ == Direction::Diagonal ? QPointF((w + h) / 2, (w + h) / 2) : QPointF(0, h);
    QLinearGradient g(QPointF(0, 0), end);
    g.setColorAt(0, start_);
    g.setColorAt(1, end_);
    QPainter(this).fillRect(rect(), g);
}

} // namespace rollopack::ui
