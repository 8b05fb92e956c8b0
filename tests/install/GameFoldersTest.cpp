// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/GameFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rollopack::ui {
namespace {

// Checks two rules for where the game's files lie: the player's data folder worked out from two
// environment values, and the choice of game folder and save file from what is on disk. The first
// is a plain table. For the second, each test builds its folders under a temporary root with
// MakeData, and only then calls Choose, since the answer depends on what exists by that time.
struct UserFolderCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(UserDataFolder, FollowsXdgDataHomeAndFallsBackToHome) {
    const UserFolderCase cases[] = {
        {"/x/data", "/home/p", "/x/data/rollopack"},
        {"/x/data/", "/home/p", "/x/data/rollopack"},
        {"", "/home/p", "/home/p/.local/share/rollopack"},
        // A relative base folder is not one: the default applies.
        {"x/data", "/home/p", "/home/p/.local/share/rollopack"},
        {"../data", "/home/p", "/home/p/.local/share/rollopack"},
        {"", "", ""},
        {"", "home/p", ""},
        {"data", "", ""},
    };
    // EXPECT lets the rows after a failed one still run; the streamed inputs tell which row
    // failed.
    for (const UserFolderCase& c : cases)
        EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), QString(c.expected))
            << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
}

// A program folder and an installed data folder beside it, as ../share/games/rollopack.
class GameFoldersTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a root that was
    // never made.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString Path(const QString& rel) const { return root.filePath(rel); }
    // Makes item/item.ini as an empty file, as these tests need no catalogue in it; the save
    // folder is the only difference between the two kinds of data folder.
    void MakeData(const QString& dir, bool withSave) {
        ASSERT_TRUE(QDir().mkpath(Path(dir + "/item")));
        QFile ini(Path(dir + "/item/item.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        if (withSave) {
            ASSERT_TRUE(QDir().mkpath(Path(dir + "/save")));
        }
    }
    // The program folder is made here so that it exists even in tests that put no data in it. Seen
    // from games, the relative path leads to share/games/rollopack under the same root.
    GameFolders Choose(const QString& userFolder = QStringLiteral("/u/rollopack")) {
        QDir().mkpath(Path("games"));
        return ChooseGameFolders(Path("games"), QStringLiteral("../share/games/rollopack"),
                                 userFolder);
    }

    QTemporaryDir root;
};

// Data lies in both places here, so this also fixes the order: the program's own folder wins over
// the installed one.
TEST_F(GameFoldersTest, TheBuildFolderKeepsItsSaveBesideTheProgram) {
    MakeData("games", true);
    MakeData("share/games/rollopack", true);
    const GameFolders f = Choose();
    EXPECT_EQ(f.appDir, Path("games"));
    EXPECT_EQ(f.saveFile, Path("games/save/rlp.sav"));
}

TEST_F(GameFoldersTest, AnInstalledGameReadsItsDataThereAndSavesInThePlayersFolder) {
    // Writable or not (root writes anywhere), installed data is not the player's.
    MakeData("share/games/rollopack", true);
    const GameFolders f = Choose();
    EXPECT_EQ(f.appDir, Path("share/games/rollopack"));
    EXPECT_EQ(f.saveFile, QStringLiteral("/u/rollopack/rlp.sav"));
}

TEST_F(GameFoldersTest, AGameFolderWithoutASaveFolderSavesInThePlayersFolder) {
    MakeData("games", false);
    const GameFolders f = Choose();
    EXPECT_EQ(f.appDir, Path("games"));
    EXPECT_EQ(f.saveFile, QStringLiteral("/u/rollopack/rlp.sav"));
}

TEST_F(GameFoldersTest, WithoutDataAnywhereTheProgramFolderIsTheGameFolder) {
    const GameFolders f = Choose();
    EXPECT_EQ(f.appDir, Path("games"));
    EXPECT_EQ(f.saveFile, QStringLiteral("/u/rollopack/rlp.sav"));
}

// The data folder has a save folder here, yet the installed-game test above does not use it; only
// the empty player's folder makes it the choice.
TEST_F(GameFoldersTest, WithoutAPlayersFolderTheSaveIsTriedBesideTheData) {
    MakeData("share/games/rollopack", true);
    const GameFolders f = Choose(QString());
    EXPECT_EQ(f.saveFile, Path("share/games/rollopack/save/rlp.sav"));
}

} // namespace
} // namespace rollopack::ui
