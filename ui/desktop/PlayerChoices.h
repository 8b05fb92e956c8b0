// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace rollopack::ui {

// What the player chose in the window that lasts between runs. It lives in the
// player's configuration, never in the save file (whose layout is fixed); the
// script driver never reads it.
struct PlayerChoices {
    // The clock's pace as a multiple of the game's own; 1 is the game's pace.
    int speed = 1;
    // The day's routine notices go to the log and the main page's notice line
    // instead of a box.
    bool noticesInLog = false;

    bool operator==(const PlayerChoices&) const = default;
};

// The choices file: $XDG_CONFIG_HOME/rollopack/choices.conf, or
// $HOME/.config/rollopack/choices.conf; empty when neither is absolute.
QString PlayerChoicesFile(const QString& xdgConfigHome, const QString& home);

// One "key=value" a line. Unknown keys and values a later version may write
// are passed over; a value this game does not know keeps its default.
PlayerChoices ParsePlayerChoices(const std::string& text);
std::string FormatPlayerChoices(const PlayerChoices& choices);

// Reads the file; a missing, unreadable or oversize file gives the defaults.
PlayerChoices ReadPlayerChoices(const QString& path);
// Writes the file whole (write-then-rename), making its folder. False when it
// cannot be written; the choices then last for this run only.
bool WritePlayerChoices(const QString& path, const PlayerChoices& choices);

} // namespace rollopack::ui
