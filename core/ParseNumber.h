// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace rollopack {

// The game's one reading of a whole number: an optional sign, then decimal
// digits, and nothing else; empty when the text is not that or leaves Int's range.
template <std::integral Int> std::optional<Int> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus; a plus must still be followed by a digit.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    Int value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace rollopack
