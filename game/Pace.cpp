// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Pace.h"

#include <algorithm>

namespace rollopack {

int32_t KnownSpeed(int32_t speed) {
    return std::find(PaceSpeeds.begin(), PaceSpeeds.end(), speed) != PaceSpeeds.end()
               ? speed
               : PaceSpeeds.front();
}

int32_t PacedClock::RunningInterval() const {
    // The game's own pace passes TickInterval as it stands, whatever a save file
    // holds (the timer never waits less than 1 ms itself); a faster pace never
    // divides it below 1 ms.
    if (speed_ == PaceSpeeds.front())
        return interval_;
    return std::max<int32_t>(interval_ / speed_, 1);
}

// Enabling always reaches the timer while the player has not paused, so that
// it begins a full interval exactly as it does without a pace.
void PacedClock::Enable() {
    enabled_ = true;
    if (!paused_)
        timer_.Enable();
}

void PacedClock::Disable() {
    enabled_ = false;
    timer_.Disable();
}

void PacedClock::SetInterval(int32_t ms) {
    interval_ = ms;
    timer_.SetInterval(RunningInterval());
}

void PacedClock::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused_)
        timer_.Disable();
    else if (enabled_)
        timer_.Enable();
}

void PacedClock::SetSpeed(int32_t speed) {
    speed = KnownSpeed(speed);
    if (speed == speed_)
        return;
    speed_ = speed;
    timer_.SetInterval(RunningInterval());
}

void PacedClock::Faster() {
    const auto at = std::find(PaceSpeeds.begin(), PaceSpeeds.end(), speed_);
    if (at + 1 < PaceSpeeds.end())
        SetSpeed(*(at + 1));
}

void PacedClock::Slower() {
    const auto at = std::find(PaceSpeeds.begin(), PaceSpeeds.end(), speed_);
    if (at > PaceSpeeds.begin())
        SetSpeed(*(at - 1));
}

} // namespace rollopack
