// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Ledger.h"

#include "core/FormatAmount.h"

#include <algorithm>
#include <limits>

namespace rollopack {

namespace {

// Saturates rather than overflows: a day would need billions of changes first.
int64_t Added(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Overflow needs both operands to have the same sign, so the sign of b alone tells which limit
    // was crossed.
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

// The balance goes into the sums while the day's opening balance stays 0, so Balance() gives 0 +
// balance. The version counts on instead of restarting, so a viewer notices the new game.
void Ledger::Begin(int32_t day, int32_t balance) {
    start_ = 0;
    days_.clear();
    running_ = Day{.Number = day, .Balance = 0, .Sum = {}};
    running_.Sum[Reason::Start.Index()] = balance;
    ++version_;
}

void Ledger::Note(Reason reason, int64_t change) {
    int64_t& sum = running_.Sum[reason.Index()];
    sum = Added(sum, change);
    ++version_;
}

// The running day's Balance changes meaning here, from the opening figure to the closing one. The
// caller's balance is stored as given, without comparing it with the sums.
void Ledger::EndDay(int32_t balance, int32_t next) {
    Day ended = running_;
    ended.Balance = balance;
    days_.push_back(ended);
    if (days_.size() > MaxDays) {
        // Taken before the oldest day is dropped: its closing balance is what the next day's sums
        // start from. The 1001st ended day triggers this, leaving 1000.
        start_ = days_.front().Balance;
        days_.pop_front();
    }
    running_ = Day{.Number = next, .Balance = balance, .Sum = {}};
    ++version_;
}

int64_t Ledger::Balance() const {
    return Added(running_.Balance, Total(running_.Sum));
}

Ledger::Day Ledger::Today() const {
    Day today = running_;
    // The total is 64-bit and may lie outside int32_t, so it is clamped before the cast.
    today.Balance = static_cast<int32_t>(std::clamp<int64_t>(
        Balance(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return today;
}

bool Ledger::Empty() const {
    if (!days_.empty())
        return false;
    // The start is passed over because Begin books it, and a game just begun must still count as
    // empty.
    for (const Reason reason : Reason::All())
        if (reason != Reason::Start && running_[reason] != 0)
            return false;
    return true;
}

void Ledger::Restore(int32_t start, std::deque<Day> days, Day running) {
    start_ = start;
    days_ = std::move(days);
    // The fields are taken over unchecked; a history that does not add up would carry its error
    // into every later balance.
    running_ = running;
    ++version_;
}

bool Ledger::Valid(int32_t start, const std::deque<Day>& days, const Day& running) {
    if (days.size() > MaxDays)
        return false;
    // 64-bit, so that the difference between two int32_t balances cannot overflow.
    int64_t before = start;
    for (const Day& day : days) {
        // Bounded sums cannot overflow their total.
        if (!SumsInRange(day.Sum) || Total(day.Sum) != int64_t{day.Balance} - before)
            return false;
        before = day.Balance;
    }
    // The running day has only its opening balance to match; its sums are limited in size, not in
    // total.
    return SumsInRange(running.Sum) && running.Balance == before;
}

namespace {

// Shared by both rows, so they differ only in the word and in which balance the day carries.
std::string Row(const char* word, const Ledger::Day& day, const std::string& separator) {
    std::string row = std::string(word) + ' ' + std::to_string(day.Number) + " balance " +
                      FormatAmount(day.Balance, 0, separator);
    for (const Reason reason : Reason::All())
        if (day[reason] != 0)
            row += ' ' + std::string(reason.Name()) + ' ' + FormatAmount(day[reason], 0, separator);
    return row;
}

} // namespace

std::string DayRow(const Ledger::Day& day, const std::string& separator) {
    return Row("day", day, separator);
}

std::string TodayRow(const Ledger& ledger, const std::string& separator) {
    return Row("today", ledger.Today(), separator);
}

} // namespace rollopack
