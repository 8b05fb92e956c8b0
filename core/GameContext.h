#pragma once

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/FormatAmount.h"
#include "core/GameState.h"
#include "core/ItemCatalog.h"
#include "core/Random.h"
#include "core/Screen.h"

#include <string>
#include <utility>
#include <vector>

namespace rollopack {

// One game: its state, the values beside it and the three ports. Every layer
// above works on one of these; the engine owns it.
struct GameContext {
    GameContext(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
        : screen(screen), clock(clock), dialogs(dialogs), random(random),
          appDir(std::move(appDir)) {
        if (this->appDir.empty() || this->appDir.back() != '/')
            this->appDir += '/';
    }

    // An amount in the formats "%5.0n" to "%11.0n" with the locale's separator.
    std::string Amount(int64_t value, int width) const {
        return FormatAmount(value, width, separator);
    }

    Screen& screen;
    Clock& clock;
    Dialogs& dialogs;
    Random& random;

    GameState state;
    ItemCatalog catalog;
    int32_t difficulty = 0;
    std::string appDir; // the program folder with a trailing "/"
    std::string separator = ",";
    // Pictures that could not be read since the window last showed them.
    std::vector<std::string> pictureErrors;
};

} // namespace rollopack
