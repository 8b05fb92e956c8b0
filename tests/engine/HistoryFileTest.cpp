// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's file beside the save: SAVE writes it, LOAD takes it back only
// when it belongs to the save just loaded. Missing, damaged or foreign, it
// never stops a LOAD: the history then starts at the loaded day.
#include "core/HistoryFile.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class HistoryFileTest : public EngineFixture {
protected:
    HistoryFileTest() {
        StartUp();
        screen.activePage = "TabSheet2";
        clock.enabled = true;
    }

    fs::path SavePath() const { return appDir / "save" / "rlp.sav"; }
    fs::path HistoryPath() const { return appDir / "save" / "rlp.his"; }
    const Ledger& Books() const { return engine.Context().ledger; }

    // Days with a Ctrl+F9 each, and one more on the day running now.
    void PlayDays(int days) {
        for (int i = 0; i < days; ++i) {
            engine.FormKeyUp(true, true, false, false);
            S().DayTick = S().TicksPerDay;
            engine.Tick();
        }
        engine.FormKeyUp(true, true, false, false);
    }

    void Save() {
        engine.SaveButton();
        dialogs.log.clear();
    }

    // The history as a file holds it, for one that belongs to the save on disk.
    std::vector<uint8_t> HistoryOf(const Ledger& ledger) const {
        return EncodeHistory(ledger, DigestOf(Bytes(SavePath())));
    }

    void ExpectLoadedWithHistoryFromTheLoadedDay() {
        engine.LoadButton();
        EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
        EXPECT_EQ(screen.activePage, "TabSheet2");
        EXPECT_TRUE(Books().Empty());
        EXPECT_EQ(Books().Running().Number, S().Day);
        EXPECT_EQ(Books().Running()[Reason::Start], S().Saldo);
        EXPECT_EQ(Books().Balance(), S().Saldo);
    }
};

TEST_F(HistoryFileTest, LoadTakesBackTheHistoryOfItsSave) {
    PlayDays(3);
    const Ledger saved = Books();
    Save();
    ASSERT_TRUE(fs::exists(HistoryPath()));
    engine.NewGame();
    ASSERT_TRUE(Books().Empty());

    engine.LoadButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    EXPECT_EQ(Books().Days(), saved.Days());
    EXPECT_EQ(Books().StartBalance(), saved.StartBalance());
    EXPECT_EQ(Books().Running(), saved.Running());
    EXPECT_EQ(Books().Balance(), S().Saldo);
}

TEST_F(HistoryFileTest, ALevelStartIgnoresTheHistoryBesideTheSave) {
    PlayDays(2);
    Save();
    fs::copy_file(SavePath(), appDir / "save" / "scen2.rlp");
    engine.StartLevel(2);
    EXPECT_TRUE(Books().Empty());
}

TEST_F(HistoryFileTest, AGameWithNothingToKeepWritesNoHistory) {
    engine.SaveButton();
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_FALSE(fs::exists(HistoryPath()));
}

class LoadWithBadHistory;

struct BadHistory {
    const char* name;
    // Spoils the history file beside a save of three days.
    std::function<void(LoadWithBadHistory&, const fs::path& his)> spoil;
};

std::ostream& operator<<(std::ostream& out, const BadHistory& c) {
    return out << c.name;
}

class LoadWithBadHistory : public HistoryFileTest,
                           public ::testing::WithParamInterface<BadHistory> {
public:
    using HistoryFileTest::HistoryOf;
    using HistoryFileTest::PlayDays;
    using HistoryFileTest::Save;
    using HistoryFileTest::SavePath;
};

TEST_P(LoadWithBadHistory, LoadWorksAndTheHistoryStartsAtTheLoadedDay) {
    PlayDays(3);
    Save();
    GetParam().spoil(*this, HistoryPath());
    engine.NewGame();
    ExpectLoadedWithHistoryFromTheLoadedDay();
}

// Bytes of the file with one 32-bit word replaced, the check value made good again.
void Rewritten(const fs::path& his, std::size_t offset, uint32_t word) {
    std::vector<uint8_t> bytes = Bytes(his);
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<uint8_t>(word >> (8 * i));
    Put(his, bytes);
}

const BadHistory BadHistories[] = {
    {"Missing", [](auto&, const fs::path& his) { fs::remove(his); }},
    {"Empty", [](auto&, const fs::path& his) { Put(his, {}); }},
    {"Truncated",
     [](auto&, const fs::path& his) {
         std::vector<uint8_t> bytes = Bytes(his);
         bytes.resize(bytes.size() / 2);
         Put(his, bytes);
     }},
    {"CheckValueCut",
     [](auto&, const fs::path& his) {
         std::vector<uint8_t> bytes = Bytes(his);
         bytes.pop_back();
         Put(his, bytes);
     }},
    {"Garbage",
     [](auto&, const fs::path& his) {
         std::vector<uint8_t> bytes(Bytes(his).size());
         for (std::size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = static_cast<uint8_t>(i * 37 + 11);
         Put(his, bytes);
     }},
    {"OneByteChanged",
     [](auto&, const fs::path& his) {
         std::vector<uint8_t> bytes = Bytes(his);
         bytes[40] ^= 0x10;
         Put(his, bytes);
     }},
    {"TrailingBytes",
     [](auto&, const fs::path& his) {
         std::vector<uint8_t> bytes = Bytes(his);
         bytes.insert(bytes.end(), 16, 0);
         Put(his, bytes);
     }},
    // The version at byte 8, the count of days at byte 32, of reasons at 36.
    {"NewerVersion", [](auto&, const fs::path& his) { Rewritten(his, 8, 3); }},
    {"CountTooLarge", [](auto&, const fs::path& his) { Rewritten(his, 32, 1001); }},
    {"CountNegative", [](auto&, const fs::path& his) { Rewritten(his, 32, 0xFFFFFFFF); }},
    {"CountOneLess", [](auto&, const fs::path& his) { Rewritten(his, 32, 2); }},
    {"NoReasons", [](auto&, const fs::path& his) { Rewritten(his, 36, 0); }},
    {"TooManyReasons", [](auto&, const fs::path& his) { Rewritten(his, 36, 33); }},
    {"AReasonNamedTwice",
     [](auto&, const fs::path& his) {
         // "jobs" then "rent": the second name made the first.
         std::vector<uint8_t> bytes = Bytes(his);
         const std::string jobs = "\x04jobs\x04rent";
         const auto at = std::search(bytes.begin(), bytes.end(), jobs.begin(), jobs.end());
         std::copy_n("jobs", 4, at + 6);
         Put(his, bytes);
     }},
    {"AnUnknownReasonThatMovedTheBalance",
     [](LoadWithBadHistory& t, const fs::path& his) {
         // A game with a lottery wrote it, and the lottery paid.
         std::vector<std::string_view> names(ReasonNames().begin(), ReasonNames().end());
         names.push_back("lottery");
         HistoryImage image = DecodeHistoryImage(Bytes(his), names);
         image.Days.back().Sum.back() = 50;
         image.Days.back().Balance += 50;
         image.Running.Balance += 50;
         image.Running.Sum[Reason::CtrlF9.Index()] -= 50;
         Put(his, EncodeHistoryImage(image, names));
         (void)t;
     }},
    {"DaysDoNotAddUp",
     [](LoadWithBadHistory& t, const fs::path& his) {
         const History h = DecodeHistory(Bytes(his));
         std::deque<Ledger::Day> days = h.Days;
         days[1].Sum[0] += 1;
         Ledger wrong;
         wrong.Restore(h.Start, days, h.Running);
         Put(his, t.HistoryOf(wrong));
     }},
    {"EndsOnAnotherDay",
     [](LoadWithBadHistory& t, const fs::path& his) {
         History h = DecodeHistory(Bytes(his));
         h.Running.Number += 1;
         Ledger other;
         other.Restore(h.Start, h.Days, h.Running);
         Put(his, t.HistoryOf(other));
     }},
    {"Foreign",
     [](LoadWithBadHistory& t, const fs::path& his) {
         // The history of another save stands beside this one.
         const std::vector<uint8_t> save = Bytes(t.SavePath());
         t.PlayDays(1);
         t.Save();
         Put(t.SavePath(), save);
         (void)his;
     }},
    {"AFolder",
     [](auto&, const fs::path& his) {
         fs::remove(his);
         fs::create_directory(his);
     }},
};

INSTANTIATE_TEST_SUITE_P(Each, LoadWithBadHistory, ::testing::ValuesIn(BadHistories),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryReader, RefusesEveryShorterFile) {
    Ledger ledger;
    ledger.Begin(3, 500);
    ledger.Note(Reason::JobPaid, 700);
    ledger.EndDay(1200, 4);
    ledger.Note(Reason::Rent, -800);
    const std::vector<uint8_t> whole = EncodeHistory(ledger, SaveDigest{6644, 42});
    const History h = DecodeHistory(whole);
    EXPECT_EQ(h.Save, (SaveDigest{6644, 42}));
    EXPECT_EQ(h.Days, ledger.Days());
    EXPECT_EQ(h.Running, ledger.Running());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_THROW(DecodeHistory(part), SaveFileError) << size << " bytes";
    }
}

TEST(HistoryReader, RefusesSumsBeyondAnyGame) {
    Ledger ledger;
    ledger.Begin(0, 0);
    ledger.Note(Reason::JobPaid, Ledger::MaxSum + 1);
    ledger.Note(Reason::Rent, -Ledger::MaxSum - 1);
    EXPECT_THROW(DecodeHistory(EncodeHistory(ledger, {})), SaveFileError);
}

// The game's reasons with one more in the middle: what a later game that
// added a reason reads with.
std::vector<std::string_view> WithOneMore() {
    std::vector<std::string_view> names(ReasonNames().begin(), ReasonNames().end());
    names.insert(names.begin() + 3, "lottery");
    return names;
}

TEST_F(HistoryFileTest, AGameWithOneReasonMoreReadsAHistoryWrittenWithoutIt) {
    PlayDays(3);
    Save();
    const std::vector<std::string_view> later = WithOneMore();
    const HistoryImage image = DecodeHistoryImage(Bytes(HistoryPath()), later);
    ASSERT_EQ(image.Days.size(), Books().Days().size());
    for (std::size_t i = 0; i < image.Days.size(); ++i) {
        const HistoryImage::Day& day = image.Days[i];
        ASSERT_EQ(day.Sum.size(), ReasonCount + 1);
        EXPECT_EQ(day.Number, Books().Days()[i].Number);
        EXPECT_EQ(day.Sum[3], 0) << "the new reason, on day " << day.Number;
        for (const Reason reason : Reason::All()) {
            const auto at = std::find(later.begin(), later.end(), reason.Name()) - later.begin();
            EXPECT_EQ(day.Sum[static_cast<std::size_t>(at)], Books().Days()[i][reason])
                << reason.Name() << " on day " << day.Number;
        }
    }
}

// And the other way: a later game's history, its new reason never booked, loads here.
TEST_F(HistoryFileTest, AHistoryWithAReasonThatNeverMovedTheBalanceLoads) {
    PlayDays(3);
    const Ledger played = Books();
    Save();
    const std::vector<std::string_view> later = WithOneMore();
    Put(HistoryPath(), EncodeHistoryImage(DecodeHistoryImage(Bytes(HistoryPath()), later), later));
    engine.NewGame();
    engine.LoadButton();
    EXPECT_EQ(Books().Days(), played.Days());
    EXPECT_EQ(Books().Running(), played.Running());
}

// The first format, as the game wrote it before files carried a version and
// named their reasons: twelve sums a day, `foil-back` among them, and the
// starting balance beside the days rather than booked.
std::vector<uint8_t> FirstFormat(const SaveDigest& save, int32_t start,
                                 const std::vector<std::array<int64_t, 14>>& days) {
    std::vector<uint8_t> out;
    const auto put = [&out](uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    for (const char c : std::string_view("RLPHIST1"))
        out.push_back(static_cast<uint8_t>(c));
    put(save.Size, 4);
    put(save.Hash, 8);
    put(static_cast<uint32_t>(start), 4);
    put(days.size() - 1, 4);
    // Each day: its number, its balance, then the twelve sums.
    for (const auto& day : days)
        for (std::size_t i = 0; i < day.size(); ++i)
            put(static_cast<uint64_t>(day[i]), i < 2 ? 4 : 8);
    uint64_t check = 0xcbf29ce484222325ull;
    for (const uint8_t b : out)
        check = (check ^ b) * 0x100000001b3ull;
    put(check, 8);
    return out;
}

TEST_F(HistoryFileTest, AHistoryOfTheFirstFormatStillLoads) {
    // Two days: 10,000 to start, a job of 485 on day 0, rent of 800 on day 1,
    // and 1,000 of Ctrl+F9 on day 2, running.
    Save();
    S().Day = 2;
    S().Saldo = 10000 + 485 - 800 + 1000;
    engine.SaveButton();
    const SaveDigest save = DigestOf(Bytes(SavePath()));
    //      number balance jobs rent penalty publicity machine repair sale foil foil-back promo
    //      start ctrl-f9
    Put(HistoryPath(), FirstFormat(save, 10000,
                                   {{0, 10485, 485, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 9685, 0, -800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {2, 9685, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000}}));
    engine.NewGame();
    engine.LoadButton();
    ASSERT_EQ(Books().Days().size(), 2u);
    const Ledger::Day& first = Books().Days()[0];
    EXPECT_EQ(Books().StartBalance(), 0);
    EXPECT_EQ(first[Reason::Start], 10000);
    EXPECT_EQ(first[Reason::JobPaid], 485);
    EXPECT_EQ(Books().Days()[1][Reason::Rent], -800);
    EXPECT_EQ(Books().Running()[Reason::CtrlF9], 1000);
    EXPECT_EQ(Books().Balance(), S().Saldo);
}

TEST(HistoryReader, RefusesAFirstFormatHistoryWithFoilBackBooked) {
    const std::vector<uint8_t> bytes =
        FirstFormat({}, 0, {{0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, {1, 5, 0}});
    EXPECT_THROW(DecodeHistory(bytes), SaveFileError);
}

} // namespace
} // namespace rollopack::test
