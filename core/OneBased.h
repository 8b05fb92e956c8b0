// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Errors.h"

#include <array>
#include <string>

namespace rollopack {

// A fixed array indexed 1..N, as the game numbers everything. An index outside
// the range throws instead of touching memory it does not own.
template <typename T, int N> class OneBased {
public:
    static constexpr int Size = N;

    constexpr OneBased() = default;
    // Rows 1..N in order; a table written as a list.
    constexpr OneBased(const std::array<T, N>& rows) : items_(rows) {}

    constexpr T& operator[](int i) { return items_[Slot(i)]; }
    constexpr const T& operator[](int i) const { return items_[Slot(i)]; }

    static constexpr bool InRange(int i) { return i >= 1 && i <= N; }

    bool operator==(const OneBased&) const = default;

private:
    static constexpr std::size_t Slot(int i) {
        if (!InRange(i))
            throw IndexError("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};

} // namespace rollopack
