// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace rollopack {

// The game's one random generator. Below(n) is uniform in 0..n-1 (0 when n < 1).
// Virtual so that a test can script the draws that matter to it.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}
    virtual ~Random() = default;

    virtual int32_t Below(int32_t n);

    // A seed taken from the clock, for the game's single seeding at start-up.
    static uint32_t ClockSeed();

private:
    std::mt19937 engine_;
};

} // namespace rollopack
