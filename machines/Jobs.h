// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::machines {

void LoadJob(GameContext& game, int32_t place);      // SpeedButton13Click
void StartMachine(GameContext& game, int32_t place); // SpeedButton14Click
void StopMachine(GameContext& game, int32_t place);  // SpeedButton15Click
void TakeBack(GameContext& game, int32_t place);     // ColorButton17Click
// Returns the job to the stock list; false when the list was full and the job was dropped.
bool ItemTakeBack(GameContext& game, int32_t place);

} // namespace rollopack::machines
