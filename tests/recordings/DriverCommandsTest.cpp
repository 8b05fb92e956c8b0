// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HistoryFile.h"
#include "core/SaveFile.h"
#include "replay/RecordingFiles.h"
#include "tests/support/WindowFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace rollopack::ui::test {

namespace {

// Runs the script driver as a process of its own against a temporary game folder and judges it by
// exit status, both output streams and the files it leaves. Script writes the recording, RunDriver
// starts the driver on it, and Play joins the two. Two tables hold refusals, one for single lines
// and one for the script file itself, where status 2 and one line on standard error are expected.
// The other tests cover shots, live input, copied files and seeds, where a run that plays through
// ends with 0.
struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Plays the script (a file or a recording's folder) against a game folder;
// status -1 when it did not end within seconds.
DriverRun RunDriver(const GameFolder& game, const QString& script, const QStringList& extra = {},
                    int seconds = 120) {
    QProcess driver;
    // The extra options go between the game folder and the script, which stays the last argument.
    driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                 QStringList{QStringLiteral("--appdir"), game.Path()} + extra +
                     QStringList{script});
    if (!driver.waitForFinished(seconds * 1000)) {
        // The second wait lets the killed process end before its QProcess is destroyed. The empty
        // result keeps status -1, which no test expects, so a hang shows up as a failed status
        // check.
        driver.kill();
        driver.waitForFinished();
        return {};
    }
    return {driver.exitCode(), driver.readAllStandardOutput().toStdString(),
            driver.readAllStandardError().toStdString()};
}

// Writes a script as a recording's folder holds it; its path.
QString Script(const QString& scriptFolder, const std::string& script) {
    // This is the name the driver looks for when it is handed a folder. The file closes on return,
    // so its bytes are on disk before a driver starts.
    QFile file(scriptFolder + QStringLiteral("/recording.script"));
    file.open(QIODevice::WriteOnly);
    file.write(script.c_str());
    return file.fileName();
}

// Plays a script from a folder of its own against a game folder.
DriverRun Play(const GameFolder& game, const QString& scriptFolder, const std::string& script,
               const QStringList& extra = {}) {
    return RunDriver(game, Script(scriptFolder, script), extra);
}

// ASSERT needs a void function and leaves only this helper; the calling test goes on after a
// failure.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The one line a refusal prints.
int Lines(const std::string& text) {
    int lines = 0;
    // Counts line ends, not pieces of text: "a\nb" is 1, and a last line without its newline adds
    // nothing.
    for (const std::string::value_type ch : text)
        lines += ch == '\n' ? 1 : 0;
    return lines;
}

// Keeps only the lines with the driver's own prefix, since Qt may print notes of its own to the
// same stream and would upset the line counts.
std::string WithoutQtNotes(const std::string& err) {
    std::string kept;
    std::size_t start = 0;
    while (start < err.size()) {
        // Without a further newline, find gives npos, which min cuts to the text's length. So a
        // last line with no newline is still kept, and the start then moves past the end and stops
        // the loop.
        const std::size_t end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        if (line.rfind("rollopack-script:", 0) == 0)
            kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

QByteArray ReadAllOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The reason need only occur somewhere in standard error.
struct Refusal {
    const char* name;
    const char* script;
    const char* reason;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Refusal; failures
// then show the row's name instead of raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class DriverRefusalTest : public ::testing::TestWithParam<Refusal> {};

// A replay reads only copies inside its own folder and writes only the game's files.
TEST_P(DriverRefusalTest, RefusesTheLine) {
    // Every row gets the full set of baits in fresh folders, though its script uses one of them at
    // most. A row can therefore name any bait without setup of its own.
    GameFolder game;
    QTemporaryDir recording;
    WriteFile(recording.filePath(QStringLiteral("copy.sav")), "copy");
    QFile::link(QStringLiteral("/etc/hostname"), recording.filePath(QStringLiteral("link.sav")));
    QFile::link(QStringLiteral("/dev/zero"), recording.filePath(QStringLiteral("zero.sav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(recording.filePath(QStringLiteral("fifo.sav"))), 0600), 0);
    QDir(recording.path()).mkdir(QStringLiteral("folder.sav"));
    // One byte over the limit, 6645 for a save, so an off-by-one in the size check would let the
    // copy through.
    WriteFile(recording.filePath(QStringLiteral("big.sav")),
              QByteArray(static_cast<qsizetype>(SaveFileBytes + 1), 'x'));
    WriteFile(recording.filePath(QStringLiteral("big.his")),
              QByteArray(static_cast<qsizetype>(MaxHistoryBytes + 1), 'x'));
    // The game folder's parent is where "../escaped.png" would land if the driver followed it.
    const QString outside = QFileInfo(game.Path()).absolutePath();
    // Reading the device would never end and opening the FIFO would wait for a writer. The short
    // limit turns either into status -1 instead of a stuck test run.
    const DriverRun run = RunDriver(game, Script(recording.path(), GetParam().script), {}, 20);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_EQ(Lines(WithoutQtNotes(run.err)), 1) << run.err;
    EXPECT_FALSE(QFile::exists(game.File(QStringLiteral("save/rlp.sav"))));
    EXPECT_FALSE(QFile::exists(outside + QStringLiteral("/escaped.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/rollopack-escaped.png")));
}

// Reasons are kept as short as still tells one refusal from another. A path that leaves the folder
// is refused by its name, while links, FIFOs, folders and oversized files have good names and are
// refused when the copy is read. Levels share the limit of saves; a history has its own.
const Refusal Refusals[] = {
    {"SeedAfterAnotherCommand", "page\nseed 5\n", "seed comes only as the first command"},
    {"SeedWithoutNumber", "seed x\n", "expected a seed"},
    {"CopyInParentFolder", "file save/rlp.sav ../copy.sav\n", "inside the recording's folder"},
    {"CopyByAbsolutePath", "file save/rlp.sav /etc/hostname\n", "inside the recording's folder"},
    {"CopyLinkedOutside", "file save/rlp.sav link.sav\n", "cannot read the copy"},
    {"CopyMissing", "file save/rlp.sav none.sav\n", "cannot read the copy"},
    {"GameFileNotAllowed", "file item/item.ini copy.sav\n", "no game file item/item.ini"},
    {"GameFileOutsideGame", "file ../rlp.sav copy.sav\n", "no game file"},
    {"BoxTicksNegative", "boxtick -1\n", "expected a number of ticks"},
    {"CopyInSubfolder", "file save/rlp.sav folder.sav/x\n", "inside the recording's folder"},
    {"CopyIsFifo", "file save/rlp.sav fifo.sav\n", "cannot read the copy fifo.sav: it is no plain"},
    {"CopyIsFolder", "file save/rlp.sav folder.sav\n", "cannot read the copy folder.sav"},
    {"CopyIsLinkToDevice", "file save/rlp.sav zero.sav\n", "cannot read the copy zero.sav"},
    {"CopyLargerThanASave", "file save/rlp.sav big.sav\n", "more than 6644 bytes"},
    {"CopyLargerThanALevel", "file save/scen3.rlp big.sav\n", "more than 6644 bytes"},
    {"HistoryCopyLargerThanAHistory", "file save/rlp.his big.his\n",
     "cannot read the copy big.his: more than"},
    {"ShotInParentFolder", "shot ../escaped.png\n", "a shot is a plain file name"},
    {"ShotByAbsolutePath", "shot /tmp/rollopack-escaped.png\n", "a shot is a plain file name"},
    {"ShotNotAPicture", "shot save/rlp.sav\n", "a shot is a plain file name"},
    {"ShotChartInParentFolder", "shot-chart ../escaped.png\n", "a shot is a plain file name"},
    {"ShotChartByAbsolutePath", "shot-chart /tmp/rollopack-escaped.png\n",
     "a shot is a plain file name"},
};

INSTANTIATE_TEST_SUITE_P(Lines, DriverRefusalTest, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The script itself: read from the recording only, a plain file of a bounded size.
struct ScriptRefusal {
    // As above, a test name of letters and digits, unique within the table.
    const char* name;
    // Makes the script in folder; the path to hand the driver.
    std::function<QString(const QString& folder)> make;
    const char* reason;
};

void PrintTo(const ScriptRefusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class DriverScriptRefusalTest : public ::testing::TestWithParam<ScriptRefusal> {};

// Empty standard output matters here: the driver echoes each line it plays, so nothing echoed
// means that the script was refused before its first command.
TEST_P(DriverScriptRefusalTest, RefusesAtOnceInOneLine) {
    GameFolder game;
    QTemporaryDir recording;
    const DriverRun run = RunDriver(game, GetParam().make(recording.path()), {}, 20);
    EXPECT_EQ(run.status, 2) << "did not end within seconds, or not refused: " << run.out;
    EXPECT_EQ(run.out, "");
    const std::string err = WithoutQtNotes(run.err);
    EXPECT_EQ(Lines(err), 1) << run.err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << run.err;
    // Nothing of a file outside the recording is shown. The recording's own
    // path, of random letters, may hold a short host name by chance.
    QFile hostname(QStringLiteral("/etc/hostname"));
    // Some systems have no such file, and then there is nothing to compare. The check for empty
    // text is needed too, because every string contains the empty one.
    if (hostname.open(QIODevice::ReadOnly)) {
        const std::string text = hostname.readAll().trimmed().toStdString();
        const QString shown = QString::fromStdString(run.err).remove(recording.path());
        if (!text.empty()) {
            EXPECT_FALSE(shown.contains(QString::fromStdString(text))) << run.err;
        }
    }
}

// The maker's result may be the script itself or the folder around it, and links are tried both
// ways, as a folder leads to its script by another path through the driver.
const ScriptRefusal ScriptRefusals[] = {
    {"LinkOutOfTheRecording",
     [](const QString& folder) {
         QFile::link(QStringLiteral("/etc/hostname"), folder + QStringLiteral("/run.script"));
         return folder + QStringLiteral("/run.script");
     },
     "it is a link"},
    {"FolderWhoseScriptLinksOut",
     [](const QString& folder) {
         QFile::link(QStringLiteral("/etc/hostname"), folder + QStringLiteral("/recording.script"));
         return folder;
     },
     "it is a link"},
    {"FolderWhoseScriptIsAFolder",
     [](const QString& folder) {
         QDir(folder).mkdir(QStringLiteral("recording.script"));
         return folder;
     },
     "it is a folder"},
    {"Fifo",
     [](const QString& folder) {
         const QString fifo = folder + QStringLiteral("/run.script");
         ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
         return fifo;
     },
     "it is no plain file"},
    {"Device", [](const QString&) { return QStringLiteral("/dev/zero"); }, "it is no plain file"},
    {"LargerThanAnyRecording",
     [](const QString& folder) {
         QFile file(folder + QStringLiteral("/run.script"));
         file.open(QIODevice::WriteOnly);
         // The comment alone fills the limit and the command after it goes over. Cut short or read
         // whole, the script would play without error, so only a refusal by size gives status 2.
         file.write(QByteArray(static_cast<qsizetype>(replay::MaxScriptBytes), '#'));
         file.write("\npage\n");
         return file.fileName();
     },
     "more than"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, DriverScriptRefusalTest, ::testing::ValuesIn(ScriptRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a line holds a character a terminal acts on rather than shows.
bool HasControlCharacter(const std::string& line) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // pass for a control character below 0x20.
    return std::any_of(line.begin(), line.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7f;
    });
}

// A stranger's line of a terminal's control sequences and a name of megabytes:
// its echo and its refusal are one bounded line each, every control character
// made visible.
TEST(DriverCommandsTest, AHostileLineIsPrintedAsOneBoundedVisibleLine) {
    GameFolder game;
    QTemporaryDir recording;
    const DriverRun run =
        Play(game, recording.path(),
             "click \x1b]0;owned\a\x1b[31m\r" + std::string(15'000'000, 'N') + "\n");
    EXPECT_EQ(run.status, 2) << run.err.substr(0, 500);
    const std::string err = WithoutQtNotes(run.err);
    // One line must be certain before the checks below, which cut the last character as that
    // line's newline.
    ASSERT_EQ(Lines(err), 1) << err.substr(0, 500);
    EXPECT_TRUE(err.starts_with("rollopack-script: line 1: expected a name of at most 200 "
                                "characters: click \\x1b]0;owned\\x07\\x1b[31m\\x0dNNN"))
        << err.substr(0, 500);
    EXPECT_TRUE(err.ends_with("N...\n")) << err;
    EXPECT_LE(err.size(), 1000u);
    // The closing newline is itself a control character, so it is left out of the search.
    EXPECT_FALSE(HasControlCharacter(err.substr(0, err.size() - 1))) << err;
    ASSERT_EQ(Lines(run.out), 1) << run.out.substr(0, 500);
    EXPECT_TRUE(run.out.starts_with("> click \\x1b]0;owned\\x07\\x1b[31m\\x0dNNN"))
        << run.out.substr(0, 500);
    EXPECT_LE(run.out.size(), 2000u);
    EXPECT_FALSE(HasControlCharacter(run.out.substr(0, run.out.size() - 1))) << run.out;
    // Nor does any other line the driver printed carry them.
    EXPECT_EQ(run.err.find_first_of("\x1b\a\r"), std::string::npos);
}

// A shot replaces whatever lies at its name in the game folder, a link too,
// and never writes where the link points.
TEST(DriverCommandsTest, ShotReplacesALinkRatherThanWritingThroughIt) {
    GameFolder game;
    QTemporaryDir recording;
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target.png"));
    // The target is never made, so both links dangle. Writing through either would create it,
    // which is what its absence is checked for afterwards.
    ASSERT_TRUE(QFile::link(target, game.File(QStringLiteral("shot.png"))));
    ASSERT_TRUE(QFile::link(target, game.File(QStringLiteral("chart.png"))));
    const DriverRun run = Play(game, recording.path(), "shot shot.png\nshot-chart chart.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(QFile::exists(target));
    for (const char* name : {"shot.png", "chart.png"}) {
        const QFileInfo shot(game.File(QString::fromLatin1(name)));
        // isFile and size follow a link to its target, so isSymLink is needed to tell a real
        // picture from a link left in place.
        EXPECT_TRUE(shot.isFile() && !shot.isSymLink() && shot.size() > 0) << name;
    }
}

// The developer's own screenshots go where the command line says.
TEST(DriverCommandsTest, ShotsGoToTheFolderTheCommandLineNames) {
    GameFolder game;
    QTemporaryDir recording;
    QTemporaryDir shots;
    const DriverRun run = Play(game, recording.path(), "shot workshop.png\n",
                               {QStringLiteral("--shots"), shots.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    // A missing file has size 0, so this one check covers both a shot that was not written and an
    // empty one.
    EXPECT_TRUE(QFileInfo(shots.filePath(QStringLiteral("workshop.png"))).size() > 0);
    EXPECT_FALSE(QFile::exists(game.File(QStringLiteral("workshop.png"))));
}

// Live use: each line of standard input is answered as it arrives, while the
// input stays open.
TEST(DriverCommandsTest, StandardInputIsPlayedLineByLineAsItArrives) {
    GameFolder game;
    QProcess driver;
    // The dash in place of a script path makes the driver read standard input.
    driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                 {QStringLiteral("--appdir"), game.Path(), QStringLiteral("-")});
    ASSERT_TRUE(driver.waitForStarted(60000));
    driver.write("page\n");
    ASSERT_TRUE(driver.waitForBytesWritten(60000));
    QByteArray out;
    QDeadlineTimer deadline(60000);
    // Output may arrive in pieces, so it is gathered until the whole answer is there. Each wait
    // gets only the time left, which keeps the total at 60 seconds, and a driver that has ended
    // stops the loop early.
    while (!out.contains("TabSheet1\n") && !deadline.hasExpired() &&
           driver.state() == QProcess::Running)
        if (driver.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            out += driver.readAllStandardOutput();
    EXPECT_EQ(out, QByteArray("> page\nTabSheet1\n"))
        << "no answer while the input is open: " << driver.readAllStandardError().toStdString();
    driver.write("page\n");
    // Closing the channel is the end of the script for the driver; without it the wait below would
    // run out.
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(60000));
    EXPECT_EQ(driver.exitCode(), 0);
    // Joined with what was read before, the output must be exactly two echoes and two answers,
    // with nothing lost or printed twice.
    EXPECT_EQ(out + driver.readAllStandardOutput(),
              QByteArray("> page\nTabSheet1\n> page\nTabSheet1\n"));
}

TEST(DriverCommandsTest, FilePutsTheCopyWhereTheGameReadsIt) {
    GameFolder game;
    QTemporaryDir recording;
    // Plain words instead of real saves: the run still ends with 0, so the command puts the bytes
    // in place without asking whether the game could load them.
    WriteFile(recording.filePath(QStringLiteral("scen3-1.rlp")), "level");
    WriteFile(recording.filePath(QStringLiteral("load-2.sav")), "saved");
    WriteFile(recording.filePath(QStringLiteral("history-3.his")), "history");
    const DriverRun run = Play(game, recording.path(),
                               "file save/scen3.rlp scen3-1.rlp\nfile save/rlp.sav load-2.sav\n"
                               "file save/rlp.his history-3.his\n");
    ASSERT_EQ(run.status, 0) << run.err;
    QFile level(game.File(QStringLiteral("save/scen3.rlp")));
    QFile save(game.File(QStringLiteral("save/rlp.sav")));
    ASSERT_TRUE(level.open(QIODevice::ReadOnly) && save.open(QIODevice::ReadOnly));
    EXPECT_EQ(level.readAll(), QByteArray("level"));
    EXPECT_EQ(save.readAll(), QByteArray("saved"));
    EXPECT_EQ(ReadAllOf(game.File(QStringLiteral("save/rlp.his"))), QByteArray("history"));
}

TEST(DriverCommandsTest, SeedLineSeedsTheNewGameAndWinsOverTheOption) {
    // Three values of the new offers are printed, so that runs with different seeds have room to
    // differ.
    const std::string play = "click ColorButton54\nclick ColorButton52\nclick CheckBox7\n"
                             "click ColorButton7\nstate Offers[1].Price\nstate Offers[2].Qty\n"
                             "state Offers[3].Days\n";
    GameFolder game;
    QTemporaryDir recording;
    const DriverRun byOption =
        Play(game, recording.path(), play, {QStringLiteral("--seed"), QStringLiteral("7")});
    // The option says 1 and the line says 7; only if the line wins can the result match the run
    // seeded with 7 by option.
    const DriverRun byLine = Play(game, recording.path(), "seed 7\n" + play,
                                  {QStringLiteral("--seed"), QStringLiteral("1")});
    const DriverRun other =
        Play(game, recording.path(), play, {QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(byLine.status, 0) << byLine.err;
    // The echo of the seed line is the only difference allowed.
    EXPECT_EQ(byLine.out, "> seed 7\n" + byOption.out);
    // Without this, a driver that ignored seeds altogether would pass the check above.
    EXPECT_NE(other.out, byOption.out);
}

} // namespace

} // namespace rollopack::ui::test
