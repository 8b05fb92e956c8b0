// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/BlinkLed.h"

#include "ui/widgets/Bevel.h"

#include <QPainter>

namespace rollopack::ui {

BlinkLed::BlinkLed(QWidget* parent) : QWidget(parent) {
    // A precise timer never fires early, so the lamp keeps its full period.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(PeriodMs);
    connect(&timer_, &QTimer::timeout, this, &BlinkLed::Toggle);
}

void BlinkLed::setFirstColor(const QColor& c) {
    first_ = c;
    update();
}

void BlinkLed::setSecondColor(const QColor& c) {
    second_ = c;
    update();
}

void BlinkLed::setBlinking(bool on) {
    // Switching on a lamp that already blinks keeps its rhythm.
    if (on == blinking())
        return;
    lit_ = false;
    if (on)
        timer_.start();
    else
        timer_.stop();
    update();
}

void BlinkLed::Toggle() {
    lit_ = !lit_;
    update();
}

void BlinkLed::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor c = currentColor();
    p.fillRect(rect(), c);
    DrawBevel(p, rect(), c, 1, BevelStyle::Lowered);
}

} // namespace rollopack::ui
