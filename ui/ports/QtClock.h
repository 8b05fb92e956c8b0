// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace rollopack::ui {

// Timer1. In the game it fires by itself; in the script driver it never does,
// and only the driver's tick command fires it.
class QtClock : public Clock {
public:
    enum class Firing { Timer, Manual };

    QtClock(Firing firing, std::function<void()> onTick);

    void Enable() override;
    void Disable() override;
    bool Enabled() const override { return enabled_; }
    void SetInterval(int32_t ms) override;
    int32_t Interval() const { return interval_; }
    // A replay fires the clock itself until the viewer takes the game over.
    void SetFiring(Firing firing);

private:
    Firing firing_;
    bool enabled_ = false;
    int32_t interval_ = 1000;
    QTimer timer_;
};

} // namespace rollopack::ui
