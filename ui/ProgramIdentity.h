// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>

namespace rollopack::ui {

// --help and --version are answered before any window is made, so that they
// need no display. Returns the exit status when one of them was given; every
// other argument is left to Qt.
std::optional<int> AnswerInfoOption(int argc, char* argv[], std::ostream& out);

// Names the program as its menu entry does, so that X11 (WM_CLASS) and Wayland
// (the app id) tie its windows to org.rollopack.Rollopack.desktop, and gives
// them the game's icon: the installed theme's, else the one built into the
// program. After the application object, before the first window.
void SetDesktopIdentity();

} // namespace rollopack::ui
