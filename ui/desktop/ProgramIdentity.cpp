// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ProgramIdentity.h"

#include "replay/ReplaySteps.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>

#include <cstring>
#include <ostream>

#ifndef ROLLOPACK_VERSION
#define ROLLOPACK_VERSION "unknown"
#endif

namespace rollopack::ui {

namespace {

const char HelpText[] =
    "Usage: rollopack [--replay RECORDING | --continue] [--speed SPEED] [QT-OPTION]...\n"
    "Rollopack, a business simulation: run a shrink-wrap packaging workshop.\n"
    "\n"
    "  --replay RECORDING  watch a recorded game (a recording's file or folder);\n"
    "                      the Replay window sets the speed, pauses (Space) and\n"
    "                      hands you the game (T) from where it is\n"
    "  --continue          replay the newest recording as fast as it goes and\n"
    "                      play on where it stopped (after a crash, a kill or a\n"
    "                      game closed without SAVE)\n"
    "  --speed SPEED       the replay's speed at start: 1, 2, 4, 8, 32 or fastest\n"
    "  --help              show this text and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Any other option is Qt's (for example -platform xcb). QT_SCALE_FACTOR=2\n"
    "doubles the window.\n"
    "\n"
    "Files the game writes:\n"
    "  $XDG_DATA_HOME/rollopack/rlp.sav  the saved game (SAVE; by default in\n"
    "                                    ~/.local/share/rollopack/)\n"
    "  $XDG_DATA_HOME/rollopack/rlp.his  the balance's history, beside the save\n"
    "  $XDG_STATE_HOME/rollopack/recordings/  every game, recorded (the last 10;\n"
    "                                    by default in ~/.local/state/)\n"
    "  $XDG_STATE_HOME/rollopack/replay/ a replay's own save file and history\n"
    "See rollopack(6).\n";

// "1", "2", ... as the speeds' factors, or "fastest".
std::optional<std::size_t> SpeedNamed(const std::string& name) {
    const auto& speeds = replay::ReplaySpeeds();
    for (std::size_t i = 0; i < speeds.size(); ++i)
        if (name ==
            (speeds[i].factor == 0 ? std::string("fastest") : std::to_string(speeds[i].factor)))
            return i;
    return std::nullopt;
}

// The icon's bitmaps built into the game program (hicolor layout under :/icon).
// Each size is decoded and handed to the X server as the window opens: the
// 256-pixel one would cost more memory at start than all the others together,
// for a size only the installed icon (the desktop entry's) is shown at.
QIcon BuiltInIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/icon/%1x%1/apps/rollopack.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

// The game's icon: an icon theme's where the game's icon is installed (an
// icon theme may draw its own), else the one built in. A name looked up in
// the themes is searched for through every installed theme; where the game is
// not installed, that search finds nothing and costs the start its time.
QIcon GameIcon() {
    const QString installed =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("icons/hicolor/48x48/apps/rollopack.png"));
    if (installed.isEmpty())
        return BuiltInIcon();
    return QIcon::fromTheme(QStringLiteral("rollopack"), BuiltInIcon());
}

} // namespace

std::optional<int> AnswerInfoOption(int argc, char* argv[], std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            out << HelpText;
            return out.flush() ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            out << "rollopack " ROLLOPACK_VERSION "\n";
            return out.flush() ? 0 : 1;
        }
    }
    return std::nullopt;
}

std::optional<ReplayRequest> TakeReplayOptions(int& argc, char* argv[], std::string& error) {
    ReplayRequest request;
    bool asked = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--replay" && hasValue) {
            request.recording = argv[++i];
            asked = true;
        } else if (arg == "--continue") {
            request.continueGame = true;
            asked = true;
        } else if (arg == "--speed" && hasValue) {
            request.speed = SpeedNamed(argv[++i]);
            if (!request.speed)
                error = std::string("no replay speed ") + argv[i] + " (1, 2, 4, 8, 32, fastest)";
        } else if (arg == "--replay" || arg == "--speed") {
            error = arg + " needs a value";
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (error.empty() && request.continueGame && !request.recording.empty())
        error = "--replay and --continue exclude each other";
    if (!asked)
        return std::nullopt;
    return request;
}

void SetDesktopIdentity() {
    // The class part of WM_CLASS, whatever the program file is called; the
    // entry's StartupWMClass names it.
    QCoreApplication::setApplicationName(QStringLiteral("rollopack"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rollopack.Rollopack"));
    QApplication::setWindowIcon(GameIcon());
}

} // namespace rollopack::ui
