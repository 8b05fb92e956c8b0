// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Gauge.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace rollopack::ui {

namespace {

// The filled part of length pixels: none for a maximum of 0 or less, and a
// position outside 0..max is held at its ends.
int FilledLength(int pos, int max, int length) {
    if (max <= 0 || length <= 0)
        return 0;
    const int64_t held = std::clamp<int64_t>(pos, 0, max);
    return static_cast<int>(held * length / max);
}

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::setOrientation(Qt::Orientation o) {
    orientation_ = o;
    update();
}

void Gauge::setFillColor(const QColor& c) {
    fill_ = c;
    update();
}

void Gauge::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

void Gauge::setMax(int max) {
    max_ = max;
    update();
}

void Gauge::setPos(int pos) {
    pos_ = pos;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, back_);
    if (orientation_ == Qt::Horizontal) {
        const int w = FilledLength(pos_, max_, inner.width());
        p.fillRect(inner.left(), inner.top(), w, inner.height(), fill_);
    } else {
        const int h = FilledLength(pos_, max_, inner.height());
        p.fillRect(inner.left(), inner.bottom() + 1 - h, inner.width(), h, fill_);
    }
}

} // namespace rollopack::ui
