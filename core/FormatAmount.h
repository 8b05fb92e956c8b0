// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace rollopack {

// A whole number with thousands separators and no decimals, padded on the left
// with blanks to at least `width` characters: the formats "%5.0n" to "%11.0n".
std::string FormatAmount(int64_t value, int width, const std::string& separator = ",");

} // namespace rollopack
