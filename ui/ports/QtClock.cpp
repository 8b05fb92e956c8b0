// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ports/QtClock.h"

#include <algorithm>

namespace rollopack::ui {

// Runs a Qt timer only while the clock is both enabled and set to Firing::Timer; when either
// changes, the timer is started or stopped to match.
QtClock::QtClock(Firing firing, std::function<void()> onTick) : firing_(firing) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

void QtClock::Enable() {
    // Kept in manual firing too, so that a later SetFiring(Firing::Timer) knows to start the
    // timer.
    enabled_ = true;
    // Enabling always begins a full interval.
    if (firing_ == Firing::Timer)
        timer_.start(std::max<int32_t>(interval_, 1));
}

void QtClock::Disable() {
    enabled_ = false;
    timer_.stop();
}

void QtClock::SetFiring(Firing firing) {
    firing_ = firing;
    if (firing_ == Firing::Manual)
        timer_.stop();
    else if (enabled_)
        timer_.start(std::max<int32_t>(interval_, 1));
}

void QtClock::SetInterval(int32_t ms) {
    // Zero or less is stored as given but timed as 1 ms.
    interval_ = ms;
    if (enabled_ && firing_ == Firing::Timer)
        timer_.start(std::max<int32_t>(interval_, 1));
}

} // namespace rollopack::ui
