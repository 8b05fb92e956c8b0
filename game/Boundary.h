// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <functional>

namespace rollopack {

// Runs one event of the game (a player's action, a key, a clock tick) as the
// window does: whatever it throws ends the event and shows in the error box,
// then the pictures it could not read each get their own box. Nothing thrown
// goes further, so the game goes on waiting for the player.
void RunAtBoundary(GameContext& game, const std::function<void()>& event);

} // namespace rollopack
