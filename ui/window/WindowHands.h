// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/PlayerSight.h"
#include "replay/ScriptLine.h"

#include <optional>
#include <string>

class QWidget;

namespace rollopack::ui {

class GameWindow;

// A press the player could not make now; nothing was pressed.
struct Refusal {
    std::string control;
    replay::Reach reach = replay::Reach::Pressable;

    // "refused: NAME is hidden": the driver prints it, a replay stops with it.
    std::string Text() const;
};

// Presses a script's click, select, type and key lines on the window as a
// player's hand would: through the window's own wiring, and only what the
// player could press now. The script driver and the watched replay both press
// with it.
class WindowHands {
public:
    explicit WindowHands(GameWindow& form) : form_(form) {}

    // Presses the line, or says why the player could not. Throws Unreadable for
    // a control that is not there or not of the line's kind, a list line out of
    // its bounds, or a key the window does not know.
    [[nodiscard]] std::optional<Refusal> Press(const replay::ScriptLine& line);

    // The control the name stands for; throws Unreadable when there is none.
    QWidget* Control(const std::string& name) const;

    // True while the hands send their own mouse and key events (and clicks):
    // a filter that holds back other input lets them through.
    bool Sending() const { return sending_; }

private:
    std::optional<Refusal> Click(const std::string& name);
    std::optional<Refusal> Select(const replay::ScriptLine& line);
    std::optional<Refusal> Type(const replay::ScriptLine& line);
    void Key(const std::string& key);
    std::optional<Refusal> Reach(const std::string& name) const;

    GameWindow& form_;
    bool sending_ = false;
};

} // namespace rollopack::ui
