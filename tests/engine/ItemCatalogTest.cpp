// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemCatalog.h"
#include "core/Errors.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace rollopack::test {
namespace {

// Runs Parse on a string through an in-memory stream, so no file is needed. Nothing is caught
// here: the bad width tests count on the exception from Parse reaching them.
ItemCatalog ParseText(const std::string& text) {
    std::istringstream in(text);
    return ItemCatalog::Parse(in);
}

// The defaults let a skipped line be written with two values. They are not compared, because the
// test reads name, kind and width only when product is true.
struct LineCase {
    const char* line;
    bool product;
    const char* name = "";
    const char* kind = "";
    int32_t width = 0;
};

class CatalogLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CatalogLineTest, ProductLineOrSkipped) {
    const LineCase& c = GetParam();
    // The same line goes through IsProductLine and Parse, so the two cannot drift apart on what
    // counts as a product.
    EXPECT_EQ(IsProductLine(c.line), c.product);
    const ItemCatalog catalog = ParseText(std::string(c.line) + "\n");
    ASSERT_EQ(catalog.Count(), c.product ? 1 : 0);
    if (c.product) {
        EXPECT_EQ(catalog.At(1).Name, c.name);
        EXPECT_EQ(catalog.At(1).Kind, c.kind);
        EXPECT_EQ(catalog.At(1).Width, c.width);
    }
}

// Shows where a line is cut: "mail@box@div#1" splits at the first "@", giving the kind "box@div".
// An empty kind is accepted in "ab@#5" but not in "a@#5", so the position of "#" decides there. A
// blank, "+" or "-" may stand before the digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogLineTest,
    ::testing::Values(LineCase{"a@b#1", true, "a", "b", 1},
                      LineCase{"a@#5", false}, // "#" at position 3
                      LineCase{"ab@#5", true, "ab", "", 5}, LineCase{"@x#100", false}, // empty name
                      LineCase{"soap@div", false}, LineCase{"", false},
                      LineCase{"# comment line", false}, LineCase{"[items]", false},
                      LineCase{"soap-bar@div# 400", true, "soap-bar", "div", 400},
                      LineCase{"box@food#+300", true, "box", "food", 300},
                      LineCase{"odd@kind#-20", true, "odd", "kind", -20},
                      LineCase{"tea@food#300\r", true, "tea", "food", 300},
                      LineCase{"mail@box@div#1", true, "mail", "box@div", 1}),
    [](const auto& info) {
        // googletest wants unique test names made of letters, digits and underscores, so the raw
        // line with its "@" and "#" cannot serve as one.
        return (info.param.product ? "Product_" : "Skipped_") + TextName(info.param.line);
    });

struct BadWidthCase {
    const char* name;
    const char* line;
    const char* message;
};

class CatalogBadWidthTest : public ::testing::TestWithParam<BadWidthCase> {};

TEST_P(CatalogBadWidthTest, IsAConversionError) {
    try {
        // The good line comes first to show that a bad width fails the whole parse, even after an
        // entry has been read, instead of being skipped like a comment line.
        ParseText(std::string("good@div#200\n") + GetParam().line + "\n");
        // Without this the test would pass when Parse throws nothing.
        FAIL() << "no error for " << GetParam().line;
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Messages quote the width text untrimmed, blanks included. A trailing blank is an error although
// a leading one is not. 2147483648 is one above the int32 maximum, and the twenty digits exceed
// even 64 bits, so a range check made after summing in a wider type would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Widths, CatalogBadWidthTest,
    ::testing::Values(
        BadWidthCase{"TrailingBlank", "a@b#400 ", "'400 ' is not a valid integer value"},
        BadWidthCase{"NoDigits", "a@b#", "'' is not a valid integer value"},
        BadWidthCase{"OnlyBlanks", "a@b#   ", "'   ' is not a valid integer value"},
        BadWidthCase{"OnlyMinus", "a@b#-", "'-' is not a valid integer value"},
        BadWidthCase{"LetterInside", "a@b#4x0", "'4x0' is not a valid integer value"},
        BadWidthCase{"OverInt32", "a@b#2147483648", "'2147483648' is not a valid integer value"},
        BadWidthCase{"TwentyDigits", "a@b#99999999999999999999",
                     "'99999999999999999999' is not a valid integer value"},
        // "#" before "@": both in place, so the width text holds the "@"
        BadWidthCase{"HashBeforeAt", "abc#d@e", "'d@e' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseIntegerTest, ReachesTheInt32Limits) {
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // The lower limit has a magnitude one greater than the upper, so reading the digits as a
    // positive int32 and negating afterwards would not reach it.
    EXPECT_EQ(ParseInteger("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(ParseInteger("-2147483649"), ConversionError);
    // Leading blanks, then one sign, then leading zeros are accepted; the next line shows that a
    // second sign is not.
    EXPECT_EQ(ParseInteger("  -007"), -7);
    EXPECT_THROW(ParseInteger("+-7"), ConversionError);
}

TEST(PluralTest, AddsSAndTurnsDashesIntoBlanks) {
    EXPECT_EQ(PluralOf("hair-dryer"), "hair dryers");
    EXPECT_EQ(PluralOf("radio-control-car"), "radio control cars");
    EXPECT_EQ(PluralOf("lamp"), "lamps");
    // Parse fills in Plural itself, so callers need not call PluralOf on an entry.
    EXPECT_EQ(ParseText("hair-dryer@app#500\n").At(1).Plural, "hair dryers");
}

TEST(ItemCatalogTest, TwoHundredEntriesAtMostAndTheLastLineTakesEntry200) {
    std::string text;
    for (int line = 1; line <= 250; ++line)
        text += "item" + std::to_string(line) + "@div#" + std::to_string(line) + "\n";
    const ItemCatalog catalog = ParseText(text);
    EXPECT_EQ(catalog.Count(), 200);
    EXPECT_EQ(catalog.At(1).Name, "item1");
    EXPECT_EQ(catalog.At(199).Name, "item199");
    EXPECT_EQ(catalog.At(200).Name, "item250");
    EXPECT_EQ(catalog.At(200).Width, 250);
}

TEST(ItemCatalogTest, ReadsCrLfLinesAndALastLineWithoutBreak) {
    // A "\r" left in the width text would make "200\r" a conversion error, and "header" must be
    // skipped without taking a number.
    const ItemCatalog catalog = ParseText("header\r\nsoap@div#200\r\nlamp@app#300");
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_EQ(catalog.At(1).Width, 200);
    EXPECT_EQ(catalog.At(2).Name, "lamp");
    EXPECT_EQ(catalog.At(2).Width, 300);
}

TEST(ItemCatalogTest, EntriesOutsideTheCountAreEmpty) {
    const ItemCatalog catalog = ParseText("# nothing but a comment\n");
    EXPECT_EQ(catalog.Count(), 0);
    // At answers a number outside 1 to Count with an empty entry instead of throwing, whether it
    // is above the count, negative or past the 200 limit.
    EXPECT_EQ(catalog.At(1).Name, "");
    EXPECT_EQ(catalog.At(1).Plural, "");
    EXPECT_EQ(catalog.At(-1).Name, "");
    EXPECT_EQ(catalog.At(201).Name, "");
}

TEST(ItemCatalogTest, MissingFileIsFileNotFound) {
    try {
        ItemCatalog::ReadFile("/nonexistent-rollopack/item/item.ini");
        FAIL();
    } catch (const FileError& e) {
        // The text is compared whole, so the message must not carry the path.
        EXPECT_STREQ(e.what(), "File not found");
    }
}

} // namespace
} // namespace rollopack::test
