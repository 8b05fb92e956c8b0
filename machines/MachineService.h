// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::machines {

void Repair(GameContext& game, int32_t place);  // ColorButton16Click
void Sell(GameContext& game, int32_t place);    // ColorButton18Click
void Destroy(GameContext& game, int32_t place); // ColorButton19Click
// The place loses its machine; the callers have stopped it and emptied its job.
void DeleteMachine(GameContext& game, int32_t place);
int32_t RepairCost(int32_t model, int32_t condition);
int32_t SalePrice(int32_t model, int32_t condition);

} // namespace rollopack::machines
