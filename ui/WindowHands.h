// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"
#include "replay/PlayerSight.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptLine.h"

#include <QEvent>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace rollopack::ui {

class GameWindow;

// What a player does to the window, as against what merely happens to it.
bool IsPlayerInput(QEvent::Type type);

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

    // Whether the line is one the hands press.
    static bool Presses(replay::Command kind);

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

// The game's boxes answered as a script's `answer` and `boxtick` lines say,
// as the player's hand answered them: a box of a player's action (not of a
// tick) first runs the next queued count of ticks, as the clock ran on while
// the player's box was open; a question takes the next queued answer, yes
// when none is queued. How a box shows is left to the kind of boxes.
class AnsweredBoxes : public Dialogs {
public:
    replay::BoxQueue& Queue() { return queue_; }
    // Fires the clock N times; set by what plays the script.
    std::function<void(long long)> ticker;
    // Around the clock's ticks: their boxes take no queued ticks.
    void EnterTick() { ++tickDepth_; }
    void LeaveTick() { --tickDepth_; }

protected:
    // A box opens: the ticks that ran while it was open, then its answer (yes
    // for a box that asks nothing).
    bool Opens(bool question);

private:
    replay::BoxQueue queue_;
    int tickDepth_ = 0;
};

} // namespace rollopack::ui
