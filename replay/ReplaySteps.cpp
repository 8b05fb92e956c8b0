// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ReplaySteps.h"

#include "replay/VisibleText.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace rollopack::replay {

namespace {

// An action shows this long at real time, a box this long.
constexpr int ActionMs = 400;
constexpr int BoxMs = 1500;

} // namespace

std::vector<ReplayLine> ReadReplayLines(const std::string& script) {
    std::vector<ReplayLine> lines;
    std::istringstream in(script);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string text = Trimmed(raw);
        if (IsCommentOrBlank(text))
            continue;
        try {
            ScriptLine line = ParseScriptLine(text);
            if (line.kind == Command::Seed && !lines.empty())
                throw Unreadable("seed comes only as the first command");
            lines.push_back({number, std::move(line)});
        } catch (const Unreadable& e) {
            throw Unreadable("line " + std::to_string(number) + ": " + e.what() + ": " +
                             Visible(text, 80));
        }
    }
    return lines;
}

bool PlaysInGame(Command kind) {
    switch (kind) {
    case Command::Show:
    case Command::State:
    case Command::Page:
    case Command::Clock:
    case Command::Chart:
    case Command::Shot:
    case Command::ShotChart:
    case Command::Seed:
        return false;
    case Command::Click:
    case Command::Answer:
    case Command::Tick:
    case Command::Key:
    case Command::Select:
    case Command::Type:
    case Command::File:
    case Command::BoxTick:
        break;
    }
    return true;
}

ReplayCursor::ReplayCursor(std::vector<ReplayLine> lines) : lines_(std::move(lines)) {
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                                [](const ReplayLine& l) {
                                    return !PlaysInGame(l.line.kind) ||
                                           (l.line.kind == Command::Tick &&
                                            l.line.number.value_or(1) <= 0);
                                }),
                 lines_.end());
}

bool ReplayCursor::Done() const {
    return ticksLeft_ <= 0 && next_ >= lines_.size();
}

ScriptLine ReplayCursor::Next() {
    if (ticksLeft_ > 0) {
        --ticksLeft_;
        return TickLine(1);
    }
    const ReplayLine& step = lines_.at(next_++);
    line_ = step.number;
    if (step.line.kind != Command::Tick)
        return step.line;
    ticksLeft_ = step.line.number.value_or(1) - 1;
    return TickLine(1);
}

int ReplayCursor::LastLine() const {
    return lines_.empty() ? 0 : lines_.back().number;
}

const std::vector<ReplaySpeed>& ReplaySpeeds() {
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
    if (speed.factor <= 0)
        return 0;
    int ms = BoxMs;
    switch (kind) {
    case StepKind::Tick:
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
    if (inTick || boxTicks_.empty())
        return 0;
    const long long ticks = boxTicks_.front();
    boxTicks_.pop_front();
    return ticks;
}

bool HeldRecording::Append(const std::string& bytes) {
    if (released_)
        return to_ && to_->Append(bytes);
    held_.push_back({bytes, {}, {}});
    tail_.clear();
    return true;
}

bool HeldRecording::Keep(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (released_)
        return to_ && to_->Keep(bytes, name);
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
    released_ = true;
    to_ = std::move(to);
    bool ok = to_ != nullptr;
    for (const Held& h : held_)
        ok = ok && (h.name.empty() ? to_->Append(h.script) : to_->Keep(h.bytes, h.name));
    if (ok && !tail_.empty())
        ok = to_->Pending(tail_);
    held_.clear();
    if (!ok)
        to_.reset();
    return ok;
}

} // namespace rollopack::replay
