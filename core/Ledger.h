// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace rollopack {

// One reason the balance moves: its short name (the script driver's rows and
// the history file carry it), the chart's label and colour, and the rules that
// book it.
struct ReasonRow {
    std::string_view Name;
    std::string_view Label;
    uint32_t Colour; // 0xRRGGBB
    std::string_view BookedBy;
};

// Every reason, in the order of the chart's bars and the driver's rows. The
// colours are Paul Tol's eleven-colour qualitative scheme, chosen to stay apart
// for players with a colour-vision deficiency; pairs read side by side (rent
// and penalties, sales and Ctrl+F9) differ in lightness as well as hue.
// A reason is only ever added or removed here: history files name their
// reasons, so one written before a change still loads after it.
inline constexpr ReasonRow ReasonTable[] = {
    {"jobs", "jobs paid", 0x117733, "a finished job's price, in the tick"},
    {"rent", "rent", 0x332288, "the building's rent as every seventh day begins"},
    {"penalty", "late penalties", 0xCC6677, "a late order's fifth of its price as a day begins"},
    {"publicity", "publicity", 0xAA4499, "EXECUTE on the publicity page"},
    {"machine", "machines bought", 0x6699CC, "BUY in the machinery shop"},
    {"repair", "repairs", 0x999933, "REPAIR on a machine panel"},
    {"sale", "machines sold", 0x88CCEE, "SELL on a machine panel"},
    {"foil", "foil bought", 0xDDCC77, "BUY in the wrap roll shop"},
    {"promotion", "promotions", 0x44AA99, "the foil promotion bought"},
    {"start", "start", 0x882255, "the balance a new game, a level or a LOAD starts with"},
    {"ctrl-f9", "Ctrl+F9", 0x661100, "Ctrl+F9"},
};
inline constexpr std::size_t ReasonCount = std::size(ReasonTable);

// A row of the table: made only from a name the table holds, so no other
// reason can be booked.
class Reason {
public:
    static const Reason JobPaid;
    static const Reason Rent;
    static const Reason LatePenalty;
    static const Reason Publicity;
    static const Reason MachineBought;
    static const Reason Repair;
    static const Reason MachineSold;
    static const Reason FoilBought;
    static const Reason Promotion;
    static const Reason Start;
    static const Reason CtrlF9;

    constexpr std::size_t Index() const { return index_; }
    constexpr const ReasonRow& Row() const { return ReasonTable[index_]; }
    constexpr std::string_view Name() const { return Row().Name; }
    constexpr bool operator==(const Reason&) const = default;

    // Every reason, in the table's order.
    static constexpr std::array<Reason, ReasonCount> All() {
        std::array<Reason, ReasonCount> all{};
        for (std::size_t i = 0; i < ReasonCount; ++i)
            all[i].index_ = static_cast<uint8_t>(i);
        return all;
    }

private:
    constexpr Reason() = default;
    consteval explicit Reason(std::string_view name) : index_(IndexOf(name)) {}

    static consteval uint8_t IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < ReasonCount; ++i)
            if (ReasonTable[i].Name == name)
                return static_cast<uint8_t>(i);
        throw "no reason of that name in the table";
    }

    uint8_t index_ = 0;
};

inline constexpr Reason Reason::JobPaid{"jobs"};
inline constexpr Reason Reason::Rent{"rent"};
inline constexpr Reason Reason::LatePenalty{"penalty"};
inline constexpr Reason Reason::Publicity{"publicity"};
inline constexpr Reason Reason::MachineBought{"machine"};
inline constexpr Reason Reason::Repair{"repair"};
inline constexpr Reason Reason::MachineSold{"sale"};
inline constexpr Reason Reason::FoilBought{"foil"};
inline constexpr Reason Reason::Promotion{"promotion"};
inline constexpr Reason Reason::Start{"start"};
inline constexpr Reason Reason::CtrlF9{"ctrl-f9"};

// The balance day by day: per day the sum of each reason's changes and the
// balance at the day's end, for the last MaxDays days, and the day running now.
// A day is the day label's: what is charged as a day begins is that day's. The
// history starts from nothing, with the balance a game starts with booked as
// `start`, so each day's reasons add up from zero. The game's figures never
// depend on it; sums are 64-bit so that a day's reasons always add up to its
// change of balance, clamping included.
class Ledger {
public:
    static constexpr std::size_t MaxDays = 1000;
    using Sums = std::array<int64_t, ReasonCount>;

    struct Day {
        int32_t Number = 0;
        int32_t Balance = 0; // at the day's end; for the running day, at its start
        Sums Sum{};

        int64_t operator[](Reason reason) const { return Sum[reason.Index()]; }
        bool operator==(const Day&) const = default;
    };

    // A history with no day yet: the running day is `day`, and the game starts
    // with `balance`, booked as `start`.
    void Begin(int32_t day, int32_t balance);
    // The balance moved by `change` (the new balance less the old one).
    void Note(Reason reason, int64_t change);
    // The running day ended at `balance`; `next` begins with it.
    void EndDay(int32_t balance, int32_t next);

    // Days that ended, oldest first.
    const std::deque<Day>& Days() const { return days_; }
    // The balance before the oldest day kept: 0 until the oldest days make room.
    int32_t StartBalance() const { return start_; }
    const Day& Running() const { return running_; }
    // The running day with the balance it has now, within the game's range:
    // the chart's "today".
    Day Today() const;
    // The balance the history arrives at now.
    int64_t Balance() const;
    // True while nothing but the start has happened since Begin.
    bool Empty() const;
    // Counts every change: a viewer redraws when it moves.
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

// The chart's row of a day, as the script driver prints it:
// "day 12 balance 10,990 jobs 485 rent -800" (each reason that moved the
// balance that day, in the table's order, in the game's amount format).
std::string DayRow(const Ledger::Day& day, const std::string& separator);
// The day in progress in the same form, with its balance now:
// "today 15 balance 4,794 jobs 485".
std::string TodayRow(const Ledger& ledger, const std::string& separator);

} // namespace rollopack
