// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Pace.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace rollopack::ui {

class ColorButton;

// What the pace strip says: "RUNNING x2" while the clock ticks, "PAUSED x2"
// while the player holds it, "STOPPED x2" while the game has it off (a game
// that has ended).
QString PaceText(const PacedClock& clock);

// The pace strip of the main page as the player uses it: a click on the pause
// button or on a speed asks the window, which changes the pace; Show makes the
// strip say the pace as it is now.
class PaceControl : public QObject {
public:
    struct Hands {
        std::function<void()> togglePause;
        std::function<void(int32_t speed)> chooseSpeed;
    };
    // sheet: the built main page holding the strip's controls.
    PaceControl(QWidget* sheet, const PacedClock& clock, Hands hands, const QString& hint);

    void Show();

private:
    const PacedClock& clock_;
    QWidget* state_ = nullptr;
    ColorButton* pause_ = nullptr;
    std::array<ColorButton*, PaceSpeeds.size()> speeds_{};
};

} // namespace rollopack::ui
