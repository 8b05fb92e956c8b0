// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace rollopack::ui {

// A rectangular lamp without text. Blinking, it alternates between its two colours
// every 500 ms, beginning with the first; switched off, it shows the first colour.
class BlinkLed : public QWidget {
    Q_OBJECT
public:
    static constexpr int PeriodMs = 500;

    explicit BlinkLed(QWidget* parent = nullptr);

    QColor firstColor() const { return first_; }
    void setFirstColor(const QColor& c);
    QColor secondColor() const { return second_; }
    void setSecondColor(const QColor& c);
    bool blinking() const { return timer_.isActive(); }
    void setBlinking(bool on);
    // The colour shown now.
    QColor currentColor() const { return lit_ ? second_ : first_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Toggle();

    QColor first_ = QColor(0xC0, 0xC0, 0xC0);
    QColor second_ = QColor(0x00, 0xFF, 0x00);
    bool lit_ = false;
    QTimer timer_;
};

} // namespace rollopack::ui
