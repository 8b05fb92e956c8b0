// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

namespace rollopack::display {

// The balance on every page that shows it.
void ShowSaldo(GameContext& game);
// Label144 and Gauge16 from Day, TicksPerDay and DayTick.
void ShowDay(GameContext& game);
// The day label and gauge position as a tick leaves them; the gauge keeps its maximum.
void ShowDayProgress(GameContext& game);
// The active selector picture follows the difficulty.
void ShowDifficulty(GameContext& game);

} // namespace rollopack::display
