// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace rollopack::test {

// Pieces of a parameterised case's name. GoogleTest takes letters, digits and
// '_' only; a name made from the case's values stays the same from build to build.

// A number: "Minus5" for -5.
inline std::string NumberName(int64_t n) {
    const std::string digits = std::to_string(n);
    return n < 0 ? "Minus" + digits.substr(1) : digits;
}

// Any text: letters and digits kept, a minus sign before a number "Minus",
// each run of anything else one '_'.
inline std::string TextName(std::string_view text) {
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sign = c == '-' && i + 1 < text.size() &&
                          std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                          (i == 0 || !alnum(text[i - 1]));
        if (alnum(c))
            name += c;
        else if (sign)
            name += (name.empty() || name.back() == '_') ? "Minus" : "_Minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

} // namespace rollopack::test
