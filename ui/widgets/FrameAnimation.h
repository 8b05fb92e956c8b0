// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/ClickableWidget.h"

#include <QImage>
#include <QTimer>

namespace rollopack::ui {

// Shows one frame of a vertical strip of equal frames. Active, it steps to the
// next frame every 200 ms, wrapping; inactive, it stands on the first frame.
class FrameAnimation : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int StepMs = 200;

    explicit FrameAnimation(QWidget* parent = nullptr);

    // The strip holds frameCount frames stacked top to bottom; frameCount < 1 is
    // taken as 1.
    void setStrip(const QImage& strip, int frameCount);
    QImage strip() const { return strip_; }
    int frameCount() const { return frames_; }
    bool active() const { return timer_.isActive(); }
    void setActive(bool on);
    int frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    QImage strip_;
    int frames_ = 1;
    int frame_ = 0;
    QTimer timer_;
};

} // namespace rollopack::ui
