#include "core/FormatAmount.h"

namespace rollopack {

std::string FormatAmount(int64_t value, int width, const std::string& separator) {
    // Work on the magnitude as unsigned so that the int64 minimum has one too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    if (negative)
        grouped.insert(0, "-");
    if (static_cast<int>(grouped.size()) < width)
        grouped.insert(0, static_cast<std::size_t>(width) - grouped.size(), ' ');
    return grouped;
}

} // namespace rollopack
