// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace rollopack {

// A game won, as the engine tells it once per game to whoever keeps records.
struct GameWon {
    int32_t Level = 0;      // 0: the free game
    int32_t Difficulty = 0; // a level's 1..3; 0 for the free game, or a level whose is unknown
    int32_t Days = 0;       // from the game's start to the win
    bool CtrlF9 = false;    // Ctrl+F9 raised the balance in this game
    bool Loaded = false;    // played on from a save: counted from the save's day, and
                            // what happened before it is unknown
};

} // namespace rollopack
