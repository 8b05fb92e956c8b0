// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstring>
#include <ostream>

#ifndef ROLLOPACK_VERSION
// Used when the build defines no version. It must be a string literal, since --version joins it to
// its neighbours at compile time.
#define ROLLOPACK_VERSION "unknown"
#endif

namespace rollopack::ui {

namespace {

const char HelpText[] =
    "Usage: rollopack [QT-OPTION]...\n"
    "Rollopack, a business simulation: run a shrink-wrap packaging workshop.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Any other option is Qt's (for example -platform xcb). QT_SCALE_FACTOR=2\n"
    "doubles the window. The game is saved in $XDG_DATA_HOME/rollopack/rlp.sav\n"
    "(by default ~/.local/share/rollopack/rlp.sav). See rollopack(6).\n";

// The icon's bitmaps built into the game program (hicolor layout under :/icon).
QIcon BuiltInIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 marks take the size: 48 gives :/icon/48x48/apps/rollopack.png.
        const QString file = QStringLiteral(":/icon/%1x%1/apps/rollopack.png").arg(size);
        // Sizes not built in are left out; with none at all the icon stays null.
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

std::optional<int> AnswerInfoOption(int argc, char* argv[], std::ostream& out) {
    // Starts at 1 to pass over the program name. The first match decides, so "--version --help"
    // prints the version only.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            out << HelpText;
            // Flushing before the check turns a failed write, such as to a full disk, into exit
            // status 1.
            return out.flush() ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            out << "rollopack " ROLLOPACK_VERSION "\n";
            return out.flush() ? 0 : 1;
        }
    }
    return std::nullopt;
}

void SetDesktopIdentity() {
    // The class part of WM_CLASS, whatever the program file is called; the
    // entry's StartupWMClass names it.
    QCoreApplication::setApplicationName(QStringLiteral("rollopack"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rollopack.Rollopack"));
    // The built-in icon is the fallback when the theme has none of that name.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("rollopack"), BuiltInIcon()));
}

} // namespace rollopack::ui
