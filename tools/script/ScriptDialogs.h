// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"

#include <deque>
#include <functional>
#include <ostream>

namespace rollopack::script {

// The game's boxes, printed instead of shown. A question takes the next queued
// answer, yes when none is queued. A box of a player's action (not of a tick)
// first runs the next queued count of ticks, as the clock runs on while the
// player's box is open; their boxes print before it.
class ScriptDialogs : public Dialogs {
public:
    explicit ScriptDialogs(std::ostream& out) : out_(out) {}

    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    void QueueBoxTicks(long long ticks) { boxTicks_.push_back(ticks); }
    // Fires the clock; set by the runner.
    void SetTicker(std::function<void(long long)> ticker) { ticker_ = std::move(ticker); }
    // Around the clock's ticks: their boxes take no queued ticks.
    void EnterTick() { ++tickDepth_; }
    void LeaveTick() { --tickDepth_; }

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    void BoxOpens();

    std::ostream& out_;
    std::deque<bool> answers_;
    std::deque<long long> boxTicks_;
    std::function<void(long long)> ticker_;
    int tickDepth_ = 0;
};

} // namespace rollopack::script
