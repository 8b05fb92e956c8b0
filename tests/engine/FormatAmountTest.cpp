// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FormatAmount.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace rollopack::test {
namespace {

// Checks how FormatAmount turns a whole number into grouped, right-aligned text. Each row gives a
// value, a width, a separator and the exact text wanted, and the one test body compares them. The
// width is a minimum counted in characters: 1234567 at width 5 still comes out whole as nine
// characters, and 10000 at width 11 gets five spaces whichever separator is used.
struct AmountCase {
    int64_t value;
    int width;
    const char* separator;
    const char* expected;
};

class FormatAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, GroupsAndPads) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(FormatAmount(c.value, c.width, c.separator), c.expected);
}

// "\u00a0" is the no-break space some locales group with: two bytes, one character.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatAmountTest,
    ::testing::Values(AmountCase{10000, 11, ",", "     10,000"}, AmountCase{1000, 5, ",", "1,000"},
                      AmountCase{0, 5, ",", "    0"}, AmountCase{999, 5, ",", "  999"},
                      AmountCase{-9999, 11, ",", "     -9,999"},
                      AmountCase{1234567, 5, ",", "1,234,567"},
                      AmountCase{10000, 11, ".", "     10.000"},
                      AmountCase{10000, 11, "\u00a0", "     10\u00a0000"},
                      AmountCase{1234567, 11, "\u00a0", "  1\u00a0234\u00a0567"},
                      AmountCase{std::numeric_limits<int32_t>::min(), 11, ",", "-2,147,483,648"}),
    [](const auto& info) {
        const AmountCase& c = info.param;
        // The pointers are compared as std::string so that the text decides, not the address. The
        // separator has to be spelled as a word because GoogleTest refuses punctuation in case
        // names.
        const std::string separator = c.separator == std::string(",")   ? "Comma"
                                      : c.separator == std::string(".") ? "Dot"
                                                                        : "NoBreakSpace";
        return NumberName(c.value) + "In" + std::to_string(c.width) + "With" + separator;
    });

} // namespace
} // namespace rollopack::test
