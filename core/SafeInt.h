// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace rollopack {

// Game values are 32-bit, but a file or a long game can push any sum past the
// limits: such sums are made in 64 bits and held at the int32 bounds.
inline int32_t Clamp32(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

inline int32_t AddClamped(int32_t a, int64_t b) {
    return Clamp32(int64_t{a} + b);
}
inline int32_t SubClamped(int32_t a, int64_t b) {
    return Clamp32(int64_t{a} - b);
}

} // namespace rollopack
