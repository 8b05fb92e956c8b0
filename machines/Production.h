// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>

namespace rollopack::machines {

// One tick of one place: wear, loss, production and a finished job.
void RunPlace(GameContext& game, int32_t place);

} // namespace rollopack::machines
