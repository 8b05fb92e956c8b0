// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Engine.h"

namespace rollopack {

Engine::Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
    : game_(screen, clock, dialogs, random, std::move(appDir)) {}

} // namespace rollopack
