// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveFile.h"
#include "game/PlayerActions.h"
#include "replay/GameRecorder.h"
#include "replay/ScriptLine.h"
#include "tests/recordings/MemoryStore.h"
#include "ui/replay/Recordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::ui::test {

namespace {

using replay::GameRecorder;
using replay::ParseScriptLine;

// Spelled out here, so that a change to the recorder's first line fails these tests.
const std::string Header = "# A game of Rollopack; play it again with: rollopack --replay FILE\n";

// Where one append ends and the next begins is not part of what the tests compare, only the text
// as a whole.
std::string Joined(const std::vector<std::string>& chunks) {
    std::string all;
    for (const std::string& chunk : chunks)
        all += chunk;
    return all;
}

struct RecorderTest : ::testing::Test {
    // Shared with the recorder, so a test can read what was written while the recorder is still in
    // use. It must be declared before the recorder, as members are initialised in that order.
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    GameRecorder recorder{store, 42};

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            recorder.TickBegins();
            recorder.TickEnds();
        }
    }
    // The line is handed over only at the end, because whatever happens inside the action has to
    // be written before it.
    void Action(const std::string& line) {
        recorder.BeginAction();
        recorder.EndAction(ParseScriptLine(line));
    }
};

TEST_F(RecorderTest, SeedFirstThenTicksCountedBetweenActions) {
    Ticks(3);
    Action("click ColorButton4");
    Action("key ctrl+F9");
    Ticks(2);
    // The last two ticks have no action after them, so it takes Finish to write their count.
    recorder.Finish();
    EXPECT_EQ(Joined(store->chunks),
              Header + "seed 42\ntick 3\nclick ColorButton4\nkey ctrl+F9\ntick 2\n");
}

TEST_F(RecorderTest, TicksOnlyCountUntilTheNextAction) {
    // The header and the seed are written as soon as the recorder is made; they are cleared away
    // so that any later append would show.
    store->chunks.clear();
    Ticks(500);
    EXPECT_TRUE(store->chunks.empty());
}

// Played back, an answer must already be queued when the tick that asks for it fires. So the count
// is cut at the four finished ticks, the answer follows, and the asking tick starts a new count:
// with the one after it, "tick 2".
TEST_F(RecorderTest, QuestionOfATickIsAnsweredBeforeTheTickThatAsks) {
    Ticks(4);
    recorder.TickBegins();
    recorder.BoxOpens();
    recorder.BoxCloses();
    // The answer arrives after the box has closed but while its tick is still running, and this is
    // what places it before that tick.
    recorder.Answered(false);
    recorder.TickEnds();
    Ticks(1);
    Action("click ColorButton53");
    EXPECT_EQ(Joined(store->chunks),
              Header + "seed 42\ntick 4\nanswer no\ntick 2\nclick ColorButton53\n");
}

TEST_F(RecorderTest, AnswersTextAndTicksInsideBoxesComeBeforeTheirAction) {
    recorder.BeginAction();
    // Goes into the script ahead of the action's own line, as do the answers and box ticks
    // gathered below.
    recorder.Before(ParseScriptLine("type ComboBox1 F500 - $15"));
    // First box: two ticks while it is open, one of them asking its own question.
    recorder.BoxOpens();
    recorder.TickBegins();
    recorder.TickEnds();
    recorder.TickBegins();
    // This box belongs to a tick, so it gets no boxtick line of its own; only its answer is kept.
    // It closes before the outer box, hence "answer yes" before "answer no".
    recorder.BoxOpens();
    recorder.BoxCloses();
    recorder.Answered(true);
    recorder.TickEnds();
    recorder.BoxCloses();
    recorder.Answered(false);
    // Second box: none; third: one.
    recorder.BoxOpens();
    // An empty box followed by one with ticks needs its "boxtick 0": counts are taken in the order
    // boxes open, and without it the second box would take the third one's tick.
    recorder.BoxCloses();
    recorder.BoxOpens();
    recorder.TickBegins();
    recorder.TickEnds();
    recorder.BoxCloses();
    // A last box without ticks needs no count.
    recorder.BoxOpens();
    recorder.BoxCloses();
    recorder.EndAction(ParseScriptLine("click ColorButton20"));
    EXPECT_EQ(Joined(store->chunks), Header + "seed 42\n"
                                              "type ComboBox1 F500 - $15\n"
                                              "answer yes\n"
                                              "answer no\n"
                                              "boxtick 2\n"
                                              "boxtick 0\n"
                                              "boxtick 1\n"
                                              "click ColorButton20\n");
}

TEST_F(RecorderTest, KeptFileIsNamedAndPutBackBeforeItsAction) {
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("rlp.sav")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("save");
    source.close();
    recorder.BeginAction();
    // The copy's name is made of the given stem, a number and the suffix: "load", 1 and ".sav"
    // give load-1.sav. The script line pairs it with the path in the game's folder.
    recorder.KeepFile(
        {"save/rlp.sav", source.fileName().toStdString(), "load", ".sav", SaveFileBytes});
    recorder.EndAction(ParseScriptLine("click ColorButton51"));
    EXPECT_EQ(Joined(store->chunks),
              Header + "seed 42\nfile save/rlp.sav load-1.sav\nclick ColorButton51\n");
    // A copy that was never kept would come out of the map as an empty vector and fail the
    // comparison.
    EXPECT_EQ(store->copies["load-1.sav"], std::vector<uint8_t>({'s', 'a', 'v', 'e'}));
}

TEST_F(RecorderTest, FailingStoreEndsTheRecordingQuietly) {
    // Set after the recorder was made, so the header and seed are already stored and the click's
    // append is the first to fail.
    store->failAfter = 0;
    Action("click ColorButton4");
    EXPECT_FALSE(recorder.Recording());
    // Once the recording has ended, further actions, ticks and Finish must do no harm, since the
    // game goes on calling them.
    Action("click ColorButton53");
    Ticks(5);
    recorder.Finish();
    EXPECT_EQ(Joined(store->chunks), Header + "seed 42\n");
}

// ---- the recordings folder

QString Stamp(int second) {
    // Seconds are padded to two digits, as in 01, so that sorting the names also sorts them by
    // time.
    return QStringLiteral("2026-03-04_10-20-%1").arg(second, 2, 10, QLatin1Char('0'));
}

// The same moment as Stamp for the same second; the two must be changed together.
QDateTime At(int second) {
    return QDateTime(QDate(2026, 3, 4), QTime(10, 20, second));
}

TEST(RecordingFolderTest, FolderFollowsXdgStateHomeOrHome) {
    EXPECT_EQ(RecordingsFolder(QStringLiteral("/s"), QStringLiteral("/h")),
              QStringLiteral("/s/rollopack/recordings"));
    EXPECT_EQ(RecordingsFolder(QString(), QStringLiteral("/h")),
              QStringLiteral("/h/.local/state/rollopack/recordings"));
    // A relative state folder is passed over as if it were not set.
    EXPECT_EQ(RecordingsFolder(QStringLiteral("rel"), QStringLiteral("/h")),
              QStringLiteral("/h/.local/state/rollopack/recordings"));
    // With no absolute path to build on, the result is empty. QString's comparison does not tell a
    // null string from an empty one.
    EXPECT_EQ(RecordingsFolder(QString(), QStringLiteral("rel")), QString());
}

TEST(RecordingFolderTest, OneFileARunNamedByStartTimeBecomingAFolderWithItsCopies) {
    QTemporaryDir dir;
    // The state folder does not exist yet, so Start has to make the whole path.
    const QString folder = dir.filePath(QStringLiteral("state/recordings"));
    auto first = RecordingFile::Start(folder, At(1));
    // The same start time on purpose: the second run must get a name of its own, ending in -2, and
    // not write into the first one's file.
    auto second = RecordingFile::Start(folder, At(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ScriptPath(), folder + QLatin1Char('/') + Stamp(1) + ".script");
    EXPECT_EQ(second->ScriptPath(), folder + QLatin1Char('/') + Stamp(1) + "-2.script");
    EXPECT_TRUE(first->Append("seed 1\n"));

    QFile source(dir.filePath(QStringLiteral("rlp.sav")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("data");
    source.close();
    // The first copy turns the single script file into a folder of the same stamp, holding the
    // script and the copy.
    ASSERT_TRUE(first->Keep({'d', 'a', 't', 'a'}, "load-1.sav"));
    EXPECT_TRUE(first->Append("click ColorButton51\n"));
    const QString recording = folder + QLatin1Char('/') + Stamp(1);
    EXPECT_EQ(first->ScriptPath(), recording + QStringLiteral("/recording.script"));
    // The path is asked for anew because Keep has moved the script. Text from before and after the
    // move must be in it, in order.
    QFile script(first->ScriptPath());
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), QByteArray("seed 1\nclick ColorButton51\n"));
    QFile copy(recording + QStringLiteral("/load-1.sav"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("data"));
}

TEST(RecordingFolderTest, KeepsTheLastTenAndLeavesOtherFilesAlone) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Twelve earlier runs, one of them a folder; and a file of the player's own.
    for (int s = 10; s < 22; ++s) {
        if (s == 11) {
            folder.mkpath(Stamp(s));
            // Opening for writing creates the file, and the temporary QFile closes it at the end
            // of the statement.
            QFile(folder.filePath(Stamp(s) + "/recording.script")).open(QIODevice::WriteOnly);
        } else {
            QFile(folder.filePath(Stamp(s) + ".script")).open(QIODevice::WriteOnly);
        }
    }
    QFile(folder.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    // Start does the pruning itself. The twelve old runs and this one make thirteen, so the three
    // oldest go: 10, 11 and 12, with 11 being the folder.
    auto run = RecordingFile::Start(dir.path(), At(30));
    ASSERT_TRUE(run);
    // Folders are listed too, so that a recording folder left behind would show.
    QStringList left = folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QStringList wanted;
    // Nine old runs, 13 to 21, and the new one make the ten that stay.
    for (int s = 13; s < 22; ++s)
        wanted << Stamp(s) + ".script";
    wanted << Stamp(30) + ".script" << QStringLiteral("notes.txt");
    wanted.sort();
    EXPECT_EQ(left, wanted);
}

// Only names of the recordings' own shape count: the oldest of them goes, and
// the near misses stay, however old their time.
TEST(RecordingFolderTest, PrunesOnlyNamesOfTheRecordingsShape) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Each name breaks the shape in one place, such as a letter among the digits, a number of
    // seven digits or a dash with nothing after it. Their times lie before Stamp(1), so any of
    // them taken for a recording would be among the first to go.
    const QStringList misses = {QStringLiteral("2026-03-04_10-20-0x.script"),
                                QStringLiteral("2026-03-04 10-20-00.script"),
                                QStringLiteral("2026-03-04_10-20-00-1234567.script"),
                                QStringLiteral("2026-03-04_10-20-00-.script"),
                                QStringLiteral("2026-03-04_10-20-00.txt"),
                                QStringLiteral("x2026-03-04_10-20-00.script"),
                                QStringLiteral("2026-03-04_10-20-00_2.script"),
                                QStringLiteral("2026-03-04_10-20-00-+1.script")};
    for (const QString& name : misses)
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    // Two in the same second: the one numbered 999999 is the later.
    QFile(folder.filePath(Stamp(1) + ".script")).open(QIODevice::WriteOnly);
    // Six digits still fit the shape. Within one second the numbered name ranks after the plain
    // one, so with one recording to keep the plain one goes.
    QFile(folder.filePath(Stamp(1) + "-999999.script")).open(QIODevice::WriteOnly);
    PruneRecordings(dir.path(), 1);
    QStringList left = folder.entryList(QDir::Files);
    left.sort();
    QStringList wanted = misses;
    wanted << Stamp(1) + "-999999.script";
    wanted.sort();
    EXPECT_EQ(left, wanted);
}

TEST(RecordingFolderTest, FolderThatCannotBeMadeRecordsNothing) {
    QTemporaryDir dir;
    // A file where the folder should be: the same refusal as a full or read-only disk.
    QFile(dir.filePath(QStringLiteral("state"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(RecordingFile::Start(dir.filePath(QStringLiteral("state/recordings")), At(1)),
              nullptr);
    // The empty path that RecordingsFolder gives when it finds no usable folder ends the same way,
    // in no recording.
    EXPECT_EQ(RecordingFile::Start(QString(), At(1)), nullptr);
}

TEST(RecordingFolderTest, ReadOnlyFolderRecordsNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    QTemporaryDir dir;
    // Mode 0500 lets the owner list and enter the folder but create nothing in it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    // Here the subfolder cannot be made; in the next check the folder exists but the script file
    // cannot be. Both are EXPECT, not ASSERT, so that a failure still reaches the line that
    // restores the mode.
    EXPECT_EQ(RecordingFile::Start(dir.filePath(QStringLiteral("recordings")), At(1)), nullptr);
    EXPECT_EQ(RecordingFile::Start(dir.path(), At(1)), nullptr);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

} // namespace

} // namespace rollopack::ui::test
