// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/LinePlayer.h"
#include "ui/window/WindowHands.h"

#include <optional>
#include <string>

namespace rollopack::ui {

class GameWindow;

// The game window as a line player plays on it, for the script driver and the
// watched replay alike: pressed by a player's hands, its clock fired as its
// timer fires it. What differs (printing, pacing, refusals) is theirs.
class WindowTarget : public replay::LineTarget {
public:
    explicit WindowTarget(GameWindow& form) : form_(form), hands_(form) {}

    std::optional<std::string> Press(const replay::ScriptLine& line) override;
    bool ClockOn() const override;
    void FireClock() override;
    bool TickRunning() const override;

protected:
    GameWindow& form_;
    WindowHands hands_;
};

} // namespace rollopack::ui
