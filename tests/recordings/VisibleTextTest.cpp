// SPDX-License-Identifier: GPL-3.0-or-later
// A recording's text as a person sees it: control characters made visible,
// printable UTF-8 as it is, bounded at a character boundary.
#include "replay/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace rollopack::replay {

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::size_t maxChars;
    std::string shown;
};

void PrintTo(const VisibleCase& c, std::ostream* out) {
    *out << c.name;
}

const VisibleCase VisibleCases[] = {
    {"PlainLineAsItIs", "type ComboBox1 F500 - $15", 100, "type ComboBox1 F500 - $15"},
    {"EscapeSequence", "\x1b[31mred\x1b[0m", 100, "\\x1b[31mred\\x1b[0m"},
    {"Bell", "ding\a", 100, "ding\\x07"},
    {"CarriageReturn", "one\rtwo", 100, "one\\x0dtwo"},
    {"LineEnd", "one\ntwo", 100, "one\\x0atwo"},
    {"Tab", "a\tb", 100, "a\\x09b"},
    {"Nul", std::string("a\0b", 3), 100, "a\\x00b"},
    {"Delete", "a\x7f", 100, "a\\x7f"},
    {"Utf8Kept",
     "Gr\xc3\xb6\xc3\x9f"
     "e \xe2\x82\xac \xf0\x9f\x93\xa6",
     100,
     "Gr\xc3\xb6\xc3\x9f"
     "e \xe2\x82\xac \xf0\x9f\x93\xa6"},
    {"C1ControlInUtf8",
     "a\xc2\x9b"
     "31m",
     100, "a\\u009b31m"},
    {"RightToLeftOverride",
     "abc\xe2\x80\xae"
     "def",
     100, "abc\\u202edef"},
    {"LineSeparator",
     "a\xe2\x80\xa8"
     "b",
     100, "a\\u2028b"},
    {"StrayByte",
     "a\xff"
     "b",
     100, "a\\xffb"},
    {"SequenceCutShort", "a\xe2\x82", 100, "a\\xe2\\x82"},
    {"OverlongSlash", "\xc0\xaf", 100, "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", 100, "\\xed\\xa0\\x80"},
    {"Empty", "", 10, ""},
    {"ExactLength", "abcdef", 6, "abcdef"},
    {"OneOver", "abcdefg", 6, "abc..."},
    // Six bytes in is the middle of the second euro sign: the cut comes after it.
    {"CutNeverInsideAMultiByteCharacter",
     "ab\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", 6, "ab\xe2\x82\xac..."},
    {"MultiByteAtExactLength", "ab\xe2\x82\xac", 3, "ab\xe2\x82\xac"},
    {"EscapeNeverCut",
     "ab\x1b"
     "cdef",
     8, "ab..."},
    {"EscapeCountsItsCharacters", "ab\x1b", 6, "ab\\x1b"},
    {"TinyBound", "abcdef", 2, ".."},
};

class VisibleTextTest : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, ShowsTheTextSafely) {
    EXPECT_EQ(Visible(GetParam().text, GetParam().maxChars), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, VisibleTextTest, ::testing::ValuesIn(VisibleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever a byte is, alone or as the start of a sequence cut short, what is
// shown holds no control character and is valid UTF-8 (Qt and terminals take it as it is).
TEST(VisibleTextTest, NoByteReachesTheScreenAsAControl) {
    for (int b = 0; b < 256; ++b) {
        const std::string shown = Visible(std::string(1, static_cast<char>(b)) + "x", 100);
        for (const char ch : shown) {
            const auto u = static_cast<unsigned char>(ch);
            EXPECT_TRUE(u >= 0x20 && u != 0x7f) << "byte " << b << " shown as " << shown;
        }
        if (b >= 0x80) {
            EXPECT_EQ(shown, "\\x" + std::string(1, "0123456789abcdef"[b >> 4]) +
                                 "0123456789abcdef"[b & 0xf] + "x")
                << "byte " << b;
        }
    }
}

TEST(VisibleTextTest, AHugeTextIsCutToTheBound) {
    const std::string shown = Visible(std::string(15'000'000, '\x1b'), QuotedChars);
    EXPECT_LE(shown.size(), QuotedChars);
    EXPECT_TRUE(shown.ends_with("...")) << shown;
}

} // namespace

} // namespace rollopack::replay
