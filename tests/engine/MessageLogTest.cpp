// SPDX-License-Identifier: GPL-3.0-or-later
// The message log: every box the game shows is kept with its day, the day's
// routine notices name their order, and SAVE and LOAD carry the log beside the
// save, taking back only a log of that save and refusing a stranger's file in
// one line of the log while the game goes on.
#include "core/Catalogs.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/LogFile.h"
#include "core/SaveFile.h"
#include "display/Notices.h"
#include "game/Boundary.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <iterator>
#include <ostream>

#include <sys/stat.h>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;
using Kind = MessageLog::Kind;
using Entry = MessageLog::Entry;

// Exercises the message log through play, through saving and loading, and directly on its encoded
// bytes. The fixture tests make the game show a box or end a day, then compare the log's entries
// with the boxes recorded in dialogs.log and with the text of NoticeLine. The file tests save
// first, replace or spoil the log on disk and load again. The byte tests change the output of
// EncodeLog and expect DecodeLog to throw with an exact reason.
constexpr int32_t HairDryer = 4; // the small catalogue's fourth product

// Copies the raw bytes through stream buffer iterators, which skip no white space. A file that
// cannot be opened gives an empty vector.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, so it is flushed and closed before the
// function returns and the game can read the file at once.
void Put(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class MessageLogTest : public EngineFixture {
protected:
    // StartUp has to come first, because it goes to the title page and stops the clock; the two
    // lines after it then put the game into the middle of play.
    MessageLogTest() {
        StartUp();
        screen.activePage = "TabSheet2";
        clock.enabled = true;
    }

    const MessageLog& Log() const { return engine.Context().messages; }
    // Returns a copy, so a list taken before a save or load does not change with the log.
    std::vector<Entry> Entries() const { return {Log().Entries().begin(), Log().Entries().end()}; }
    fs::path SavePath() const { return appDir / "save" / "rlp.sav"; }
    fs::path LogPath() const { return appDir / "save" / "rlp.log"; }
    std::string Dryers() const { return game.catalog.At(HairDryer).Plural; }

    // The clock runs to the end of the day now running.
    void EndTheDay() {
        // With the tick count already at the day's length, a single Tick ends the day.
        S().DayTick = S().TicksPerDay;
        engine.Tick();
    }

    // A stock entry due today: late at the day's end.
    void OrderDueToday() {
        S().StockCount = 1;
        // Days = 0 makes the order due, and the tests expect a penalty of 50 for this entry.
        S().Stock[1] = {.Qty = 500, .Item = HairDryer, .Days = 0, .Price = 250, .Foil = 5};
    }

    // Forgets the boxes shown by the save, so that dialogs.log holds only what comes later. The
    // message log itself is not cleared.
    void Save() {
        engine.SaveButton();
        dialogs.log.clear();
    }
};

// ---- every kind of box

struct BoxCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores. For
    // the questions it also decides the answer.
    const char* name;
    std::function<void(Dialogs&)> show;
    // Day, kind, text and answer; the answer is false for boxes that ask nothing.
    Entry expected; // on day 5
    std::string shown;
};

const BoxCase BoxCases[] = {
    {"Message",
     [](Dialogs& d) { d.Message("Game saved!"); },
     {5, Kind::Message, "Game saved!", false},
     "message: Game saved!"},
    {"QuestionAnsweredYes",
     [](Dialogs& d) { d.Question("Sell it?"); },
     {5, Kind::Question, "Sell it?", true},
     "question: Sell it? -> yes"},
    {"QuestionAnsweredNo",
     [](Dialogs& d) { d.Question("Quit?"); },
     {5, Kind::Question, "Quit?", false},
     "question: Quit? -> no"},
    {"Error",
     [](Dialogs& d) { d.Error("File not found"); },
     {5, Kind::Error, "File not found", false},
     "error: File not found"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the case.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// MessageLogTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EveryBoxTest : public MessageLogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EveryBoxTest, IsShownAndKeptWithItsDay) {
    S().Day = 5;
    // Only the case named QuestionAnsweredNo gets a no; the other kinds of box do not use the
    // answer.
    dialogs.answers = {std::string(GetParam().name) != "QuestionAnsweredNo"};
    // The call goes to game.dialogs, not to the recording dialogs, because a box has to reach both
    // the player and the log.
    GetParam().show(game.dialogs);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{GetParam().shown});
    EXPECT_EQ(Entries(), std::vector<Entry>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryBoxTest, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageLogTest, AnErrorAtTheBoundaryReachesTheLogWithItsDay) {
    S().Day = 3;
    // The failed load has to end as one error box and one entry, stamped with the current day 3.
    RunAtBoundary(game, [&] { engine.LoadButton(); }); // no save yet
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"error: File not found"});
    EXPECT_EQ(Entries(), (std::vector<Entry>{{3, Kind::Error, "File not found", false}}));
}

TEST_F(MessageLogTest, EachChangeMovesTheVersionSoAWindowKnowsToRedraw) {
    // Only growth is checked, so the log is free to choose the size of the step.
    const uint64_t before = Log().Version();
    game.dialogs.Message("one");
    EXPECT_GT(Log().Version(), before);
}

// ---- routine notices

TEST_F(MessageLogTest, ALatePenaltyKeepsItsBoxTextAndNamesTheOrderInTheLog) {
    OrderDueToday();
    EndTheDay();
    EXPECT_EQ(dialogs.log,
              std::vector<std::string>{"message: The order 1 is over time! A penalty of $50!"});
    // The log's wording differs from the box: it adds the quantity and the product, which the box
    // leaves out.
    const std::string named = "Order 1, 500 " + Dryers() + ", is over time: penalty $50";
    // The day has already moved from 0 to 1 when the penalty is recorded. The kind is Message
    // because a box was shown.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, Kind::Message, named, false}}));
    EXPECT_EQ(screen["NoticeLine"].text, "Day 1: " + named);
}

TEST_F(MessageLogTest, ChosenInTheLogALatePenaltyShowsNoBox) {
    game.noticesInLog = true;
    OrderDueToday();
    // Read before the day ends, so the check below sees the penalty of 50 and nothing else taken.
    const int32_t saldo = S().Saldo;
    EndTheDay();
    EXPECT_TRUE(dialogs.log.empty());
    const std::string named = "Order 1, 500 " + Dryers() + ", is over time: penalty $50";
    // Same text as with a box, but the kind is Notice because nothing was shown.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, Kind::Notice, named, false}}));
    EXPECT_EQ(screen["NoticeLine"].text, "Day 1: " + named);
    EXPECT_EQ(S().Saldo, saldo - 50) << "the rule is the same either way";
}

TEST_F(MessageLogTest, RentIsANoticeWithoutABox) {
    S().House = 2;
    // The day's end takes the counter from 6 to 7, where the rent for the week falls due.
    S().Day = 6;
    EndTheDay();
    EXPECT_TRUE(dialogs.log.empty());
    const std::string text =
        "Rent of the week for building 2: $" + game.Amount(Buildings()[2].Rent, 1);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{7, Kind::Notice, text, false}}));
    EXPECT_EQ(screen["NoticeLine"].text, "Day 7: " + text);
}

TEST_F(MessageLogTest, AFinishedJobIsANoticeNamingTheMachineAndTheJob) {
    MachineSlot& slot = S().Slots[3];
    slot.Model = 3;
    slot.Condition = 100;
    slot.Running = true;
    slot.JobQty = 500;
    slot.JobItem = HairDryer;
    slot.JobPrice = 1250;
    // One piece left to pack, so the next tick finishes the job.
    slot.ToPack = 1;
    engine.Tick();
    // An ASSERT, since the checks of the notice mean nothing if the job is still running.
    ASSERT_FALSE(slot.Running);
    EXPECT_TRUE(dialogs.log.empty());
    const std::string text = "Machine 3 has finished 500 " + Dryers() + ": $1,250 paid";
    // The day is still 0, because one tick does not end it.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, Kind::Notice, text, false}}));
    EXPECT_EQ(screen["NoticeLine"].text, "Day 0: " + text);
}

// ---- new games

TEST_F(MessageLogTest, AFreeGameStartsANewLogAndTellsTheFirstSteps) {
    // Gives the log an entry, so that an empty log afterwards proves it was cleared.
    game.dialogs.Message("from the game before");
    engine.FreeGame();
    EXPECT_TRUE(Log().Entries().empty());
    // The first steps appear on the notice line only; the log stays empty.
    EXPECT_EQ(screen["NoticeLine"].text, display::FirstSteps);
}

// The game the program starts with is a free game too: CONTINUE plays it.
TEST_F(MessageLogTest, TheGameAtStartUpTellsTheFirstSteps) {
    // Blanked so that the text can only come from the NewGame call.
    screen["NoticeLine"].text = "";
    engine.NewGame();
    EXPECT_EQ(screen["NoticeLine"].text, display::FirstSteps);
}

TEST_F(MessageLogTest, ALevelStartsANewLogWithAnEmptyNoticeLine) {
    game.dialogs.Message("from the game before");
    // Old text on the line shows whether a level really clears it; a free game would put the first
    // steps there.
    screen["NoticeLine"].text = "Day 3: old news";
    WriteSaveFile((appDir / "save" / "scen1.rlp").string(), S()); // the level's scenario
    engine.StartLevel(1);
    EXPECT_TRUE(Log().Entries().empty());
    EXPECT_EQ(screen["NoticeLine"].text, "");
}

// ---- SAVE and LOAD

TEST_F(MessageLogTest, LoadTakesBackTheLogOfItsOwnSave) {
    S().Day = 4;
    game.dialogs.Message("before the save");
    // What the game said up to the save, not the save's own box.
    const std::vector<Entry> saved = Entries();
    Save();
    // Has to vanish on loading, since it was never part of the saved log.
    game.dialogs.Message("after the save");
    engine.LoadButton();
    std::vector<Entry> expected = saved;
    // The box of the load comes after the log is taken back, so it is added at the end, with the
    // loaded day 4.
    expected.push_back({4, Kind::Message, "Game loaded!", false});
    EXPECT_EQ(Entries(), expected);
}

TEST_F(MessageLogTest, AForeignSaveStartsAFreshLog) {
    game.dialogs.Message("before the save");
    Save();
    // Another game's save in its place, the log still beside it.
    GameState other = S();
    // A different Saldo changes the save, so it no longer fits the digest stored in the log.
    other.Saldo = 12345;
    WriteSaveFile(SavePath().string(), other);
    engine.LoadButton();
    // A log of another save is dropped without a notice, unlike a damaged one.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, Kind::Message, "Game loaded!", false}}));
}

TEST_F(MessageLogTest, ASaveWithoutALogStartsAFreshLogSilently) {
    Save();
    fs::remove(LogPath());
    // A missing log is no error: no refusal is recorded, but the entries of the running game go
    // all the same.
    game.dialogs.Message("this game's");
    engine.LoadButton();
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, Kind::Message, "Game loaded!", false}}));
}

// One way to spoil the log on disk: make changes the file after a good save, and why is the exact
// reason expected in the notice.
struct StrangerCase {
    const char* name;
    std::function<void(const fs::path& log)> make;
    const char* why;
};

const StrangerCase StrangerCases[] = {
    {"Damaged",
     [](const fs::path& log) {
         std::vector<uint8_t> bytes = Bytes(log);
         // Flips a single bit in the middle, which the check value has to catch.
         bytes[bytes.size() / 2] ^= 0x40;
         Put(log, bytes);
     },
     "Invalid log file: damaged"},
    {"Cut",
     [](const fs::path& log) {
         std::vector<uint8_t> bytes = Bytes(log);
         // Without the last three bytes, the final eight are no longer the check value that was
         // written.
         bytes.resize(bytes.size() - 3);
         Put(log, bytes);
     },
     "Invalid log file: damaged"},
    {"Oversize", [](const fs::path& log) { Put(log, std::vector<uint8_t>(MaxLogBytes + 1, 'x')); },
     "Invalid log file: too long"},
    {"Fifo",
     [](const fs::path& log) {
         // mkfifo fails if the path exists. Opening a pipe for reading waits for a writer, so a
         // loader that did not look at the file type first would hang here.
         fs::remove(log);
         ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
     },
     "Invalid log file: not a plain file"},
    {"Folder",
     [](const fs::path& log) {
         // The path has to be free before a folder can take its name.
         fs::remove(log);
         fs::create_directory(log);
     },
     "Invalid log file: not a plain file"},
    {"Link",
     [](const fs::path& log) {
         const fs::path target = log.parent_path() / "elsewhere.log";
         // The target is the valid log itself, so the refusal can come only from the link and not
         // from the content.
         fs::rename(log, target);
         fs::create_symlink(target, log);
     },
     "Invalid log file: a link"},
};

void PrintTo(const StrangerCase& c, std::ostream* os) {
    *os << c.name;
}

class StrangerLogTest : public MessageLogTest,
                        public ::testing::WithParamInterface<StrangerCase> {};

TEST_P(StrangerLogTest, IsRefusedInOneLineAndTheGameGoesOn) {
    game.dialogs.Message("kept in the file");
    Save();
    // Has to follow Save, which writes the log that the case spoils.
    GetParam().make(LogPath());
    engine.LoadButton();
    // The save itself is accepted, and the refusal shows no box.
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    EXPECT_EQ(screen.activePage, "TabSheet2");
    EXPECT_TRUE(clock.enabled);
    const std::string refusal =
        std::string("The message log was not taken back: ") + GetParam().why;
    // The refusal is recorded before the box of the load, and the entry "kept in the file" does
    // not come back.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, Kind::Notice, refusal, false},
                                             {0, Kind::Message, "Game loaded!", false}}));
    EXPECT_EQ(refusal.find('\n'), std::string::npos);
    // The box that follows does not replace the refusal on the notice line.
    EXPECT_EQ(screen["NoticeLine"].text, "Day 0: " + refusal);
}

INSTANTIATE_TEST_SUITE_P(Files, StrangerLogTest, ::testing::ValuesIn(StrangerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- bounds

TEST(MessageLogBounds, KeepsTheNewestEntries) {
    MessageLog log;
    // Five entries too many: 0 to 4 drop out, so the oldest one left is "5".
    for (std::size_t i = 0; i < MessageLog::MaxEntries + 5; ++i)
        log.Add(static_cast<int32_t>(i), Kind::Notice, std::to_string(i));
    ASSERT_EQ(log.Entries().size(), MessageLog::MaxEntries);
    EXPECT_EQ(log.Entries().front().Text, "5");
    EXPECT_EQ(log.Entries().back().Text, std::to_string(MessageLog::MaxEntries + 4));
}

TEST(MessageLogBounds, CutsALongTextAtACharactersStart) {
    MessageLog log;
    std::string euros;
    // Stops at the first length above the limit, so the log has to cut.
    while (euros.size() <= MessageLog::MaxTextBytes)
        euros += "\xe2\x82\xac"; // three bytes each
    log.Add(1, Kind::Message, euros);
    const std::string& kept = log.Entries().back().Text;
    EXPECT_LE(kept.size(), MessageLog::MaxTextBytes);
    // Each character takes three bytes, so a remainder would mean that one was split.
    EXPECT_EQ(kept.size() % 3, 0u);
    EXPECT_EQ(kept, euros.substr(0, kept.size()));
}

// ---- the file

TEST(LogFile, ReadsBackWhatItWrote) {
    MessageLog log;
    // The entries cover the awkward values: a negative day, the largest day, a line end inside a
    // text, an empty text and a question answered yes.
    log.Add(-2, Kind::Message, "You lost a machine\nwith a line end");
    log.Add(7, Kind::Question, "Sell?", true);
    log.Add(INT32_MAX, Kind::Error, "");
    log.Add(9, Kind::Notice, "Rent");
    // Any digest will do, as long as it comes back unchanged.
    const SaveDigest save{6644, 0x0123456789abcdefull};
    const LogImage image = DecodeLog(EncodeLog(log, save));
    EXPECT_EQ(image.Save, save);
    EXPECT_EQ(image.Entries, log.Entries());
}

TEST(LogFile, AFullLogFitsTheReadersBound) {
    MessageLog log;
    for (std::size_t i = 0; i < MessageLog::MaxEntries; ++i)
        log.Add(1, Kind::Message, std::string(MessageLog::MaxTextBytes, 'x'));
    // Equality, not just a fit: MaxLogBytes is exactly the size of the largest log, so a change to
    // the layout or to either limit has to change it too.
    EXPECT_EQ(EncodeLog(log, {}).size(), MaxLogBytes);
}

// spoil edits the encoded bytes in place, and why is the full text of the exception expected from
// DecodeLog.
struct BadLog {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* why;
};

// Rewrites the check value after a change, so that the reader looks further.
void Recheck(std::vector<uint8_t>& bytes) {
    // The start value and the multiplier below are those of 64-bit FNV-1a. They have to match the
    // encoder, or each case using this would end as "damaged".
    uint64_t hash = 0xcbf29ce484222325ull;
    // Covers everything but the last eight bytes. Adding 8 to i, rather than taking it from the
    // size, avoids unsigned wrap-around.
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    // Stores the check value with its lowest byte first.
    for (int i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(hash >> (8 * i));
}

// The offsets follow the encoded layout: the tag at 0, the version at 8, the entry count at 24 and
// the first entry at 28. The first two cases need no Recheck, because a wrong tag is reported
// before the check value.
const BadLog BadLogs[] = {
    {"Empty", [](std::vector<uint8_t>& b) { b.clear(); }, "Invalid log file: no log file"},
    {"OtherTag", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "Invalid log file: no log file"},
    {"NewerVersion",
     [](std::vector<uint8_t>& b) {
         b[8] = 2;
         Recheck(b);
     },
     "Invalid log file: written by a newer game"},
    {"TooManyEntries",
     [](std::vector<uint8_t>& b) {
         // Two bytes of 0xff raise the count far above the single entry present.
         b[24] = 0xff;
         b[25] = 0xff;
         Recheck(b);
     },
     "Invalid log file: too many entries"},
    {"UnknownKind",
     [](std::vector<uint8_t>& b) {
         // The kind follows the four bytes of the entry's day.
         b[28 + 4] = 9;
         Recheck(b);
     },
     "Invalid log file: an entry of no known kind"},
    {"TextTooLong",
     [](std::vector<uint8_t>& b) {
         // Both length bytes at 0xff claim 65535 bytes of text.
         b[28 + 6] = 0xff;
         b[28 + 7] = 0xff;
         Recheck(b);
     },
     "Invalid log file: an entry too long"},
    {"ABytePastItsEnd",
     [](std::vector<uint8_t>& b) {
         // The extra byte goes in front of the check value, so that the value stays last and only
         // the size is wrong.
         b.insert(b.end() - 8, 0);
         Recheck(b);
     },
     "Invalid log file: wrong size"},
};

void PrintTo(const BadLog& c, std::ostream* os) {
    *os << c.name;
}

// Needs no engine, as it works on bytes in memory alone.
class BadLogTest : public ::testing::TestWithParam<BadLog> {};

TEST_P(BadLogTest, IsRefusedWithItsReason) {
    MessageLog log;
    log.Add(1, Kind::Message, "Game saved!");
    std::vector<uint8_t> bytes = EncodeLog(log, {});
    GetParam().spoil(bytes);
    try {
        DecodeLog(bytes);
        // Reached only if the spoiled bytes were accepted.
        FAIL() << "read";
    } catch (const SaveFileError& e) {
        EXPECT_STREQ(e.what(), GetParam().why);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadLogTest, ::testing::ValuesIn(BadLogs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::test
