// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/GameFolders.h"

#include <QDir>
#include <QFileInfo>

#ifndef ROLLOPACK_INSTALLED_DATA
// Decides which folder holds the game's data and where the save file goes. LocateGameFolders
// gathers the program's folder, this relative path and the environment, and ChooseGameFolders then
// decides by looking at the disk. The build may define another path beforehand.
#define ROLLOPACK_INSTALLED_DATA "../share/games/rollopack"
#endif

namespace rollopack::ui {

namespace {

const QString SaveName = QStringLiteral("save/rlp.sav");

// One known file stands for the whole data folder; a folder that merely exists does not count.
bool HoldsData(const QString& dir) {
    return QFileInfo(QDir(dir).filePath(QStringLiteral("item/item.ini"))).isFile();
}

} // namespace

QString XdgFolder(const QString& xdgBase, const QString& home, const QString& homeBase,
                  const QString& sub) {
    if (!xdgBase.isEmpty() && QDir::isAbsolutePath(xdgBase))
        return QDir::cleanPath(xdgBase + QLatin1Char('/') + sub);
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + QLatin1Char('/') + homeBase + QLatin1Char('/') + sub);
    return {};
}

QString UserDataFolder(const QString& xdgDataHome, const QString& home) {
    return XdgFolder(xdgDataHome, home, QStringLiteral(".local/share"),
                     QStringLiteral("rollopack"));
}

GameFolders ChooseGameFolders(const QString& programDir, const QString& installedData,
                              const QString& userFolder) {
    GameFolders folders;
    // With the program in /usr/bin, "../share/games/rollopack" becomes /usr/share/games/rollopack.
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(installedData));
    // The program's own folder wins when both hold data, and also when neither does.
    const bool besideProgram = HoldsData(programDir) || !HoldsData(installed);
    folders.appDir = besideProgram ? programDir : installed;
    folders.saveFile = QDir(folders.appDir).filePath(SaveName);
    const QFileInfo saveFolder(QDir(folders.appDir).filePath(QStringLiteral("save")));
    // A missing save folder counts as not writable, so the save then goes to the player's folder
    // if there is one.
    const bool writable = saveFolder.isDir() && saveFolder.isWritable();
    // Without a folder of the player's own the save is tried where the data is.
    if ((!besideProgram || !writable) && !userFolder.isEmpty())
        folders.saveFile = userFolder + QStringLiteral("/rlp.sav");
    return folders;
}

GameFolders LocateGameFolders(const QString& programDir) {
    return ChooseGameFolders(
        programDir, QStringLiteral(ROLLOPACK_INSTALLED_DATA),
        UserDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME")));
}

} // namespace rollopack::ui
