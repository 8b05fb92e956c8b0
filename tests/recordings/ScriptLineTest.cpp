// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ScriptLine.h"

#include <gtest/gtest.h>

#include <set>

namespace rollopack::replay {

namespace {

// Checks that a script line survives the trip from text to parsed form and back, and that the
// parser refuses what is over its bounds. One table of sample lines drives the round trip, and the
// coverage test reads the same table again to find a command without a sample. The lines the
// recorder makes from values go through the same formatter and parser, so both sources are held to
// one spelling. The later tests turn to names and texts from an unknown recording: which names a
// copy may have, and what happens at a length bound and one character past it.
struct LineCase {
    const char* name;
    const char* line; // as written; it reads back to itself
};

// gtest finds this by the argument's type and prints the row's name in a failure, not the bytes of
// the struct.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

// One line of every command, and the variants its parse tells apart.
const LineCase Lines[] = {
    {"Click", "click ColorButton4"},
    {"AnswerYes", "answer yes"},
    {"AnswerNo", "answer no"},
    {"Tick", "tick 25"},
    {"TickNone", "tick 0"},
    {"Key", "key ctrl+shift+F9"},
    {"Select", "select ListBox1 3"},
    {"SelectNothing", "select ListBox1 0"},
    {"Type", "type ComboBox1 F500 - $15"},
    {"TypeNothing", "type ComboBox1 "},
    {"Show", "show Label143"},
    {"State", "state Saldo"},
    {"StateCatalog", "state Catalog[3].Name"},
    {"Page", "page"},
    {"Clock", "clock"},
    {"Shot", "shot workshop.png"},
    {"Seed", "seed 4294967295"},
    {"File", "file save/rlp.sav load-1.sav"},
    {"BoxTick", "boxtick 2"},
    {"Chart", "chart"},
    {"ShotChart", "shot-chart chart.png"},
    {"Records", "records"},
    {"Log", "log"},
};

class ScriptLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLineTest, FormatsAndParsesBackToItself) {
    const ScriptLine line = ParseScriptLine(Trimmed(GetParam().line));
    // Compared with the line as written, not trimmed: "type ComboBox1 " must come back with its
    // final blank, though no text follows it.
    EXPECT_EQ(FormatScriptLine(line), GetParam().line);
    EXPECT_EQ(ParseScriptLine(Trimmed(FormatScriptLine(line))), line);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Commands, ScriptLineTest, ::testing::ValuesIn(Lines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptLineCoverageTest, EveryCommandHasALineInTheTable) {
    std::set<Command> seen;
    for (const LineCase& c : Lines)
        seen.insert(ParseScriptLine(Trimmed(c.line)).kind);
    // Walks the enum by number, which needs Click first, Log last and no gaps between them. A
    // command added after Log would not be looked for until this bound is moved.
    for (int k = static_cast<int>(Command::Click); k <= static_cast<int>(Command::Log); ++k)
        EXPECT_TRUE(seen.count(static_cast<Command>(k))) << "command " << k << " has no line";
}

// What the recorder writes, made from values rather than text.
TEST(ScriptLineTest, RecorderLinesAreTheDriversText) {
    EXPECT_EQ(FormatScriptLine(ClickLine("ColorButton4")), "click ColorButton4");
    EXPECT_EQ(FormatScriptLine(SelectLine("ListBox1", 2)), "select ListBox1 2");
    EXPECT_EQ(FormatScriptLine(TypeLine("ComboBox1", "F500 - $15")), "type ComboBox1 F500 - $15");
    // The first and third flags are set and give ctrl+alt; the second is false and leaves no trace
    // in the text.
    EXPECT_EQ(FormatScriptLine(KeyLine("F9", true, false, true)), "key ctrl+alt+F9");
    EXPECT_EQ(FormatScriptLine(TickLine(7)), "tick 7");
    EXPECT_EQ(FormatScriptLine(BoxTickLine(0)), "boxtick 0");
    EXPECT_EQ(FormatScriptLine(AnswerLine(false)), "answer no");
    EXPECT_EQ(FormatScriptLine(SeedLine(42)), "seed 42");
    EXPECT_EQ(FormatScriptLine(FileLine("save/scen3.rlp", "scen3-1.rlp")),
              "file save/scen3.rlp scen3-1.rlp");
    // No expected text here: the parsed line must equal the one built from values, so a field lost
    // in the text shows up as a difference.
    for (const ScriptLine& line :
         {ClickLine("ColorButton4"), SelectLine("ListBox1", 2), TypeLine("ComboBox1", "x"),
          KeyLine("F9", true, true, false), TickLine(3), BoxTickLine(1), AnswerLine(true),
          SeedLine(9), FileLine("save/rlp.sav", "load-1.sav")})
        EXPECT_EQ(ParseScriptLine(Trimmed(FormatScriptLine(line))), line) << FormatScriptLine(line);
}

TEST(ScriptLineTest, CopyNamesArePlainFileNamesOfTheRecording) {
    for (const char* good : {"load-1.sav", "scen3-1.rlp", "history-2.his"})
        EXPECT_TRUE(IsCopyName(good)) << good;
    // Refused are an empty name, a way out of the folder, a subfolder, a leading dot, a backslash
    // and a control character.
    for (const char* bad :
         {"", "..", "../x.sav", "/etc/hostname", "sub/x.sav", ".hidden", "a\\b", "tab\there"})
        EXPECT_FALSE(IsCopyName(bad)) << bad;
}

// A stranger's line cannot make a name or a text of a file's size.
struct TooLong {
    const char* name;
    std::string line;
    const char* why;
};

void PrintTo(const TooLong& c, std::ostream* out) {
    *out << c.name;
}

// Each euro sign is one character but three bytes in UTF-8, so the result has three times as many
// bytes as characters.
std::string Euros(std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i)
        s += "\xe2\x82\xac";
    return s;
}

// One character over the bound. It must stay above the table that uses it, since globals of one
// file are initialised in the order they are written.
const std::string LongName(MaxNameChars + 1, 'N');
const std::string LongestName(MaxNameChars, 'N');
// The 200 is written out, so a change of MaxNameChars must be made here as well.
const char* const NameWhy = "expected a name of at most 200 characters";

const TooLong TooLongLines[] = {
    {"ClickedControl", "click " + LongName, NameWhy},
    {"ShownControl", "show " + LongName, NameWhy},
    {"Key", "key " + LongName, NameWhy},
    {"SelectedList", "select " + LongName + " 1", NameWhy},
    {"SelectedLine", "select ListBox1 " + LongName,
     "expected a line number of at most 200 characters"},
    {"TypedCombo", "type " + LongName + " F500", NameWhy},
    {"TypedText", "type ComboBox1 " + std::string(MaxTypedChars + 1, 't'),
     "expected a text of at most 1000 characters"},
    {"GameValue", "state " + LongName, NameWhy},
    {"GameFile", "file " + LongName + " load-1.sav", NameWhy},
    {"Copy", "file save/rlp.sav " + LongName, NameWhy},
    {"Shot", "shot " + LongName, NameWhy},
    {"ShotChart", "shot-chart " + LongName, NameWhy},
    {"NameOfManyByteCharacters", "click " + Euros(MaxNameChars + 1), NameWhy},
};

class TooLongLineTest : public ::testing::TestWithParam<TooLong> {};

TEST_P(TooLongLineTest, IsRefusedWithItsBound) {
    try {
        ParseScriptLine(GetParam().line);
        // FAIL returns from the test and throws nothing the catch below would take, so a line that
        // was read cannot pass as refused.
        FAIL() << "read";
    } catch (const Unreadable& e) {
        EXPECT_STREQ(e.what(), GetParam().why);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TooLongLineTest, ::testing::ValuesIn(TooLongLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The other side of the bound: exactly the longest length is still read, and read whole.
TEST(TooLongLineTest, NamesAndTextAtTheBoundAreRead) {
    EXPECT_EQ(ParseScriptLine("click " + LongestName).name, LongestName);
    EXPECT_EQ(ParseScriptLine("state " + LongestName).name, LongestName);
    const std::string typed(MaxTypedChars, 't');
    EXPECT_EQ(ParseScriptLine("type ComboBox1 " + typed).text, typed);
    // Characters are counted, not bytes.
    EXPECT_EQ(ParseScriptLine("shot " + Euros(MaxNameChars)).name, Euros(MaxNameChars));
}

} // namespace

} // namespace rollopack::replay
