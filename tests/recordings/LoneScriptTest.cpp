// SPDX-License-Identifier: GPL-3.0-or-later
// A script handed over alone, without its recording's folder: the game's
// replay reads no copy beside it, so that it cannot name a neighbour file of a
// shared folder (which a take-over would keep in the player's recordings).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rollopack::test {

namespace {

TEST(LoneScriptTest, NamingACopyBesideItIsRefusedBeforeAnyWindow) {
    QTemporaryDir temp;
    const QDir dir(temp.path());
    QFile neighbour(dir.filePath(QStringLiteral("notes.his")));
    ASSERT_TRUE(neighbour.open(QIODevice::WriteOnly));
    neighbour.write("a neighbour's private notes\n");
    neighbour.close();
    QFile script(dir.filePath(QStringLiteral("lone.script")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("seed 1\nfile save/rlp.his notes.his\n");
    script.close();

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(ROLLOPACK_GAME_DIR "/rollopack"),
               {QStringLiteral("--replay"), script.fileName()});
    ASSERT_TRUE(game.waitForFinished(60 * 1000)) << "the game did not refuse the script";
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(game.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("a script alone has no copies"))) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
}

} // namespace

} // namespace rollopack::test
