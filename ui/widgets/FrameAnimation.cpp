// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FrameAnimation.h"

#include <QPainter>

#include <algorithm>

namespace rollopack::ui {

// Steps through the strip on a timer whose running state is also the active state, and paints the
// current frame unscaled at the top left.
FrameAnimation::FrameAnimation(QWidget* parent) : ClickableWidget(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(StepMs);
    connect(&timer_, &QTimer::timeout, this, &FrameAnimation::Step);
}

void FrameAnimation::setStrip(const QImage& strip, int frameCount) {
    strip_ = strip;
    // At least 1, because Step() and paintEvent() divide by it.
    frames_ = std::max(1, frameCount);
    // The old index could lie past the end of a shorter strip.
    frame_ = 0;
    update();
}

void FrameAnimation::setActive(bool on) {
    if (on == active())
        return;
    frame_ = 0;
    if (on)
        timer_.start();
    else
        timer_.stop();
    update();
}

void FrameAnimation::Step() {
    frame_ = (frame_ + 1) % frames_;
    update();
}

void FrameAnimation::paintEvent(QPaintEvent*) {
    if (strip_.isNull())
        return;
    // Rounded down: a strip 100 high with 3 frames gives 33 each, and its last row is not shown.
    const int h = strip_.height() / frames_;
    QPainter(this).drawImage(QPoint(0, 0), strip_, QRect(0, frame_ * h, strip_.width(), h));
}

} // namespace rollopack::ui
