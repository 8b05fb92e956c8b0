// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"

#include <chrono>

namespace rollopack {

// Draws uniform numbers from the seeded engine, which is left unmoved when n is below 1, and makes
// seeds from the clock.
int32_t Random::Below(int32_t n) {
    if (n < 1)
        return 0;
    std::uniform_int_distribution<int32_t> draw(0, n - 1);
    return draw(engine_);
}

uint32_t Random::ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half into the low one, so both count once the cast drops the upper bits.
    return static_cast<uint32_t>(now ^ (now >> 32));
}

} // namespace rollopack
