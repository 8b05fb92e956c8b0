// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/GameRecorder.h"
#include "replay/ScriptLine.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::replay {

// The speeds a viewer picks from, slowest first.
struct ReplaySpeed {
    const char* label;
    int factor; // how many times real time; 0: as fast as it goes
};
const std::vector<ReplaySpeed>& ReplaySpeeds();
std::size_t RealTimeSpeed();
std::size_t FastestSpeed();

enum class StepKind { Tick, Action, Box };

// How long a step shows at a speed, in ms: a tick the clock's interval, an
// action a short pause to see it, a box a moment to read it.
int StepMs(const ReplaySpeed& speed, StepKind kind, int clockIntervalMs);

// What the lines before an action queue for its boxes: the answers to its
// questions and the ticks that ran while each box was open.
class BoxQueue {
public:
    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    void QueueBoxTicks(long long ticks) { boxTicks_.push_back(ticks); }
    // The next answer; yes when none is queued.
    bool TakeAnswer();
    // The ticks the box now opening lets run: none for a box of a tick.
    long long TakeBoxTicks(bool inTick);

private:
    std::deque<bool> answers_;
    std::deque<long long> boxTicks_;
};

// Keeps a recording in memory until it has a place to go: a replay that is
// never taken over writes none.
class HeldRecording : public RecordingStore {
public:
    bool Append(const std::string& bytes) override;
    bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) override;
    bool Pending(const std::string& tail) override;

    // Hands what was held to the store, in order, and everything after it.
    // False when the store is missing or fails; the recording then ends.
    bool Release(std::shared_ptr<RecordingStore> to);

private:
    struct Held {
        std::string script;         // appended, when name is empty
        std::vector<uint8_t> bytes; // a copy, kept as name
        std::string name;
    };
    std::vector<Held> held_;
    std::string tail_;
    bool released_ = false;
    std::shared_ptr<RecordingStore> to_;
};

} // namespace rollopack::replay
