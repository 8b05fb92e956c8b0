// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rollopack::ui {

// Where the game reads its data and keeps its save file.
struct GameFolders {
    QString appDir;   // the data: item/, mach/, pix/, save/ and the pictures
    QString saveFile; // the save file's full path
};

// A folder below an XDG base folder: xdgBase/sub, or home/homeBase/sub when
// xdgBase is unset. A relative path is not a base folder (it would follow the
// working folder) and counts as unset; empty when neither gives an absolute folder.
QString XdgFolder(const QString& xdgBase, const QString& home, const QString& homeBase,
                  const QString& sub);

// The player's own folder for the game: $XDG_DATA_HOME/rollopack, or
// $HOME/.local/share/rollopack when that is unset. A relative path is not a
// base folder (it would follow the working folder) and counts as unset; empty
// when neither gives an absolute folder.
QString UserDataFolder(const QString& xdgDataHome, const QString& home);

// The data lies in the program's folder as the build leaves it, or, installed,
// at installedData (relative to the program's folder). The save stays beside
// the program in the first case when its save folder can be written; an
// installed game, or a folder the player cannot write, keeps it in userFolder.
GameFolders ChooseGameFolders(const QString& programDir, const QString& installedData,
                              const QString& userFolder);

// The same for this program, from its installed layout and the environment.
GameFolders LocateGameFolders(const QString& programDir);

} // namespace rollopack::ui
