// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ReplaySteps.h"

#include <algorithm>
#include <utility>

namespace rollopack::replay {

namespace {

// An action shows this long at real time, a box this long.
constexpr int ActionMs = 400;
constexpr int BoxMs = 1500;

} // namespace

const std::vector<ReplaySpeed>& ReplaySpeeds() {
    // The order is relied on: RealTimeSpeed is index 0 and FastestSpeed the last index, so a new
    // speed goes between them.
    static const std::vector<ReplaySpeed> speeds = {
        {"real time", 1}, {"2x", 2}, {"4x", 4}, {"8x", 8}, {"32x", 32}, {"fastest", 0},
    };
    return speeds;
}

std::size_t RealTimeSpeed() {
    return 0;
}

std::size_t FastestSpeed() {
    return ReplaySpeeds().size() - 1;
}

int StepMs(const ReplaySpeed& speed, StepKind kind, int clockIntervalMs) {
    // Factor 0 means no wait at all, and leaving here keeps it out of the division below.
    if (speed.factor <= 0)
        return 0;
    int ms = BoxMs;
    switch (kind) {
    case StepKind::Tick:
        // Bounds the wait to one minute before scaling. An interval of 1000 ms shows for 250 ms at
        // 4x and 31 ms at 32x, as the division drops the fraction.
        ms = std::clamp(clockIntervalMs, 1, 60 * 1000);
        break;
    case StepKind::Action:
        ms = ActionMs;
        break;
    case StepKind::Box:
        break;
    }
    return ms / speed.factor;
}

bool BoxQueue::TakeAnswer() {
    if (answers_.empty())
        return true;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

long long BoxQueue::TakeBoxTicks(bool inTick) {
    // A box of a tick leaves the queue untouched, so the count stays for the next box of an
    // action.
    if (inTick || boxTicks_.empty())
        return 0;
    const long long ticks = boxTicks_.front();
    boxTicks_.pop_front();
    return ticks;
}

bool HeldRecording::Append(const std::string& bytes) {
    if (released_)
        return to_ && to_->Append(bytes);
    // Lines in a row are one text: a long replay holds about its script's size.
    if (!held_.empty() && held_.back().name.empty())
        held_.back().script += bytes;
    else
        held_.push_back({bytes, {}, {}});
    // Appended lines replace the pending tail, so Release does not write an outdated one after
    // them.
    tail_.clear();
    return true;
}

bool HeldRecording::Keep(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (released_)
        return to_ && to_->Keep(bytes, name);
    // The name is what marks a copy: Append and Release take an entry with an empty name for
    // script text.
    held_.push_back({{}, bytes, name});
    return true;
}

bool HeldRecording::Pending(const std::string& tail) {
    if (released_)
        return to_ && to_->Pending(tail);
    tail_ = tail;
    return true;
}

bool HeldRecording::Release(std::shared_ptr<RecordingStore> to) {
    // Set even when the store is missing, so that later calls fail instead of gathering in memory
    // again.
    released_ = true;
    to_ = std::move(to);
    bool ok = to_ != nullptr;
    // After the first failure the && skips the remaining entries, so nothing is written past a
    // gap.
    for (const Held& h : held_)
        ok = ok && (h.name.empty() ? to_->Append(h.script) : to_->Keep(h.bytes, h.name));
    if (ok && !tail_.empty())
        ok = to_->Pending(tail_);
    held_.clear();
    // Without a store, each later Append, Keep and Pending returns false.
    if (!ok)
        to_.reset();
    return ok;
}

} // namespace rollopack::replay
