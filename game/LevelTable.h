// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "core/GameState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rollopack {

// One level of the levels page and the values its button sets after the load.
struct LevelSetup {
    ControlName Button;           // "ColorButton5", ...
    ControlName StoryLabel;       // "Label184", ...
    const char* Story;            // exact text
    const char* ScenarioFile;     // relative to the program folder: "save/scen1.rlp"
    std::optional<int32_t> Saldo; // empty: as the file holds it
    // Rolls per foil 1..8 after the load; empty entries keep the file's value.
    OneBased<std::optional<int32_t>, FoilCount> FoilStock;
    // Conditions of places 1..8 (level 7 only).
    std::optional<OneBased<int32_t, PlaceCount>> Conditions;
    OneBased<int32_t, 3> TicksPerDay; // EASY, NORMAL, HARD
    int32_t HouseFree6;
    std::vector<const char*> Hints; // empty: Memo1 hidden
};

inline constexpr int LevelCount = 7;
// Level 1..7; any other level throws IndexError.
const LevelSetup& LevelOf(int32_t level);

} // namespace rollopack
