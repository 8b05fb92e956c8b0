// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rollopack::ui::test {

namespace {

struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Plays a script from a folder of its own against a game folder.
DriverRun Play(const GameFolder& game, const QString& scriptFolder, const std::string& script,
               const QStringList& extra = {}) {
    QFile file(scriptFolder + QStringLiteral("/recording.script"));
    file.open(QIODevice::WriteOnly);
    file.write(script.c_str());
    file.close();
    QProcess driver;
    driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                 QStringList{QStringLiteral("--appdir"), game.Path()} + extra +
                     QStringList{file.fileName()});
    driver.waitForFinished(120000);
    return {driver.exitCode(), driver.readAllStandardOutput().toStdString(),
            driver.readAllStandardError().toStdString()};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Refusal {
    const char* name;
    const char* script;
    const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class DriverRefusalTest : public ::testing::TestWithParam<Refusal> {};

// A replay reads only copies inside its own folder and writes only the game's files.
TEST_P(DriverRefusalTest, RefusesTheLine) {
    GameFolder game;
    QTemporaryDir recording;
    WriteFile(recording.filePath(QStringLiteral("copy.sav")), "copy");
    QFile::link(QStringLiteral("/etc/hostname"), recording.filePath(QStringLiteral("link.sav")));
    const DriverRun run = Play(game, recording.path(), GetParam().script);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(game.File(QStringLiteral("save/rlp.sav"))));
}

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
};

INSTANTIATE_TEST_SUITE_P(Lines, DriverRefusalTest, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriverCommandsTest, FilePutsTheCopyWhereTheGameReadsIt) {
    GameFolder game;
    QTemporaryDir recording;
    WriteFile(recording.filePath(QStringLiteral("scen3-1.rlp")), "level");
    WriteFile(recording.filePath(QStringLiteral("load-2.sav")), "saved");
    const DriverRun run = Play(game, recording.path(),
                               "file save/scen3.rlp scen3-1.rlp\nfile save/rlp.sav load-2.sav\n");
    ASSERT_EQ(run.status, 0) << run.err;
    QFile level(game.File(QStringLiteral("save/scen3.rlp")));
    QFile save(game.File(QStringLiteral("save/rlp.sav")));
    ASSERT_TRUE(level.open(QIODevice::ReadOnly) && save.open(QIODevice::ReadOnly));
    EXPECT_EQ(level.readAll(), QByteArray("level"));
    EXPECT_EQ(save.readAll(), QByteArray("saved"));
}

TEST(DriverCommandsTest, SeedLineSeedsTheNewGameAndWinsOverTheOption) {
    const std::string play = "click ColorButton54\nclick ColorButton52\nclick CheckBox7\n"
                             "click ColorButton7\nstate Offers[1].Price\nstate Offers[2].Qty\n"
                             "state Offers[3].Days\n";
    GameFolder game;
    QTemporaryDir recording;
    const DriverRun byOption =
        Play(game, recording.path(), play, {QStringLiteral("--seed"), QStringLiteral("7")});
    const DriverRun byLine = Play(game, recording.path(), "seed 7\n" + play,
                                  {QStringLiteral("--seed"), QStringLiteral("1")});
    const DriverRun other =
        Play(game, recording.path(), play, {QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(byLine.status, 0) << byLine.err;
    EXPECT_EQ(byLine.out, "> seed 7\n" + byOption.out);
    EXPECT_NE(other.out, byOption.out);
}

} // namespace

} // namespace rollopack::ui::test
