// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rollopack::test {
namespace {

namespace fs = std::filesystem;

class SaveFolderTest : public EngineFixture {
protected:
    SaveFolderTest() { StartUp(); }
};

TEST_F(SaveFolderTest, BySaveTheSaveFileLiesInTheGameFolder) {
    EXPECT_EQ(fs::path(engine.SaveFile()), appDir / "save" / "rlp.sav");
}

// The player's own save folder: made by the first SAVE, private, read by LOAD;
// the game folder is not written.
TEST_F(SaveFolderTest, AnOwnSaveFileIsMadeWithItsFolderAndLoadedFromIt) {
    const fs::path own = appDir / "home" / "data" / "rollopack" / "rlp.sav";
    engine.SetSaveFile(own.string());
    S().Saldo = 4321;
    engine.SaveButton();
    EXPECT_EQ(fs::file_size(own), 6644u);
    EXPECT_EQ(fs::status(own.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(appDir / "save" / "rlp.sav"));

    engine.NewGame();
    engine.LoadButton();
    EXPECT_EQ(S().Saldo, 4321);
    EXPECT_EQ(dialogs.log,
              (std::vector<std::string>{"message: Game saved!", "message: Game loaded!"}));
}

} // namespace
} // namespace rollopack::test
