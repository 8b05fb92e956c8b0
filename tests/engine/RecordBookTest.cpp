// SPDX-License-Identifier: GPL-3.0-or-later
// The records in the player's folder with the recording of each record's game:
// what a win writes, what it leaves alone, and a records file that is not the
// game's refused in one line, moved aside, never written over.
#include "replay/RecordBook.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;
using replay::RecordBook;
using replay::RecordingCopy;

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, so a comparison
// with a script's text then fails instead of crashing.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns. The parent folder must already exist, because opening a file does not make one.
void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

GameWon Won(int32_t level, int32_t difficulty, int32_t days, bool ctrlF9 = false) {
    return GameWon{
        .Level = level, .Difficulty = difficulty, .Days = days, .CtrlF9 = ctrlF9, .Loaded = false};
}

// The name goes into the script's text, so the scripts of two games differ and a test can tell
// whose recording lies on disk. The three bytes of scen1-1.rlp are the same for every name.
RecordingCopy Game(const std::string& name) {
    return RecordingCopy{"seed 1\nclick ColorButton49\n# " + name + "\ntick 3\n",
                         {{"scen1-1.rlp", {1, 2, 3}}}};
}

class RecordBookTest : public ::testing::Test {
protected:
    // Uses the overload with an error code because a destructor that throws would end the whole
    // test program. A root that was never created is no error here.
    ~RecordBookTest() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // fixtures within one program apart, so no test meets the records of another.
    static fs::path NewRoot() {
        static int counter = 0;
        return fs::temp_directory_path() / ("rollopack-records-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(++counter));
    }

    // Must stay the first of the three paths: members are initialised in the order of their
    // declaration, and the two below are built from this one. Nothing is created on disk here.
    fs::path root = NewRoot();
    fs::path folder = root / "records";
    fs::path file = folder / replay::RecordsFileName;
};

TEST_F(RecordBookTest, NoFileIsNoRecordsAndNoComplaint) {
    RecordBook book(folder.string());
    EXPECT_TRUE(book.Records().empty());
    EXPECT_EQ(book.Refusal(), "");
    EXPECT_FALSE(fs::exists(folder)); // nothing is written before a record
}

TEST_F(RecordBookTest, AWinSetsItsRecordWithItsGamesRecording) {
    {
        // The book lives in a scope of its own, so what the second book shows below can have come
        // from the folder alone.
        RecordBook book(folder.string());
        const auto set = book.Win(Won(1, 2, 4), 1700000000, Game("first"));
        ASSERT_TRUE(set);
        EXPECT_EQ(set->trouble, "");
        // Nothing held this place before, so there is no beaten record to report.
        EXPECT_FALSE(set->beaten);
    }
    RecordBook again(folder.string());
    ASSERT_EQ(again.Records().size(), 1u);
    EXPECT_EQ(replay::RecordText(again.Records()[0]), "level 1 NORMAL: 4 days");
    EXPECT_EQ(again.Records()[0].SetAt, 1700000000);
    const std::string recording = again.RecordingOf(again.Records()[0]);
    // The recording's folder is named after the place: level 1 at difficulty 2 gives level1-d2.
    // The script and the scenario file lie inside it.
    EXPECT_EQ(recording, (folder / "level1-d2").string());
    EXPECT_EQ(Text(folder / "level1-d2" / "recording.script"), Game("first").script);
    EXPECT_EQ(Text(folder / "level1-d2" / "scen1-1.rlp"), std::string("\1\2\3"));
}

TEST_F(RecordBookTest, ASlowerWinKeepsTheRecordAndItsGame) {
    RecordBook book(folder.string());
    ASSERT_TRUE(book.Win(Won(1, 2, 4), 1, Game("first")));
    // Six days against four sets nothing. The result is empty, and the recording offered along
    // with the win must not reach the folder either.
    EXPECT_FALSE(book.Win(Won(1, 2, 6), 2, Game("slower")));
    EXPECT_EQ(book.Records()[0].Days, 4);
    EXPECT_EQ(Text(folder / "level1-d2" / "recording.script"), Game("first").script);
    // A fresh book reads the file again, which shows that the refused win changed neither the
    // memory nor the disk.
    EXPECT_EQ(RecordBook(folder.string()).Records(), book.Records());
}

TEST_F(RecordBookTest, AFasterWinReplacesTheRecordAndItsGame) {
    RecordBook book(folder.string());
    ASSERT_TRUE(book.Win(Won(1, 2, 4), 1, Game("first")));
    // Three days beat four. The old record comes back in beaten, and the new game's script takes
    // the old one's place in the same folder.
    const auto set = book.Win(Won(1, 2, 3), 2, Game("faster"));
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->beaten);
    EXPECT_EQ(set->beaten->Days, 4);
    EXPECT_EQ(Text(folder / "level1-d2" / "recording.script"), Game("faster").script);
    EXPECT_EQ(RecordBook(folder.string()).Records()[0].Days, 3);
}

TEST_F(RecordBookTest, ACtrlF9WinIsMarkedAndKeptApart) {
    RecordBook book(folder.string());
    ASSERT_TRUE(book.Win(Won(1, 2, 4), 1, Game("honest")));
    // Zero days would beat four if the two were compared. The Ctrl+F9 mark gives the win a place
    // of its own, so beaten stays empty and its recording goes to a folder ending in -helped.
    const auto set = book.Win(Won(1, 2, 0, true), 2, Game("helped"));
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->beaten);
    RecordBook again(folder.string());
    ASSERT_EQ(again.Records().size(), 2u);
    EXPECT_EQ(replay::RecordText(again.Records()[0]), "level 1 NORMAL: 4 days");
    EXPECT_EQ(replay::RecordText(again.Records()[1]), "level 1 NORMAL: 0 days, Ctrl+F9");
    EXPECT_EQ(Text(folder / "level1-d2" / "recording.script"), Game("honest").script);
    EXPECT_EQ(Text(folder / "level1-d2-helped" / "recording.script"), Game("helped").script);
}

TEST_F(RecordBookTest, AGameNotRecordedWholeSetsItsRecordWithoutARecording) {
    RecordBook book(folder.string());
    ASSERT_TRUE(book.Win(Won(0, 0, 300), 1, Game("first")));
    // 200 days beat 300, so the record is set although no recording comes with it. The result is
    // still a success, and trouble carries the text about what went wrong.
    const auto set = book.Win(Won(0, 0, 200), 2, std::nullopt);
    ASSERT_TRUE(set);
    EXPECT_NE(set->trouble, "");
    // The beaten record's game is not shown as this one's.
    EXPECT_EQ(book.RecordingOf(book.Records()[0]), "");
}

// A book made without a folder still keeps the rule of records, but it has nowhere to put a
// recording, so RecordingOf gives an empty path even though the win brought a game.
TEST_F(RecordBookTest, WithoutAFolderTheRecordsLiveInMemory) {
    RecordBook book;
    ASSERT_TRUE(book.Win(Won(0, 0, 300), 1, Game("first")));
    EXPECT_EQ(book.Records().size(), 1u);
    EXPECT_EQ(book.RecordingOf(book.Records()[0]), "");
    // One win that set a record has brought the version to 1.
    EXPECT_EQ(book.Version(), 1u);
}

// Something in the records file's place that the game did not write.
struct StrangerCase {
    // Also becomes the last part of the test's name, so it may hold letters, digits and
    // underscores alone.
    const char* name;
    // Puts the stranger at the given path. The folder around it must exist by then.
    std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this overload by the type of its argument and prints the name. Without it a
// failure would show the bytes of the struct.
void PrintTo(const StrangerCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases cover wrong contents and wrong kinds of file. The pipe matters because opening one for
// reading normally waits until a writer comes, so a book that simply opened it would hang the
// test.
const StrangerCase StrangerCases[] = {
    {"Damaged", [](const fs::path& f) { Put(f, "RLPRECOR\1\0\0\0\0\0\0\0garbage!"); }},
    {"Empty", [](const fs::path& f) { Put(f, ""); }},
    {"Oversize", [](const fs::path& f) { Put(f, std::string(MaxRecordsBytes + 100, 'x')); }},
    {"Folder", [](const fs::path& f) { fs::create_directory(f); }},
    {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"LinkToAGoodFile",
     [](const fs::path& f) {
         // The target is a records file written by the book itself, so its contents give no reason
         // to refuse it. What is refused is the link.
         RecordBook elsewhere((f.parent_path() / "elsewhere").string());
         elsewhere.Win(Won(0, 0, 9), 1, std::nullopt);
         fs::create_symlink(f.parent_path() / "elsewhere" / replay::RecordsFileName, f);
     }},
};

class RecordsStrangerTest : public RecordBookTest,
                            public ::testing::WithParamInterface<StrangerCase> {};

TEST_P(RecordsStrangerTest, IsRefusedInOneLineAndMovedAsideNeverOverwritten) {
    // The book has not run yet and so has made no folder, but the case needs one to put its file
    // in.
    fs::create_directories(folder);
    GetParam().make(file);
    // Asks about the entry itself. A plain status call would follow the link and report a regular
    // file, and the comparison after the move would then mean nothing.
    const fs::file_status before = fs::symlink_status(file);
    RecordBook book(folder.string());
    EXPECT_TRUE(book.Records().empty());
    const std::string& why = book.Refusal();
    EXPECT_NE(why, "");
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    EXPECT_NE(why.find(replay::RefusedRecordsName), std::string::npos) << why;
    // Moved aside as it was, never read through nor followed.
    EXPECT_EQ(fs::symlink_status(folder / replay::RefusedRecordsName).type(), before.type());
    // A new record begins a file of its own.
    ASSERT_TRUE(book.Win(Won(1, 1, 5), 1, std::nullopt));
    // The new file is read back by a fresh book, and the file moved aside earlier, which stays in
    // the folder, causes no second refusal.
    EXPECT_EQ(RecordBook(folder.string()).Records(), book.Records());
    EXPECT_EQ(RecordBook(folder.string()).Refusal(), "");
}

// Names each test after its case instead of its index, so a failure reads as Fifo rather than 4.
INSTANTIATE_TEST_SUITE_P(Records, RecordsStrangerTest, ::testing::ValuesIn(StrangerCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::test
