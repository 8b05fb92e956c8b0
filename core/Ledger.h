// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace rollopack {

// Why the balance moved. The order is the order of the chart's bars and of the
// script driver's rows; the short names are part of the driver's output.
enum class Reason : uint8_t {
    JobPaid,
    Rent,
    LatePenalty,
    Publicity,
    MachineBought,
    Repair,
    MachineSold,
    FoilBought,
    FoilReturned,
    Promotion,
    LevelOrLoad, // the balance a game starts with: a jump, not income
    CtrlF9,
};
inline constexpr std::size_t ReasonCount = 12;

// "jobs", "rent", ...: short, lowercase, stable.
const char* ReasonName(Reason reason);

// The balance day by day: per day the sum of each reason's changes and the
// balance at the day's end, for the last MaxDays days, and the day running now.
// The game's figures never depend on it; sums are 64-bit so that a day's
// reasons always add up to its change of balance, clamping included.
class Ledger {
public:
    static constexpr std::size_t MaxDays = 1000;
    using Sums = std::array<int64_t, ReasonCount>;

    struct Day {
        int32_t Number = 0;
        int32_t Balance = 0; // at the day's end; for the running day, at its start
        Sums Sum{};

        bool operator==(const Day&) const = default;
    };

    // An empty history: the running day is `day`, starting at `balance`.
    void Begin(int32_t day, int32_t balance);
    // The balance moved by `change` (the new balance less the old one).
    void Note(Reason reason, int64_t change);
    // The running day ended at `balance`; `next` begins with it.
    void EndDay(int32_t balance, int32_t next);

    // Days that ended, oldest first.
    const std::deque<Day>& Days() const { return days_; }
    // The balance before the oldest day kept.
    int32_t StartBalance() const { return start_; }
    const Day& Running() const { return running_; }
    // The balance the history arrives at now.
    int64_t Balance() const;
    // True while nothing has happened since Begin.
    bool Empty() const;
    // Counts every change of the ended days (a day's end, Begin, Restore): a
    // viewer redraws when it moves.
    uint64_t Version() const { return version_; }

    // Puts back a history that a file held; `Valid` must have accepted it.
    void Restore(int32_t start, std::deque<Day> days, Day running);
    // Whether days and sums add up: each day's reasons sum to its change of
    // balance, no more than MaxDays days, no sum beyond what a game can reach.
    static bool Valid(int32_t start, const std::deque<Day>& days, const Day& running);

    // The largest sum a day's reason may hold in a file.
    static constexpr int64_t MaxSum = int64_t{1} << 56;

private:
    int32_t start_ = 0;
    std::deque<Day> days_;
    Day running_;
    uint64_t version_ = 0;
};

} // namespace rollopack
