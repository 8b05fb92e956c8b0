// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StateText.h"
#include "core/Errors.h"
#include "core/SaveFile.h"
#include "core/StateVisit.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace rollopack::test {
namespace {

// A state with a value in every kind of field: plain, array, record, record array, flag.
GameState SampleState() {
    GameState s;
    s.Saldo = -12345;
    s.ShopChance[15] = 9;
    s.HouseFree[6] = 1;
    s.IdleOffer = {100, 1, 100, 10, 4};
    s.Offers[200] = {50, 3, 7, 20, 2};
    s.OfferCount = 1;
    s.Slots[3].Model = 15;
    s.Slots[3].Running = true;
    s.Slots[3].JobQty = 300;
    s.Slots[8].JobFoil = 8;
    // The two ends of int32_t. The lower one is written as a subtraction because 2147483648 by
    // itself does not fit the type.
    s.Stock[99].Qty = 2147483647;
    s.Stock[1].Days = -2147483647 - 1;
    s.Level = 7;
    return s;
}

// Running is set before Model here, yet Model comes out first: the text follows the order of the
// fields, not of the assignments. Fields left at zero are omitted, and a set flag is written as 1.
TEST(StateTextTest, WritesNonZeroFieldsInSaveOrder) {
    GameState s;
    s.Saldo = 10000;
    s.Slots[3].Running = true;
    s.Slots[3].Model = 2;
    s.Level = 4;
    EXPECT_EQ(StateToText(s), "Saldo = 10000\n"
                              "Slots[3].Model = 2\n"
                              "Slots[3].Running = 1\n"
                              "Level = 4\n");
    EXPECT_EQ(StateToText(GameState{}), "");
}

// Three views of one round trip: the state compares equal, its text is the same again, and the
// encoded save matches too, so a difference that reached only the save would still show.
TEST(StateTextTest, RoundTripKeepsEveryValue) {
    const GameState s = SampleState();
    const std::string text = StateToText(s);
    EXPECT_EQ(StateFromText(text), s);
    EXPECT_EQ(StateToText(StateFromText(text)), text);
    EXPECT_EQ(EncodeSave(StateFromText(text)), EncodeSave(s));
}

// The input mixes LF and CRLF ends, an indented comment, blanks missing or doubled at the sign,
// and a last line without a newline. The explicit Running = 0 is accepted although StateToText
// would leave it out, and it changes nothing in the expected state.
TEST(StateTextTest, SkipsCommentsBlankLinesAndBlanksAroundTheSign) {
    const GameState s = StateFromText("# level 1\n"
                                      "\n"
                                      "   # an indented comment\r\n"
                                      "  Saldo=8000  \r\n"
                                      "IdleOffer.Foil =  4\n"
                                      "Slots[1].Running = 0\n"
                                      "Stock[2].Days = -3");
    GameState expected;
    expected.Saldo = 8000;
    expected.IdleOffer.Foil = 4;
    expected.Stock[2].Days = -3;
    EXPECT_EQ(s, expected);
}

// A line to be refused, and a piece of text the error message must contain.
struct BadLine {
    const char* line;
    const char* says;
};

class StateTextRefusal : public ::testing::TestWithParam<BadLine> {};

TEST_P(StateTextRefusal, NamesTheLine) {
    const std::string text = std::string("# header\nSaldo = 1\n") + GetParam().line + "\n";
    try {
        StateFromText(text);
        FAIL() << "accepted " << GetParam().line;
    } catch (const GameError& error) {
        const std::string what = error.what();
        // rfind from position 0 can match only at the very start, so this checks the message's
        // beginning.
        EXPECT_EQ(what.rfind("line 3 \"", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
    }
}

// The names cover wrong spelling, wrong case, indexes just outside an array (Slots[9], Offers[0])
// and a whole record without a field. The numbers cover trailing characters, a fraction, nothing
// at all, hex, and one step beyond each int32 limit. A flag takes only 0 or 1. The last argument
// names each test after its line.
INSTANTIATE_TEST_SUITE_P(
    BadLines, StateTextRefusal,
    ::testing::Values(
        BadLine{"Sald = 1", "unknown field 'Sald'"}, BadLine{"saldo = 1", "unknown field 'saldo'"},
        BadLine{"Slots[9].Model = 1", "unknown field 'Slots[9].Model'"},
        BadLine{"Offers[0].Qty = 1", "unknown field"}, BadLine{"Stock[1] = 1", "unknown field"},
        BadLine{"Saldo 5", "expected Field = value"}, BadLine{"Saldo = 2", "named twice"},
        BadLine{"Day = 12x", "'12x' is not a valid integer value"},
        BadLine{"Day = 1.5", "'1.5' is not a valid integer value"},
        BadLine{"Day =", "'' is not a valid integer value"},
        BadLine{"Day = 0x10", "is not a valid integer value"},
        BadLine{"Day = 2147483648", "is not a valid integer value"},
        BadLine{"Day = -2147483649", "is not a valid integer value"},
        BadLine{"Day = 1 2", "is not a valid integer value"},
        BadLine{"Slots[2].Running = 2", "'2' is not 0 or 1"}),
    [](const auto& info) { return TextName(info.param.line); });

TEST(StateTextTest, AcceptsTheInt32Limits) {
    const GameState s = StateFromText("Day = 2147483647\nDayTick = -2147483648\nSaldo = +5\n");
    EXPECT_EQ(s.Day, 2147483647);
    EXPECT_EQ(s.DayTick, -2147483647 - 1);
    EXPECT_EQ(s.Saldo, 5);
}

TEST(StateTextTest, FieldValueOfEveryKindOfName) {
    const GameState s = SampleState();
    EXPECT_EQ(FieldValue(s, "Saldo"), -12345);
    EXPECT_EQ(FieldValue(s, "ShopChance[15]"), 9);
    // A known field holding zero gives 0; only an unknown name gives nullopt.
    EXPECT_EQ(FieldValue(s, "ShopChance[1]"), 0);
    EXPECT_EQ(FieldValue(s, "IdleOffer.Foil"), 4);
    EXPECT_EQ(FieldValue(s, "Offers[200].Price"), 20);
    EXPECT_EQ(FieldValue(s, "Slots[3].Running"), 1);
    EXPECT_EQ(FieldValue(s, "Slots[4].Running"), 0);
    EXPECT_EQ(FieldValue(s, "Slots[8].JobFoil"), 8);
    EXPECT_EQ(FieldValue(s, "Stock[99].Qty"), 2147483647);
    EXPECT_EQ(FieldValue(s, "Level"), 7);
    // Names must match exactly, down to case and the trailing blank in "Saldo ". An index outside
    // the array or a record without its field is no name either.
    for (const char* unknown : {"", "saldo", "Slots[3]", "Slots[9].Model", "Offers[201].Qty",
                                "ShopChance[0]", "IdleOffer", "Difficulty", "Saldo "})
        EXPECT_EQ(FieldValue(s, unknown), std::nullopt) << unknown;
}

// Every name of the visit reaches its own word, and the text form reads it back there.
TEST(StateTextTest, EveryFieldHasItsOwnName) {
    GameState s;
    int32_t next = 0;
    VisitState(s, [&](const FieldName&, auto& value) {
        // Counted for flags as well, so that next ends as the number of fields visited and each
        // number field gets a value no other number field has.
        ++next;
        // value is a reference, so the reference and const must be stripped before the comparison
        // with bool can hold.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>)
            value = true;
        else
            value = next;
    });
    ASSERT_EQ(next, SaveWordCount);
    VisitState(s, [&](const FieldName& name, const auto& value) {
        // Two number fields sharing a name would fail here, since one lookup cannot return both
        // values. Flags all hold 1, so they are told apart from the numbers but not from one
        // another.
        EXPECT_EQ(FieldValue(s, name.ToString()), static_cast<int32_t>(value)) << name.ToString();
    });
    // No field is zero by now, so the text names all of them and the reading back covers the whole
    // state.
    EXPECT_EQ(StateFromText(StateToText(s)), s);
}

} // namespace
} // namespace rollopack::test
