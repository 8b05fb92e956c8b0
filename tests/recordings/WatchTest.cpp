// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recording in the game: its steps and speeds, the recording held
// until a take-over, the ticks on disk at each tick, the game's options.
#include "replay/GameRecorder.h"
#include "replay/RecordingFiles.h"
#include "replay/RecordingFolder.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"
#include "tests/recordings/MemoryStore.h"
#include "ui/desktop/ProgramIdentity.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rollopack::ui::test {

namespace {

using replay::Command;
using replay::GameRecorder;
using replay::ScriptLine;

// A store that also keeps the last pending tail, as a file shows it after the script.
struct TailStore : MemoryStore {
    std::string tail;
    // Replaces the earlier tail and does not add to it, so the last call alone decides what
    // follows the chunks.
    bool Pending(const std::string& t) override {
        tail = t;
        return true;
    }
    std::string OnDisk() const {
        std::string all;
        for (const std::string& chunk : chunks)
            all += chunk;
        return all + tail;
    }
    // The tail goes before the new bytes come in: the recorder appends the final form of those
    // ticks, and keeping the tail would show them twice.
    bool Append(const std::string& bytes) override {
        tail.clear();
        return MemoryStore::Append(bytes);
    }
};

// Recordings made before the header named the installed game's command.
TEST(ScriptTextTest, ARecordingWithTheOldHeaderStillReads) {
    replay::ScriptText text("# A game of Rollopack; play it again with: rollopack-script FILE\n"
                            "seed 1\nclick ColorButton54\n");
    // Check and Seed do not move the reading position: the first Next after them still gets the
    // seed line and the second the click.
    EXPECT_NO_THROW(text.Check());
    EXPECT_EQ(text.Seed(), 1u);
    std::string line;
    int number = 0;
    ASSERT_TRUE(text.Next(line, number));
    ASSERT_TRUE(text.Next(line, number));
    EXPECT_EQ(line, "click ColorButton54");
    // The header comment counts as a line, though Next does not hand it out: header 1, seed 2,
    // click 3.
    EXPECT_EQ(number, 3);
}

struct Refused {
    const char* name;
    const char* script;
    const char* why;
};

class RefusedScriptTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedScriptTest, NamesItsLine) {
    try {
        // Built and checked inside the try, so a refusal is caught whichever of the two steps
        // raises it.
        replay::ScriptText(GetParam().script).Check();
        FAIL() << "read";
    } catch (const replay::Unreadable& e) {
        // The whole message is compared: the line's number, the reason, then the line itself.
        EXPECT_EQ(std::string(e.what()), GetParam().why);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedScriptTest,
    ::testing::Values(Refused{"UnknownCommand", "seed 1\nfly away\n",
                              "line 2: unknown command: fly away"},
                      Refused{"SeedAfterACommand", "click A\nseed 1\n",
                              "line 2: seed comes only as the first command: seed 1"},
                      Refused{"CopyOutsideTheRecording", "file save/rlp.sav ../x\n",
                              "line 1: a copy is named inside the recording's folder, not ../x: "
                              "file save/rlp.sav ../x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaySpeedTest, RealTimeIsTheClocksIntervalAndFastestTakesNoTime) {
    const auto& speeds = replay::ReplaySpeeds();
    // The last argument is the clock's interval in milliseconds. Real time keeps the 1000, speed 1
    // halves it to 500, and the fastest speed gives 0 for ticks, actions and boxes alike.
    EXPECT_EQ(replay::StepMs(speeds[replay::RealTimeSpeed()], replay::StepKind::Tick, 1000), 1000);
    EXPECT_EQ(replay::StepMs(speeds[1], replay::StepKind::Tick, 1000), 500);
    for (replay::StepKind kind :
         {replay::StepKind::Tick, replay::StepKind::Action, replay::StepKind::Box})
        EXPECT_EQ(replay::StepMs(speeds[replay::FastestSpeed()], kind, 1000), 0);
}

TEST(HeldRecordingTest, HandsOverWhatItHeldInOrderAndThenEverything) {
    auto held = std::make_shared<replay::HeldRecording>();
    // The recorder keeps writing to the held recording throughout; after Release its lines reach
    // the store through it, and the recorder is never told of the change.
    GameRecorder recorder(held, 7);
    recorder.BeginAction();
    recorder.EndAction(replay::ClickLine("ColorButton54"));
    recorder.TickBegins();
    recorder.TickEnds();
    auto store = std::make_shared<TailStore>();
    ASSERT_TRUE(held->Release(store));
    // One tick fell before the hand-over and one falls after it. They still count as one run, so
    // the store ends with "tick 2" and not with two lines of "tick 1".
    recorder.TickBegins();
    recorder.TickEnds();
    EXPECT_EQ(store->OnDisk(),
              replay::RecordingHeader() + "\nseed 7\nclick ColorButton54\ntick 2\n");
}

TEST(HeldRecordingTest, WithNowhereToGoTheRecordingEnds) {
    auto held = std::make_shared<replay::HeldRecording>();
    EXPECT_FALSE(held->Release(nullptr));
    // After a release to nowhere a later line is refused too, so a writer learns that nothing is
    // kept.
    EXPECT_FALSE(held->Append("tick 1\n"));
}

// What a kill leaves: every tick since the last action, and a tick's answer.
TEST(DurableTicksTest, TheTicksSinceTheLastActionAreOnDiskAtEachTick) {
    auto store = std::make_shared<TailStore>();
    GameRecorder recorder(store, 1);
    recorder.BeginAction();
    recorder.EndAction(replay::ClickLine("ColorButton54"));
    // Consecutive ticks share one line whose number grows: the tail is "tick 1", then "tick 2",
    // then "tick 3", each in place of the one before.
    for (int i = 0; i < 3; ++i) {
        recorder.TickBegins();
        recorder.TickEnds();
    }
    EXPECT_EQ(store->OnDisk(),
              replay::RecordingHeader() + "\nseed 1\nclick ColorButton54\ntick 3\n");
    // This tick opens a box, so it cannot join the run of three. The answer is written ahead of
    // the tick that asked for it, and that tick starts a new run: "tick 3", "answer no", "tick 1".
    recorder.TickBegins();
    recorder.BoxOpens();
    recorder.BoxCloses();
    recorder.Answered(false);
    recorder.TickEnds();
    EXPECT_EQ(store->OnDisk(), replay::RecordingHeader() +
                                   "\nseed 1\nclick ColorButton54\ntick 3\nanswer no\ntick 1\n");
}

// A kill with a box of the player's open: the ticks behind it are on disk as
// plain ticks (the action whose box it is has not ended and is not); once the
// action ends, its own lines take their place.
TEST(DurableTicksTest, TheTicksBehindAnOpenBoxAreOnDiskAtEachTick) {
    auto store = std::make_shared<TailStore>();
    GameRecorder recorder(store, 1);
    recorder.TickBegins();
    recorder.TickEnds();
    // The action begins and opens its box but does not end until the click below, so the ticks in
    // between run while the box is open.
    recorder.BeginAction();
    recorder.BoxOpens();
    const std::string before = replay::RecordingHeader() + "\nseed 1\n";
    // The tick before the box stays a run of its own, "tick 1"; the two behind the box make a
    // second one, "tick 2".
    for (int i = 0; i < 2; ++i) {
        recorder.TickBegins();
        recorder.TickEnds();
    }
    EXPECT_EQ(store->OnDisk(), before + "tick 1\ntick 2\n");
    // A tick behind the box asks its own question.
    recorder.TickBegins();
    // This box belongs to the tick, inside the action's own box, which is still open. Its
    // BoxCloses pairs with this BoxOpens, and the player's box is closed further down.
    recorder.BoxOpens();
    recorder.BoxCloses();
    recorder.Answered(true);
    recorder.TickEnds();
    EXPECT_EQ(store->OnDisk(), before + "tick 1\ntick 2\nanswer yes\ntick 1\n");
    recorder.TickBegins();
    recorder.TickEnds();
    // The tick after the answered one joins its run, so "tick 1" after the answer becomes "tick
    // 2".
    EXPECT_EQ(store->OnDisk(), before + "tick 1\ntick 2\nanswer yes\ntick 2\n");
    recorder.BoxCloses();
    recorder.EndAction(replay::ClickLine("SpeedButton13"));
    // The ticks behind the box, 2 before the answer and 2 from it on, fold into "boxtick 4", with
    // the answer ahead of them and the click last. The "tick 1" from before the action stays as it
    // was.
    EXPECT_EQ(store->OnDisk(), before + "tick 1\nanswer yes\nboxtick 4\nclick SpeedButton13\n");
}

// A file that cannot be opened reads as empty, which then fails the comparison in the test.
QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DurableTicksTest, TheFileHoldsItsPendingTailAndLosesItToTheNextAppend) {
    QTemporaryDir dir;
    // The zeroed month is January, but a zeroed day is no day of a month, so the day is set; the
    // year counts from 1900.
    std::tm start{};
    start.tm_year = 2026 - 1900;
    start.tm_mday = 2;
    auto file = replay::RecordingFile::Start(QFile::encodeName(dir.path()).toStdString(), start);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Append("seed 1\n"));
    ASSERT_TRUE(file->Pending("tick 9\n"));
    ASSERT_TRUE(file->Pending("tick 10\n"));
    // Read while the recording is still open, so the bytes must have reached the file by now and
    // not wait for it to be closed.
    EXPECT_EQ(FileText(QFile::decodeName(file->ScriptPath().c_str())), "seed 1\ntick 10\n");
    // The append starts where the tail began: "tick 10" from the tail is overwritten, not followed
    // by a second one.
    ASSERT_TRUE(file->Append("tick 10\nclick A\n"));
    ASSERT_TRUE(file->Pending("tick 1\nanswer yes\n"));
    // Shorter than the tail it replaces, so the file must also be cut: without that, the rest of
    // "tick 1" and "answer yes" would stay behind the "x".
    ASSERT_TRUE(file->Pending("x\n"));
    EXPECT_EQ(FileText(QFile::decodeName(file->ScriptPath().c_str())),
              "seed 1\ntick 10\nclick A\nx\n");
    ASSERT_TRUE(file->Append("y\n"));
    EXPECT_EQ(FileText(QFile::decodeName(file->ScriptPath().c_str())),
              "seed 1\ntick 10\nclick A\ny\n");
}

TEST(NewestRecordingTest, IsTheLatestStartTimeFileOrFolder) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    EXPECT_TRUE(replay::NewestRecording(folder).empty());
    // Two names share a start time, and the one with "-2" counts as later. Comparing plain names
    // would choose wrongly: '-' sorts before '.', which would put the .script last of the two, and
    // notes.txt would come after both.
    for (const char* name : {"2026-01-02_00-00-00.script", "2026-01-02_00-00-00-2",
                             "2025-12-31_23-59-59.script", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // The name ending in "-2" becomes a folder and the others become empty files; for the
        // folder the QFile above is never opened.
        if (QString::fromLatin1(name).endsWith(QLatin1String("-2")))
            QDir(dir.path()).mkdir(QString::fromLatin1(name));
        else
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(replay::NewestRecording(folder), folder + "/2026-01-02_00-00-00-2");
}

// A stranger's recording: what lies where the script or a copy should be.
struct Hostile {
    const char* name;
    std::function<void(const std::string& dir)> make; // makes dir/rec/recording.script
    const char* copy;                                 // the copy read, or "" for the script
    const char* why;                                  // the refusal ends with this
};

// The stream is a temporary, so the file is flushed and closed before the function returns and can
// be read at once.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

class HostileRecordingTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileRecordingTest, IsRefusedInOneLine) {
    QTemporaryDir temp;
    const std::string dir = temp.path().toStdString();
    ASSERT_EQ(::mkdir((dir + "/rec").c_str(), 0700), 0);
    // A script that would read well, and at 7 bytes within the limit of 10 below: a link to it can
    // be refused for being a link, not for its content or size.
    Write(dir + "/outside", "seed 1\n");
    GetParam().make(dir);
    try {
        // The script is opened here, so the rows about the script must throw from this line.
        replay::RecordingReader source(dir + "/rec");
        // Getting this far is right for the rows that name a copy; a row with an empty copy
        // expected the script itself to be refused.
        ASSERT_STRNE(GetParam().copy, "") << "the script was read";
        source.ReadCopy(GetParam().copy, 10);
        FAIL() << "the copy was read";
    } catch (const replay::Unreadable& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find('\n'), std::string::npos);
        // The end of the message is compared, which leaves the words before the reason open.
        EXPECT_TRUE(what.ends_with(GetParam().why)) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, HostileRecordingTest,
    ::testing::Values(
        Hostile{"ScriptIsALinkOut",
                [](const std::string& d) {
                    // A failed ASSERT returns from this lambda alone; the test then goes on to its
                    // reading, already marked as failed.
                    ASSERT_EQ(
                        ::symlink((d + "/outside").c_str(), (d + "/rec/recording.script").c_str()),
                        0);
                },
                "", "it is a link"},
        Hostile{"ScriptIsAFolder",
                [](const std::string& d) {
                    ASSERT_EQ(::mkdir((d + "/rec/recording.script").c_str(), 0700), 0);
                },
                "", "it is a folder"},
        Hostile{"ScriptIsAFifo",
                [](const std::string& d) {
                    // Opening a FIFO to read normally waits for a writer, and none comes here, so
                    // a reader that did so would hang the test instead of failing it.
                    ASSERT_EQ(::mkfifo((d + "/rec/recording.script").c_str(), 0600), 0);
                },
                "", "it is no plain file"},
        Hostile{"CopyTooBig",
                [](const std::string& d) {
                    Write(d + "/rec/recording.script", "seed 1\n");
                    // Eleven bytes against the limit of 10 the test passes: one too many.
                    Write(d + "/rec/load-1.sav", std::string(11, 'x'));
                },
                "load-1.sav", "more than 10 bytes"},
        Hostile{"CopyIsALinkOut",
                [](const std::string& d) {
                    // The script is a plain file, so the reader is built without complaint and the
                    // refusal has to come from ReadCopy.
                    Write(d + "/rec/recording.script", "seed 1\n");
                    ASSERT_EQ(::symlink((d + "/outside").c_str(), (d + "/rec/load-1.sav").c_str()),
                              0);
                },
                "load-1.sav", "it is a link"},
        Hostile{"CopyOutsideItsFolder",
                [](const std::string& d) { Write(d + "/rec/recording.script", "seed 1\n"); },
                "../outside", "not ../outside"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> recording; // nullopt: no replay asked
    bool continueGame;
    // Independent of the recording above: a bad speed after "--replay a" gives an error and still
    // a request for "a".
    bool error;
    // Counts the program's name too, so 1 means that no argument is left.
    int argsLeft;
};

class ReplayOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ReplayOptionsTest, AreTakenBeforeQt) {
    std::vector<std::string> args = {"rollopack"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must be neither resized nor changed until
    // the call is over.
    for (std::string& a : args)
        argv.push_back(a.data());
    // The closing null that main's argv has as well; argc is taken from args and does not count
    // it.
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::string error;
    // Takes its own options out and lowers argc, leaving the rest for Qt: "--replay a.script
    // -platform xcb" goes in as 5 with the program's name and comes out as 3.
    const auto request = TakeReplayOptions(argc, argv.data(), error);
    EXPECT_EQ(!error.empty(), GetParam().error) << error;
    EXPECT_EQ(argc, GetParam().argsLeft);
    EXPECT_EQ(request.has_value(), GetParam().recording.has_value());
    // The fields are compared when both sides have a recording; a mismatch in that has already
    // failed above, and reading an empty optional would be undefined.
    if (request && GetParam().recording) {
        EXPECT_EQ(request->recording, *GetParam().recording);
        EXPECT_EQ(request->continueGame, GetParam().continueGame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReplayOptionsTest,
    ::testing::Values(
        OptionCase{"None", {"-platform", "xcb"}, std::nullopt, false, false, 3},
        OptionCase{
            "Replay", {"--replay", "a.script", "-platform", "xcb"}, "a.script", false, false, 3},
        OptionCase{"ContinueFastest", {"--continue", "--speed", "fastest"}, "", true, false, 1},
        OptionCase{"UnknownSpeed", {"--replay", "a", "--speed", "3"}, "a", false, true, 1},
        OptionCase{"ReplayWithoutRecording", {"--replay"}, std::nullopt, false, true, 1},
        OptionCase{"ReplayAndContinue", {"--replay", "a", "--continue"}, "a", true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace rollopack::ui::test
