// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Boundary.h"

#include "display/Pictures.h"

#include <exception>

namespace rollopack {

void RunAtBoundary(GameContext& game, const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& e) {
        // The game's own errors, and whatever else an event lets out.
        game.dialogs.Error(e.what());
    }
    for (const std::string& error : display::TakePictureErrors(game))
        game.dialogs.Error(error);
}

} // namespace rollopack
