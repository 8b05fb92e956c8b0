// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's file beside the save: SAVE writes it, LOAD takes it back only
// when it belongs to the save just loaded. Missing, damaged or foreign, it
// never stops a LOAD: the history then starts at the loaded day.
#include "core/HistoryFile.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <iterator>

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
        EXPECT_EQ(Books().Running().Balance, S().Saldo);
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
    // The count of days at byte 24.
    {"CountTooLarge", [](auto&, const fs::path& his) { Rewritten(his, 24, 1001); }},
    {"CountNegative", [](auto&, const fs::path& his) { Rewritten(his, 24, 0xFFFFFFFF); }},
    {"CountOneLess", [](auto&, const fs::path& his) { Rewritten(his, 24, 2); }},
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

} // namespace
} // namespace rollopack::test
