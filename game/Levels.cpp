// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Engine.h"

#include "display/Controls.h"
#include "display/Notices.h"
#include "display/PanelControls.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "game/LevelTable.h"

#include <string>
#include <vector>

namespace rollopack {

namespace {

constexpr int32_t Normal = 2;

bool IsDifficulty(int32_t d) {
    return control::DifficultyPictures.InRange(d);
}

} // namespace

// NewGame reads the catalogue before it changes anything, so if that read throws, the page and the
// clock stay as they were and only the hint box is already hidden.
void Engine::FreeGame() {
    game_.screen.SetVisible(control::HintBox, false);
    NewGame();
    ShowMainAndRun();
}

void Engine::StartLevel(int32_t n) {
    const LevelSetup& level = LevelOf(n);
    // A scenario that cannot be read throws here, before anything of the level is set.
    LoadGameFile(game_.appDir + level.ScenarioFile);

    GameState& s = game_.state;
    s.Level = n;
    if (level.Saldo)
        game_.SetSaldo(Reason::Start, *level.Saldo);
    // An entry of 0 is a value and empties that foil; only an entry without a value keeps the
    // file's rolls.
    for (int f = 1; f <= FoilCount; ++f)
        if (const auto rolls = level.FoilStock[f])
            s.FoilStock[f] = *rolls;
    if (level.Conditions) {
        for (int p = 1; p <= PlaceCount; ++p) {
            s.Slots[p].Condition = (*level.Conditions)[p];
            game_.screen.SetGaugePos(PanelOf(p).ConditionGauge, s.Slots[p].Condition);
        }
    }
    // Difficulty is 1..3 once a game has begun; before that a level plays at NORMAL.
    const int32_t d = IsDifficulty(game_.difficulty) ? game_.difficulty : Normal;
    s.TicksPerDay = level.TicksPerDay[d];
    s.HouseFree[6] = level.HouseFree6;
    // LoadGameFile began the ledger with the file's balance, and the level's Saldo may have
    // replaced it since, so the ledger begins again from the final one.
    game_.ledger.Begin(s.Day, s.Saldo);
    BeginRun(d, false);
    game_.messages.Clear();
    display::ShowNoticeLine(game_, "");

    // LoadGameFile drew these from the file's values; they are drawn again because the level's own
    // values were set after it.
    display::ShowDay(game_);
    display::ShowSaldo(game_);
    display::ShowYourFoil(game_);
    display::ShowHouse(game_);
    display::HousesOnOff(game_);

    if (level.Hints.empty()) {
        game_.screen.SetVisible(control::HintBox, false);
    } else {
        game_.screen.SetMemoLines(control::HintBox,
                                  std::vector<std::string>(level.Hints.begin(), level.Hints.end()));
        game_.screen.SetVisible(control::HintBox, true);
    }
    ShowMainAndRun();
}

// Stores the choice for the next StartLevel; TicksPerDay of the game in progress is not touched.
void Engine::ChooseDifficulty(int32_t d) {
    if (!IsDifficulty(d))
        return;
    game_.difficulty = d;
    display::ShowDifficulty(game_);
}

} // namespace rollopack
