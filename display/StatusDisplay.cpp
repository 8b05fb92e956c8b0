// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/StatusDisplay.h"

#include "display/Controls.h"

#include <string>

namespace rollopack::display {

// Copies the balance, the day and the difficulty from the game context to the screen, changing no
// game state, so a caller has to call again after each change.
void ShowSaldo(GameContext& game) {
    const std::string text = "BALANCE: $" + game.Amount(game.state.Saldo, 11);
    for (ControlName label : control::BalanceLabels)
        game.screen.SetText(label, text);
}

void ShowDayProgress(GameContext& game) {
    game.screen.SetText(control::DayLabel, "Day " + std::to_string(game.state.Day));
    game.screen.SetGaugePos(control::DayGauge, game.state.DayTick);
}

void ShowDay(GameContext& game) {
    game.screen.SetText(control::DayLabel, "Day " + std::to_string(game.state.Day));
    // A changed TicksPerDay reaches the gauge only here, since ShowDayProgress sets just the
    // position.
    game.screen.SetGaugeMax(control::DayGauge, game.state.TicksPerDay);
    game.screen.SetGaugePos(control::DayGauge, game.state.DayTick);
}

void ShowDifficulty(GameContext& game) {
    // Every picture is set, so the old choice goes off as the new one comes on; a difficulty
    // outside the range leaves none active.
    for (int32_t d = 1; d <= control::DifficultyPictures.Size; ++d)
        game.screen.SetAnimationActive(control::DifficultyPictures[d], d == game.difficulty);
}

} // namespace rollopack::display
