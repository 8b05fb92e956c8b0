// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rollopack::replay {

// How much of a recording's text one shown or printed line quotes.
inline constexpr std::size_t ShownLineChars = 1500; // the driver's echo of a line
inline constexpr std::size_t QuotedChars = 200;     // a line or name inside a message
inline constexpr std::size_t MessageChars = 500;    // why a line was refused, names and all

// A stranger's text as one line a person can read safely, on a terminal or in a
// label: C0 controls (ESC, BEL, CR, TAB, line ends ...) and DEL become `\xNN`;
// C1 controls, line and paragraph separators and bidirectional overrides
// become `\uNNNN`; a byte that is no valid UTF-8 becomes `\xNN`; printable
// UTF-8 stays as it is. At most maxChars characters (code points): a longer
// text is cut at a character boundary, never inside an escape, and ends with
// "...". Reads no more of the text than the bound needs.
std::string Visible(std::string_view text, std::size_t maxChars);

} // namespace rollopack::replay
