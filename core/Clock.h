// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace rollopack {

// The game's periodic timer (Timer1). Enabling it starts a full interval.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int32_t ms) = 0;
};

} // namespace rollopack
