// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/ToolWindow.h"
#include <QString>
#include <QWidget>

#include <vector>

namespace rollopack::ui {

// One key of the game window, as the player is told of it; the words are the
// text catalogue's (KeyWords).
struct KeyHelp {
    const char* keys;
    const char* what;
};

// Every key of the game window, in the order the player is told of them.
const std::vector<KeyHelp>& KeysOfTheGame();

// A key's words in the player's language.
QString KeyWords(const char* text);

// The keys as a few lines of plain text, for a hint.
QString KeysText();

// "Keys": a tool window of the game's listing its keys, opened with F1 on any
// page, placed beside the game like the chart; Escape or F1 closes it.
class KeysWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget* game);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the keys window of a game window (made the first time), or closes it
// when it is shown.
void ToggleKeysWindow(QWidget* game, const std::vector<QRect>& keepClear);

// The keys window of a game window, or nullptr before the first F1.
KeysWindow* KeysWindowOf(QWidget* game);

} // namespace rollopack::ui
