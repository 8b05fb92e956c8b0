// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace rollopack {

// What a tick has seen when it checks for the end of the game.
struct GoalFacts {
    int32_t Level;
    int32_t Saldo;
    int32_t StockCount;
    bool MecBigSeen; // a MEC-BIG stood in some place at the start of the tick
};

// What follows the message of a reached goal or a bankruptcy; the clock stays
// stopped in every case.
enum class GoalAfter {
    StayOnPage,            // the free game's goal, bankruptcy
    ShowLevels,            // the levels page
    HideHintsAndShowLevels // Memo1 hidden, then the levels page
};

struct GoalRow {
    const char* Message;
    GoalAfter After;
    bool Won; // a goal reached, not a bankruptcy
};

// The first row of the goal and bankruptcy table that holds, or nullptr.
const GoalRow* ReachedGoal(const GoalFacts& facts);

} // namespace rollopack
