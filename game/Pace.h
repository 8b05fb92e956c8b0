// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <array>
#include <cstdint>

namespace rollopack {

// The paces a player may choose, as multiples of the game's own; the first is
// the game's own pace and the default.
inline constexpr std::array<int32_t, 4> PaceSpeeds = {1, 2, 4, 8};

// A speed the game knows, or the game's own pace for any other number (a
// choices file may hold anything).
int32_t KnownSpeed(int32_t speed);

// The player's pause and speed over the game's clock. The engine holds this as
// its clock and sees exactly what it set (enabled, TickInterval); the timer
// below it runs only while the engine has it on and the player has not paused,
// at TickInterval divided by the speed. The game's rules and its save file never
// see the pace: ticks are counted, not timed.
class PacedClock : public Clock {
public:
    explicit PacedClock(Clock& timer) : timer_(timer) {}

    // The engine's side.
    void Enable() override;
    void Disable() override;
    bool Enabled() const override { return enabled_; }
    void SetInterval(int32_t ms) override;
    // TickInterval as the engine last set it.
    int32_t Interval() const { return interval_; }

    // The player's side. Pausing stops the timer; resuming starts a full
    // interval, if the engine has the clock on.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // One of PaceSpeeds; any other number is the game's own pace.
    void SetSpeed(int32_t speed);
    int32_t Speed() const { return speed_; }
    // The next speed up or down; the fastest and the slowest stay.
    void Faster();
    void Slower();

    // Whether the timer ticks now.
    bool Running() const { return enabled_ && !paused_; }
    // The timer's interval: TickInterval divided by the speed, at least 1 ms
    // when divided.
    int32_t RunningInterval() const;

private:
    Clock& timer_;
    bool enabled_ = false;
    bool paused_ = false;
    int32_t speed_ = PaceSpeeds.front();
    // The timer's own default until the engine sets the game's.
    int32_t interval_ = 1000;
};

} // namespace rollopack
