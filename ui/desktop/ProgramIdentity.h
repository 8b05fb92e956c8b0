// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace rollopack::ui {

// --help and --version are answered before any window is made, so that they
// need no display. Returns the exit status when one of them was given; every
// other argument is left to Qt.
std::optional<int> AnswerInfoOption(int argc, char* argv[], std::ostream& out);

// What the game is asked to replay: --replay RECORDING, or --continue (the
// newest recording, handed over at its end), at --speed.
struct ReplayRequest {
    std::string recording; // empty with --continue
    bool continueGame = false;
    std::optional<std::size_t> speed; // an index into the replay's speeds
};

// Takes the replay's options out of the arguments, before Qt sees them.
// nullopt without them; error is set for options that cannot be read.
std::optional<ReplayRequest> TakeReplayOptions(int& argc, char* argv[], std::string& error);

// Names the program as its menu entry does, so that X11 (WM_CLASS) and Wayland
// (the app id) tie its windows to org.rollopack.Rollopack.desktop, and gives
// them the game's icon: the installed theme's, else the one built into the
// program. After the application object, before the first window.
void SetDesktopIdentity();

} // namespace rollopack::ui
