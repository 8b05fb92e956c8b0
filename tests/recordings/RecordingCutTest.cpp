// SPDX-License-Identifier: GPL-3.0-or-later
// What a full disk or a kill leaves of a recording: never half a line at its
// end, and --continue takes the newest recording the game can play.
#include "replay/GameRecorder.h"
#include "replay/RecordingFolder.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rollopack::ui::test {

namespace {

using replay::RecordingFile;

std::tm At(int second) {
    std::tm at{};
    at.tm_year = 2026 - 1900;
    at.tm_mon = 4;
    at.tm_mday = 6;
    at.tm_hour = 7;
    at.tm_min = 8;
    at.tm_sec = second;
    return at;
}

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs body in a child process of its own, so that the file size limit it sets
// never reaches this one; true when the child ended with body's true.
bool InChild(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A full disk, as far as this process's files go: a write past bytes stops
// there (EFBIG). With killed, the signal that says so ends the process
// mid-write instead, as a kill would.
bool FillDiskAt(long long bytes, bool killed = false) {
    const rlimit noCore{0, 0};
    const rlimit cap{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    return ::setrlimit(RLIMIT_CORE, &noCore) == 0 && ::setrlimit(RLIMIT_FSIZE, &cap) == 0;
}

long long SizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Read and checked as a replay reads it, with no last line cut short.
bool ReadsWhole(const std::string& script) {
    try {
        const replay::ScriptText text(script);
        text.Check();
        return text.Cut() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- one write cut short by a full disk

struct CutWrite {
    const char* name;
    std::function<bool(RecordingFile&)> before; // the writes that went through
    bool pending;                               // the cut write: Pending, else Append
    const char* bytes;                          // what it writes
    int room;                                   // how far the disk takes it past the file's end
    const char* left;                           // the file afterwards
};

void PrintTo(const CutWrite& cut, std::ostream* out) {
    *out << cut.name;
}

class CutWriteTest : public ::testing::TestWithParam<CutWrite> {};

TEST_P(CutWriteTest, LeavesTheFileAtItsLastWholeLineAndFails) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const CutWrite& cut = GetParam();
    ASSERT_TRUE(InChild([&] {
        auto file = RecordingFile::Start(folder, At(1));
        if (!file || !cut.before(*file) || !FillDiskAt(SizeOf(file->ScriptPath()) + cut.room))
            return false;
        const bool written = cut.pending ? file->Pending(cut.bytes) : file->Append(cut.bytes);
        // Failed, and what follows is not written after a hole either.
        return !written && !file->Append("click ColorButton53\n");
    }));
    const std::string script = Text(replay::NewestRecording(folder));
    EXPECT_EQ(script, cut.left);
    EXPECT_TRUE(ReadsWhole(script));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, CutWriteTest,
    ::testing::Values(
        CutWrite{"AppendPastTheDisksEnd",
                 [](RecordingFile& f) { return f.Append("seed 1\nclick ColorButton54\n"); }, false,
                 "tick 3\nclick ColorButton53\n", 10, "seed 1\nclick ColorButton54\n"},
        CutWrite{"AppendOverAPendingTail",
                 [](RecordingFile& f) { return f.Append("seed 1\n") && f.Pending("tick 3\n"); },
                 false, "tick 3\nclick ColorButton53\n", 5, "seed 1\n"},
        CutWrite{"PendingPastTheDisksEnd", [](RecordingFile& f) { return f.Append("seed 1\n"); },
                 true, "tick 12\nanswer yes\ntick 1\n", 10, "seed 1\n"},
        CutWrite{"LongerPendingOverATail",
                 [](RecordingFile& f) { return f.Append("seed 1\n") && f.Pending("tick 2\n"); },
                 true, "tick 12\nanswer yes\ntick 1\n", 3, "seed 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A game recorded until the disk is full: the recorder stops, and what it
// left replays.
TEST(FullDiskTest, AGameRecordedUntilTheDiskIsFullLeavesAScriptThatReadsWhole) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(InChild([&] {
        std::shared_ptr<RecordingFile> file = RecordingFile::Start(folder, At(1));
        if (!file || !FillDiskAt(700))
            return false;
        replay::GameRecorder recorder(file, 5);
        for (int i = 0; i < 1000 && recorder.Recording(); ++i) {
            for (int t = 0; t < i % 4; ++t) {
                recorder.TickBegins();
                recorder.TickEnds();
            }
            recorder.BeginAction();
            recorder.Before(replay::TypeLine("ComboBox1", "F500 - $15"));
            recorder.EndAction(replay::ClickLine("ColorButton4"));
        }
        return !recorder.Recording();
    }));
    const std::string script = Text(replay::NewestRecording(folder));
    EXPECT_GT(script.size(), 600u);
    EXPECT_LE(script.size(), 700u);
    EXPECT_TRUE(script.ends_with("\n"));
    EXPECT_TRUE(ReadsWhole(script)) << script;
}

// ---- a take-over's write

const std::string Older = "seed 1\nclick ColorButton54\ntick 5\n";

// The older recording, then a replay held in memory that is taken over.
struct TakeOverTest : ::testing::TestWithParam<bool> {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    std::string older;
    std::shared_ptr<replay::HeldRecording> held = std::make_shared<replay::HeldRecording>();

    void SetUp() override {
        auto file = RecordingFile::Start(folder, At(1));
        ASSERT_TRUE(file && file->Append(Older));
        older = file->ScriptPath();
        replay::GameRecorder recorder(held, 9);
        for (int i = 0; i < 100; ++i) {
            recorder.BeginAction();
            recorder.EndAction(replay::ClickLine("ColorButton4"));
        }
    }
};

TEST(TakeOverWriteTest, AWholeTakeOverIsTheNewestAndGoesOn) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(RecordingFile::Start(folder, At(1)));
    auto held = std::make_shared<replay::HeldRecording>();
    replay::GameRecorder recorder(held, 9);
    recorder.BeginAction();
    recorder.EndAction(replay::ClickLine("ColorButton54"));
    ASSERT_TRUE(replay::WriteTakenOver(*held, folder, At(2)));
    recorder.BeginAction();
    recorder.EndAction(replay::ClickLine("ColorButton53"));
    const std::string newest = replay::NewestRecording(folder);
    EXPECT_EQ(newest, folder + "/2026-05-06_07-08-02.script");
    EXPECT_EQ(Text(newest),
              replay::RecordingHeader() + "\nseed 9\nclick ColorButton54\nclick ColorButton53\n");
}

// A take-over whose recording keeps copies is a folder: it takes its name whole.
TEST(TakeOverWriteTest, AFolderWithItsCopiesTakesItsNameWhole) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    auto held = std::make_shared<replay::HeldRecording>();
    ASSERT_TRUE(held->Append("seed 9\n"));
    ASSERT_TRUE(held->Keep({'s', 'a', 'v'}, "load-1.sav"));
    ASSERT_TRUE(held->Append("file save/rlp.sav load-1.sav\nclick ColorButton51\n"));
    ASSERT_TRUE(replay::WriteTakenOver(*held, folder, At(2)));
    const std::string newest = replay::NewestRecording(folder);
    EXPECT_EQ(newest, folder + "/2026-05-06_07-08-02");
    EXPECT_EQ(Text(newest + "/recording.script"),
              "seed 9\nfile save/rlp.sav load-1.sav\nclick ColorButton51\n");
    EXPECT_EQ(Text(newest + "/load-1.sav"), "sav");
    EXPECT_EQ(replay::NewestPlayableRecording(folder), newest);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"2026-05-06_07-08-02"});
}

// What a kill left of a take-over long ago goes with the next take-over; a
// younger one may be another game's at work and stays.
TEST(TakeOverWriteTest, RemovesWhatKilledTakeOversLeftLongAgo) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    Write(folder + "/.unfinished-2026-01-01_00-00-00.script", Older);
    ASSERT_EQ(::mkdir((folder + "/.unfinished-2026-01-01_00-00-01").c_str(), 0700), 0);
    Write(folder + "/.unfinished-2026-01-01_00-00-01/recording.script", Older);
    for (const char* old :
         {"/.unfinished-2026-01-01_00-00-00.script", "/.unfinished-2026-01-01_00-00-01"})
        std::filesystem::last_write_time(folder + old, longAgo);
    Write(folder + "/.unfinished-2026-01-01_00-00-02.script", Older);
    // An old link of that name is not ours: it and what it names stay.
    Write(folder + "/notes.txt", "");
    ASSERT_EQ(::symlink("notes.txt", (folder + "/.unfinished-link").c_str()), 0);
    const timespec twoHoursAgo[2] = {{std::time(nullptr) - 7200, 0},
                                     {std::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/.unfinished-link").c_str(), twoHoursAgo,
                          AT_SYMLINK_NOFOLLOW),
              0);
    auto held = std::make_shared<replay::HeldRecording>();
    ASSERT_TRUE(held->Append("seed 9\n"));
    ASSERT_TRUE(replay::WriteTakenOver(*held, folder, At(2)));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".unfinished-2026-01-01_00-00-02.script",
                                               ".unfinished-link", "2026-05-06_07-08-02.script",
                                               "notes.txt"}));
}

// A full disk (false) or a kill (true) in the middle of the take-over's write.
TEST_P(TakeOverTest, CutShortLeavesTheOlderWholeRecordingTheOneToContinue) {
    const bool killed = GetParam();
    const bool ended = InChild([&] {
        // The take-over's script passes 200 bytes; the older holds fewer.
        return FillDiskAt(200, killed) && !replay::WriteTakenOver(*held, folder, At(2));
    });
    EXPECT_EQ(ended, !killed);
    EXPECT_EQ(replay::NewestPlayableRecording(folder), older);
    EXPECT_EQ(replay::NewestRecording(folder), older);
    EXPECT_EQ(Text(older), Older);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TakeOverTest, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "Killed" : "FullDisk");
});

// ---- the recording --continue takes

struct Newest {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files; // name in the folder, text
    const char* picked;                                     // "" for none
};

void PrintTo(const Newest& newest, std::ostream* out) {
    *out << newest.name;
}

class NewestPlayableTest : public ::testing::TestWithParam<Newest> {};

TEST_P(NewestPlayableTest, PassesOverRecordingsTheGameCannotPlay) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    for (const auto& [name, text] : GetParam().files) {
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) {
            ASSERT_EQ(::mkdir((folder + "/" + name.substr(0, slash)).c_str(), 0700), 0);
        }
        Write(folder + "/" + name, text);
    }
    const std::string picked = GetParam().picked;
    EXPECT_EQ(replay::NewestPlayableRecording(folder), picked.empty() ? "" : folder + "/" + picked);
}

const std::string Whole = "seed 1\nclick ColorButton54\n";

INSTANTIATE_TEST_SUITE_P(
    Folders, NewestPlayableTest,
    ::testing::Values(
        Newest{"NewestWhole",
               {{"2026-01-01_00-00-00.script", Whole}, {"2026-01-02_00-00-00.script", Whole}},
               "2026-01-02_00-00-00.script"},
        // A replay plays the lines before a last line cut short: the newest game.
        Newest{
            "NewestEndsInHalfALine",
            {{"2026-01-01_00-00-00.script", Whole}, {"2026-01-02_00-00-00.script", Whole + "clic"}},
            "2026-01-02_00-00-00.script"},
        Newest{"NewestHasALineCutInside",
               {{"2026-01-01_00-00-00.script", Whole},
                {"2026-01-02_00-00-00.script", Whole + "clic\nclick ColorButton53\n"}},
               "2026-01-01_00-00-00.script"},
        Newest{"NewestFolderHasALineTheGameCannotRead",
               {{"2026-01-01_00-00-00.script", Whole},
                {"2026-01-02_00-00-00/recording.script", Whole + "fly away\n"}},
               "2026-01-01_00-00-00.script"},
        Newest{"NewestFolderWithoutItsScript",
               {{"2026-01-01_00-00-00.script", Whole}, {"2026-01-02_00-00-00/notes.txt", Whole}},
               "2026-01-01_00-00-00.script"},
        Newest{"UnfinishedTakeOverIsNoRecording",
               {{"2026-01-01_00-00-00.script", Whole},
                {".unfinished-2026-01-02_00-00-00.script", Whole}},
               "2026-01-01_00-00-00.script"},
        Newest{"NonePlayable", {{"2026-01-02_00-00-00.script", "fly away\n"}}, ""},
        Newest{"None", {{"notes.txt", Whole}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace rollopack::ui::test
