// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FormatAmount.h"

namespace rollopack {

namespace {

// Characters, not bytes: a locale's separator may be a multi-byte UTF-8
// character such as the no-break space.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::string FormatAmount(int64_t value, int width, const std::string& separator) {
    // Work on the magnitude as unsigned so that the int64 minimum has one too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    const std::size_t length = CharacterCount(grouped);
    if (width <= 0 || length >= static_cast<std::size_t>(width))
        return grouped;
    return std::string(static_cast<std::size_t>(width) - length, ' ') + grouped;
}

} // namespace rollopack
