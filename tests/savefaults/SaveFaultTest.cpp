// SPDX-License-Identifier: GPL-3.0-or-later
// SAVE with each step of the write failing: the old save stays loadable and
// unchanged, no temporary file is left, and the player sees the error box,
// never "Game saved!".
#include "core/Errors.h"
#include "core/HistoryFile.h"
#include "core/SaveFile.h"
#include "tests/savefaults/FaultShim.h"
#include "tests/support/EngineFixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;
using faults::Fault;

struct FaultCase {
    const char* name;
    Fault fault;
    int error;
    const char* box; // nullptr: the save goes through
};

std::string Text(int error) {
    return std::strerror(error);
}

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class SaveFaultTest : public EngineFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    SaveFaultTest() {
        StartUp();
        S().Saldo = 4321;
        WriteSaveFile(SavePath(), S());
        old = Bytes(SavePath());
        S().Saldo = 98765;
    }
    ~SaveFaultTest() override { faults::Disarm(); }

    std::string SavePath() const { return (appDir / "save" / "rlp.sav").string(); }

    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // SAVE as the window runs it: an error ends in the error box.
    void PressSave() {
        faults::Arm(GetParam().fault, GetParam().error, (appDir / "save").string());
        try {
            engine.SaveButton();
        } catch (const GameError& e) {
            dialogs.Error(e.what());
        }
        faults::Disarm();
    }

    std::vector<std::string> SaveFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(appDir / "save"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::vector<uint8_t> old;
};

TEST_P(SaveFaultTest, OldSaveKeptOrNewSaveWhole) {
    PressSave();
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(SaveFolder(), std::vector<std::string>{"rlp.sav"}) << "a temporary file is left";
    if (GetParam().box) {
        EXPECT_EQ(dialogs.log[0], std::string("error: ") + GetParam().box);
        EXPECT_EQ(Bytes(SavePath()), old);
        EXPECT_EQ(ReadSaveFile(SavePath()).Saldo, 4321);
    } else {
        EXPECT_EQ(dialogs.log[0], "message: Game saved!");
        EXPECT_EQ(Bytes(SavePath()), EncodeSave(S()));
    }
}

const std::string Eio = Text(EIO);
const std::string Exdev = Text(EXDEV);

INSTANTIATE_TEST_SUITE_P(
    EachStep, SaveFaultTest,
    ::testing::Values(FaultCase{"CreateDenied", Fault::Create, EACCES, "File access denied"},
                      FaultCase{"CreateNoSpace", Fault::Create, ENOSPC, "Disk full"},
                      FaultCase{"WriteNoSpace", Fault::Write, ENOSPC, "Disk full"},
                      FaultCase{"WriteQuota", Fault::Write, EDQUOT, "Disk full"},
                      FaultCase{"WriteIoError", Fault::Write, EIO, Eio.c_str()},
                      FaultCase{"ShortWriteThenFull", Fault::ShortThenWrite, ENOSPC, "Disk full"},
                      FaultCase{"FlushFails", Fault::FlushFile, EIO, Eio.c_str()},
                      FaultCase{"RenameFails", Fault::Rename, EXDEV, Exdev.c_str()},
                      FaultCase{"ReadOnlyFolder", Fault::ReadOnly, 0, "File access denied"},
                      FaultCase{"ShortWriteGoesOn", Fault::Short, 0, nullptr},
                      FaultCase{"InterruptedCallsAreRetried", Fault::Interrupted, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class SaveOrderTest : public SaveFaultTest {};

// A crash right after "Game saved!" must still find the new file: it reaches
// the disk before the rename, and the folder holding the new name after it.
TEST_P(SaveOrderTest, FileFlushedBeforeRenameFolderAfter) {
    PressSave();
    EXPECT_EQ(dialogs.log.back(), "message: Game saved!");
    std::vector<std::string> calls = faults::Calls();
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "write", "fsync file", "rename",
                                               "fsync folder"}));
}

INSTANTIATE_TEST_SUITE_P(Save, SaveOrderTest,
                         ::testing::Values(FaultCase{"NoFault", Fault::None, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

class FolderFlushTest : public SaveFaultTest {};

// The new file is in place but may not survive a crash: the player is told.
TEST_P(FolderFlushTest, AFailedFolderFlushIsReported) {
    PressSave();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"error: " + Eio});
    EXPECT_EQ(SaveFolder(), std::vector<std::string>{"rlp.sav"});
}

INSTANTIATE_TEST_SUITE_P(Save, FolderFlushTest,
                         ::testing::Values(FaultCase{"FolderFlush", Fault::FlushFolder, EIO,
                                                     nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// What may stand where the save goes: a folder or a link is left as it is.
class SavePlaceTest : public SaveFaultTest {};

TEST_P(SavePlaceTest, ThePlaceOfTheSaveTakenByAFolderOrALink) {
    const std::string taken = GetParam().name;
    const fs::path elsewhere = appDir / "elsewhere.sav";
    fs::rename(SavePath(), elsewhere);
    if (taken == "Folder")
        fs::create_directory(SavePath());
    else
        fs::create_symlink(elsewhere, SavePath());
    PressSave();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"error: File access denied"});
    EXPECT_EQ(SaveFolder(), std::vector<std::string>{"rlp.sav"});
    EXPECT_EQ(Bytes(elsewhere.string()), old);
    EXPECT_EQ(taken == "Folder", fs::is_directory(fs::symlink_status(SavePath())));
}

INSTANTIATE_TEST_SUITE_P(Save, SavePlaceTest,
                         ::testing::Values(FaultCase{"Folder", Fault::None, 0, nullptr},
                                           FaultCase{"Link", Fault::None, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The history file is written after the save and is extra: whatever fails while
// writing it, the new save stands whole, the game is as it was, the old history
// stays (foreign to the new save), and LOAD works.
class HistoryFaultTest : public SaveFaultTest {
protected:
    HistoryFaultTest() {
        engine.NewGame(); // a balance the ledger has seen from its start
        screen.activePage = "TabSheet2";
        clock.enabled = true;
        PlayADay();
        engine.SaveButton();
        oldHistory = Bytes(HistoryPath());
        PlayADay();
        dialogs.log.clear();
    }

    std::string HistoryPath() const { return (appDir / "save" / "rlp.his").string(); }

    void PlayADay() {
        engine.FormKeyUp(true, true, false, false);
        S().DayTick = S().TicksPerDay;
        engine.Tick();
    }

    void PressSaveFailingHistory() {
        faults::ArmFor(GetParam().fault, GetParam().error, (appDir / "save").string(), ".his");
        try {
            engine.SaveButton();
        } catch (const GameError& e) {
            dialogs.Error(e.what());
        }
        faults::Disarm();
    }

    std::vector<uint8_t> oldHistory;
};

TEST_P(HistoryFaultTest, TheSaveStandsAndTheGameIsUntouched) {
    const GameState before = S();
    const std::deque<Ledger::Day> days = game.ledger.Days();
    PressSaveFailingHistory();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    EXPECT_EQ(Bytes(SavePath()), EncodeSave(S()));
    EXPECT_EQ(S(), before);
    EXPECT_EQ(game.ledger.Days(), days);
    std::vector<std::string> folder = SaveFolder();
    std::sort(folder.begin(), folder.end());
    // The message log is written beside them (its faults are the next test's).
    EXPECT_EQ(folder, (std::vector<std::string>{"rlp.his", "rlp.log", "rlp.sav"}))
        << "a temporary file is left";
    // Only a failed folder flush comes after the new history is in place.
    const bool newHistory = GetParam().fault == Fault::FlushFolder;
    EXPECT_EQ(Bytes(HistoryPath()) == oldHistory, !newHistory);

    engine.NewGame();
    dialogs.log.clear();
    engine.LoadButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    EXPECT_EQ(game.ledger.Days().size(), newHistory ? 2u : 0u);
    EXPECT_EQ(game.ledger.Running().Number, S().Day);
}

// The message log is extra in the same way: whatever fails while writing it,
// the new save stands, the old log stays (foreign to the new save), and LOAD
// starts a fresh log.
TEST_P(HistoryFaultTest, ALogThatCannotBeWrittenLeavesTheSaveStanding) {
    // A save with a log beside it, as the fixture's first save had nothing to log.
    engine.SaveButton();
    PlayADay();
    dialogs.log.clear();
    const GameState before = S();
    const std::string logPath = (appDir / "save" / "rlp.log").string();
    const std::vector<uint8_t> oldLog = Bytes(logPath);
    ASSERT_FALSE(oldLog.empty());
    faults::ArmFor(GetParam().fault, GetParam().error, (appDir / "save").string(), ".log");
    try {
        engine.SaveButton();
    } catch (const GameError& e) {
        dialogs.Error(e.what());
    }
    faults::Disarm();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    EXPECT_EQ(Bytes(SavePath()), EncodeSave(S()));
    EXPECT_EQ(S(), before);
    std::vector<std::string> folder = SaveFolder();
    std::sort(folder.begin(), folder.end());
    EXPECT_EQ(folder, (std::vector<std::string>{"rlp.his", "rlp.log", "rlp.sav"}))
        << "a temporary file is left";
    const bool newLog = GetParam().fault == Fault::FlushFolder;
    EXPECT_EQ(Bytes(logPath) == oldLog, !newLog);

    engine.NewGame();
    dialogs.log.clear();
    engine.LoadButton();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
    EXPECT_EQ(game.messages.Entries().size(), newLog ? 3u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, HistoryFaultTest,
    ::testing::Values(FaultCase{"CreateNoSpace", Fault::Create, ENOSPC, nullptr},
                      FaultCase{"WriteNoSpace", Fault::Write, ENOSPC, nullptr},
                      FaultCase{"WriteQuota", Fault::Write, EDQUOT, nullptr},
                      FaultCase{"ShortWriteThenFull", Fault::ShortThenWrite, ENOSPC, nullptr},
                      FaultCase{"FlushFails", Fault::FlushFile, EIO, nullptr},
                      FaultCase{"RenameFails", Fault::Rename, EXDEV, nullptr},
                      FaultCase{"ReadOnlyFolder", Fault::ReadOnly, 0, nullptr},
                      FaultCase{"FolderFlush", Fault::FlushFolder, EIO, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rollopack::test
