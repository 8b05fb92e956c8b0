// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Engine.h"

#include "game/LevelTable.h"

#include <algorithm>

namespace rollopack {

namespace {

// A save keeps no difficulty, but a level's day length gives it away: the
// three of a level all differ. 0 when the file's is none of them.
int32_t DifficultyOfDayLength(int32_t level, int32_t ticksPerDay) {
    if (level < 1 || level > LevelCount)
        return 0;
    const LevelSetup& setup = LevelOf(level);
    for (int32_t d = 1; d <= 3; ++d)
        if (setup.TicksPerDay[d] == ticksPerDay)
            return d;
    return 0;
}

} // namespace

Engine::Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
    : game_(screen, clock, dialogs, random, std::move(appDir)) {}

// A loaded game counts from the save's day: the save cannot say when its game
// began nor whether Ctrl+F9 helped it, so its win is marked as loaded.
void Engine::BeginRun(int32_t difficulty, bool loaded) {
    const GameState& s = game_.state;
    const int32_t level = s.Level;
    run_ = GameRun{.Level = level,
                   .Difficulty = level == 0 ? 0
                                 : loaded   ? DifficultyOfDayLength(level, s.TicksPerDay)
                                            : difficulty,
                   .StartDay = s.Day,
                   .CtrlF9 = false,
                   .Loaded = loaded,
                   .Won = false};
}

void Engine::TellWin() {
    if (run_.Won)
        return;
    run_.Won = true;
    if (!onWin_)
        return;
    const int64_t days = int64_t{game_.state.Day} - run_.StartDay;
    onWin_(GameWon{.Level = run_.Level,
                   .Difficulty = run_.Difficulty,
                   .Days = static_cast<int32_t>(std::clamp<int64_t>(days, 0, INT32_MAX)),
                   .CtrlF9 = run_.CtrlF9,
                   .Loaded = run_.Loaded});
}

} // namespace rollopack
