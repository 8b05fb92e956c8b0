// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/FormatAmount.h"
#include "core/GameState.h"
#include "core/ItemCatalog.h"
#include "core/Ledger.h"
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

    // Every change of the balance comes here with its reason, for the ledger.
    void SetSaldo(Reason reason, int32_t saldo) {
        ledger.Note(reason, int64_t{saldo} - state.Saldo);
        state.Saldo = saldo;
    }

    Screen& screen;
    Clock& clock;
    Dialogs& dialogs;
    Random& random;

    GameState state;
    ItemCatalog catalog;
    Ledger ledger; // beside the state: the save file's layout is fixed
    int32_t difficulty = 0;
    std::string appDir; // the program folder with a trailing "/"
    std::string separator = ",";
    // Pictures that could not be read since the window last showed them.
    std::vector<std::string> pictureErrors;
};

} // namespace rollopack
