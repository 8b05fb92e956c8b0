// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ledger.h"

#include <algorithm>

namespace rollopack {

namespace {

const char* const Names[ReasonCount] = {
    "jobs", "rent", "penalty",   "publicity", "machine", "repair",
    "sale", "foil", "foil-back", "promotion", "start",   "ctrl-f9",
};

// Saturates rather than overflows: a day would need billions of changes first.
int64_t Added(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

int64_t Total(const Ledger::Sums& sums) {
    int64_t total = 0;
    for (const int64_t s : sums)
        total = Added(total, s);
    return total;
}

bool SumsInRange(const Ledger::Sums& sums) {
    for (const int64_t s : sums)
        if (s > Ledger::MaxSum || s < -Ledger::MaxSum)
            return false;
    return true;
}

} // namespace

const char* ReasonName(Reason reason) {
    const auto i = static_cast<std::size_t>(reason);
    return i < ReasonCount ? Names[i] : "?";
}

void Ledger::Begin(int32_t day, int32_t balance) {
    start_ = balance;
    days_.clear();
    running_ = Day{.Number = day, .Balance = balance, .Sum = {}};
    ++version_;
}

void Ledger::Note(Reason reason, int64_t change) {
    const auto i = static_cast<std::size_t>(reason);
    if (i < ReasonCount)
        running_.Sum[i] = Added(running_.Sum[i], change);
}

void Ledger::EndDay(int32_t balance, int32_t next) {
    Day ended = running_;
    ended.Balance = balance;
    days_.push_back(ended);
    if (days_.size() > MaxDays) {
        start_ = days_.front().Balance;
        days_.pop_front();
    }
    running_ = Day{.Number = next, .Balance = balance, .Sum = {}};
    ++version_;
}

int64_t Ledger::Balance() const {
    return Added(running_.Balance, Total(running_.Sum));
}

bool Ledger::Empty() const {
    return days_.empty() &&
           std::all_of(running_.Sum.begin(), running_.Sum.end(), [](int64_t s) { return s == 0; });
}

void Ledger::Restore(int32_t start, std::deque<Day> days, Day running) {
    start_ = start;
    days_ = std::move(days);
    running_ = running;
    ++version_;
}

bool Ledger::Valid(int32_t start, const std::deque<Day>& days, const Day& running) {
    if (days.size() > MaxDays)
        return false;
    int64_t before = start;
    for (const Day& day : days) {
        // Bounded sums cannot overflow their total.
        if (!SumsInRange(day.Sum) || Total(day.Sum) != int64_t{day.Balance} - before)
            return false;
        before = day.Balance;
    }
    return SumsInRange(running.Sum) && running.Balance == before;
}

} // namespace rollopack
