// SPDX-License-Identifier: GPL-3.0-or-later
// The records file and the rule of a record: the fewest days take the place,
// a helped game never takes an honest one's, and a file the game did not write
// as it writes it is refused whole.
#include "core/RecordsFile.h"
#include "core/Errors.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rollopack::test {
namespace {

// The date is the same for every record, so two records made from equal numbers compare equal
// whenever they are built.
Record Honest(int32_t level, int32_t difficulty, int32_t days) {
    return Record{.Level = level,
                  .Difficulty = difficulty,
                  .Days = days,
                  .CtrlF9 = false,
                  .Loaded = false,
                  .SetAt = 1700000000};
}

// Takes its record by value and returns the changed copy, so the calls can be nested:
// LoadedGame(WithCtrlF9(r)) carries both marks.
Record WithCtrlF9(Record r) {
    r.CtrlF9 = true;
    return r;
}

Record LoadedGame(Record r) {
    r.Loaded = true;
    return r;
}

struct ImproveCase {
    const char* name;
    std::vector<Record> before;
    Record offered;
    // The expected result of Improve: whether the offered record was taken.
    bool set;
    // Checks the order as well as the days, since the list has to stay sorted by place.
    std::vector<int32_t> daysAfter; // of every record, in place order
};

void PrintTo(const ImproveCase& c, std::ostream* out) {
    *out << c.name;
}

// Two rules show in the expected days. The free game, level 0, sorts before level 1, so 300 stands
// before 9. Ctrl+F9 and a loaded game share one helped place behind the honest one: a loaded win
// of 3 days replaces a Ctrl+F9 win of 4. An equal number of days leaves the older record in place.
const ImproveCase ImproveCases[] = {
    {"FirstWinOfAPlaceSetsIt", {}, Honest(1, 2, 9), true, {9}},
    {"FasterWinReplaces", {Honest(1, 2, 9)}, Honest(1, 2, 5), true, {5}},
    {"SlowerWinDoesNotReplace", {Honest(1, 2, 9)}, Honest(1, 2, 12), false, {9}},
    {"EqualWinDoesNotReplace", {Honest(1, 2, 9)}, Honest(1, 2, 9), false, {9}},
    {"OtherDifficultyHasItsOwnPlace", {Honest(1, 2, 9)}, Honest(1, 3, 20), true, {9, 20}},
    {"FreeGameHasItsOwnPlace", {Honest(1, 2, 9)}, Honest(0, 0, 300), true, {300, 9}},
    {"FasterCtrlF9WinStaysBesideTheHonestRecord",
     {Honest(1, 2, 9)},
     WithCtrlF9(Honest(1, 2, 1)),
     true,
     {9, 1}},
    {"FasterLoadedWinStaysBesideTheHonestRecord",
     {Honest(1, 2, 9)},
     LoadedGame(Honest(1, 2, 2)),
     true,
     {9, 2}},
    {"HonestWinIsNotComparedWithAHelpedOne",
     {WithCtrlF9(Honest(1, 2, 1))},
     Honest(1, 2, 9),
     true,
     {9, 1}},
    {"FasterHelpedWinReplacesAHelpedOne",
     {Honest(1, 2, 9), WithCtrlF9(Honest(1, 2, 4))},
     LoadedGame(Honest(1, 2, 3)),
     true,
     {9, 3}},
};

class ImproveTest : public ::testing::TestWithParam<ImproveCase> {};

TEST_P(ImproveTest, KeepsTheFewestDaysOfEachPlace) {
    const ImproveCase& c = GetParam();
    // Improve changes the list in place, and the case is const, so it works on a copy.
    std::vector<Record> records = c.before;
    EXPECT_EQ(Improve(records, c.offered), c.set);
    std::vector<int32_t> days;
    for (const Record& r : records)
        days.push_back(r.Days);
    EXPECT_EQ(days, c.daysAfter);
}

INSTANTIATE_TEST_SUITE_P(Records, ImproveTest, ::testing::ValuesIn(ImproveCases),
                         [](const auto& info) { return std::string(info.param.name); });

GameWon Won(int32_t level, int32_t difficulty) {
    return GameWon{
        .Level = level, .Difficulty = difficulty, .Days = 5, .CtrlF9 = false, .Loaded = false};
}

// Level 3 is refused for difficulty 0, level 8 for its level, and level 0 for coming with
// difficulty 2. Level 7 at difficulty 3 is accepted, which shows that the refusals come from the
// numbers and not from the rest of the win.
TEST(RecordOfTest, AWinOfAnUnknownDifficultyOrLevelSetsNoRecord) {
    EXPECT_FALSE(RecordOf(Won(3, 0), 0));
    EXPECT_FALSE(RecordOf(Won(8, 2), 0));
    EXPECT_FALSE(RecordOf(Won(0, 2), 0));
    ASSERT_TRUE(RecordOf(Won(7, 3), 0));
}

// The same names serve as the recordings' folders. Either mark, Ctrl+F9 or a loaded game, gives
// the same -helped ending.
TEST(PlaceNameTest, NamesAreTheGamesOwn) {
    EXPECT_EQ(PlaceName(Honest(0, 0, 1)), "free");
    EXPECT_EQ(PlaceName(Honest(3, 2, 1)), "level3-d2");
    EXPECT_EQ(PlaceName(WithCtrlF9(Honest(3, 2, 1))), "level3-d2-helped");
    EXPECT_EQ(PlaceName(LoadedGame(Honest(0, 0, 1))), "free-helped");
}

// The records stand in place order, which decoding insists on. The first two are the free game's
// honest and helped ones, and a damage case below relies on their being neighbours.
std::vector<Record> Several() {
    return {Honest(0, 0, 250), WithCtrlF9(Honest(0, 0, 3)), Honest(2, 1, 17),
            LoadedGame(WithCtrlF9(Honest(7, 3, 400)))};
}

TEST(RecordsFileTest, RecordsReadBackAsWritten) {
    EXPECT_EQ(DecodeRecords(EncodeRecords(Several())), Several());
    // A file without records is valid and is not the same as an empty file, which is refused
    // below.
    EXPECT_TRUE(DecodeRecords(EncodeRecords({})).empty());
}

TEST(RecordsFileTest, EveryPlaceFilledFitsTheBound) {
    std::vector<Record> all;
    // Level 0 runs through difficulty 0 alone, and the other levels through 1 to
    // RecordDifficulties. With an honest and a helped record for each pair this makes 2 * (1 +
    // RecordLevels * RecordDifficulties) records.
    for (int32_t level = 0; level <= RecordLevels; ++level)
        for (int32_t d = level == 0 ? 0 : 1; d <= (level == 0 ? 0 : RecordDifficulties); ++d) {
            Improve(all, Honest(level, d, 1));
            Improve(all, WithCtrlF9(Honest(level, d, 1)));
        }
    ASSERT_EQ(all.size(), MaxRecords);
    const std::vector<uint8_t> bytes = EncodeRecords(all);
    // The bound is exact and not merely large enough: a full file takes every byte of it, so one
    // more byte can be refused as too long.
    EXPECT_EQ(bytes.size(), MaxRecordsBytes);
    EXPECT_EQ(DecodeRecords(bytes), all);
}

// FNV-1a over all but the last 8 bytes, written into them: a change that
// passes the check, so that what is behind it is what refuses.
void Reseal(std::vector<uint8_t>& bytes) {
    // The standard starting value of 64-bit FNV-1a. The loop adds 8 to the index instead of
    // subtracting it from the size, which is unsigned and would wrap around for fewer than 8
    // bytes.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    // Stores the hash with its lowest byte first. This step needs at least 8 bytes in the vector.
    for (std::size_t i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + i] = static_cast<uint8_t>(hash >> (8 * i));
}

// The offset of the first record. The cases below change the tag at byte 0, the version at byte 8
// and the number of records at byte 12, all in front of it.
constexpr std::size_t FirstRecord = 16;

struct DamageCase {
    const char* name;
    // Changes the encoded bytes of Several() in place. A case that is to get past the checksum
    // ends with Reseal.
    std::function<void(std::vector<uint8_t>&)> damage;
    // The end of the expected message, after "Invalid records file: ".
    const char* why;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// The first cases are not resealed, and their messages show the order of the checks: a file cut
// short by one byte is refused for its size and not as damaged, so the size is looked at before
// the checksum. FlippedByte keeps the size and turns the first record's 250 days into 251, which
// the checksum alone can notice.
const DamageCase DamageCases[] = {
    {"Empty", [](auto& b) { b.clear(); }, "no records file"},
    {"OtherTag", [](auto& b) { b[0] = 'X'; }, "no records file"},
    {"FlippedByte", [](auto& b) { b[FirstRecord + 8] ^= 1; }, "damaged"},
    {"CutShort", [](auto& b) { b.resize(b.size() - 1); }, "wrong size"},
    {"OneByteMore", [](auto& b) { b.push_back(0); }, "wrong size"},
    {"Oversize", [](auto& b) { b.resize(MaxRecordsBytes + 1); }, "too long"},
    {"NewerVersion",
     [](auto& b) {
         b[8] = 2;
         Reseal(b);
     },
     "written by a newer game"},
    {"TooManyRecords",
     [](auto& b) {
         // With 200 as the count the length of the file no longer fits either, yet the message is
         // about the count, so the count is checked first.
         b[12] = 200;
         Reseal(b);
     },
     "too many records"},
    {"LevelOfNoGame",
     [](auto& b) {
         // One more than level 7, which RecordOf accepts.
         b[FirstRecord] = 8;
         Reseal(b);
     },
     "a record of no game"},
    {"NegativeDays",
     [](auto& b) {
         // The days take bytes 8 to 11 of a record, lowest first, so 0x80 in the last one sets the
         // sign bit.
         b[FirstRecord + 11] = 0x80;
         Reseal(b);
     },
     "a record out of range"},
    {"UnknownMark",
     [](auto& b) {
         b[FirstRecord + 12] = 4;
         Reseal(b);
     },
     "a record out of range"},
    {"DateBeyondTheYear9999",
     [](auto& b) {
         b[FirstRecord + 20] = 0x7f;
         Reseal(b);
     },
     "a record out of range"},
    {"TwoRecordsOfOnePlace",
     [](auto& b) {
         // The second record (the free game's helped one) made honest.
         b[FirstRecord + RecordBytes + 12] = 0;
         // Both free records now claim the honest place. The list must rise strictly from place to
         // place, so a repeated place is reported as wrong order.
         Reseal(b);
     },
     "records out of order"},
};

class RecordsFileDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RecordsFileDamageTest, IsRefusedWithWhy) {
    std::vector<uint8_t> bytes = EncodeRecords(Several());
    GetParam().damage(bytes);
    try {
        // Has to throw. Returning leads to the failure below, and an exception of another type
        // leaves the test and fails it too.
        DecodeRecords(bytes);
        FAIL() << "accepted";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Invalid records file: ") + GetParam().why);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordsFileDamageTest, ::testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::test
