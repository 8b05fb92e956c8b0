// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/FormatAmount.h"
#include "core/GameState.h"
#include "core/ItemCatalog.h"
#include "core/Ledger.h"
#include "core/MessageLog.h"
#include "core/Random.h"
#include "core/Screen.h"

#include <string>
#include <utility>
#include <vector>

namespace rollopack {

// One game: its state, the values beside it and the three ports. Every layer
// above works on one of these; the engine owns it. Every box goes through
// `dialogs`, which keeps it in the message log before the player sees it.
struct GameContext {
    GameContext(Screen& screen, Clock& clock, Dialogs& boxes, Random& random, std::string appDir)
        : screen(screen), clock(clock), dialogs(loggedBoxes), random(random),
          appDir(std::move(appDir)), loggedBoxes(boxes, messages, state.Day) {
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
    MessageLog messages; // beside the state, as the ledger
    // The player's choice, set by the window: the day's routine notices that
    // would show a box (late penalties) go to the log and the notice line only.
    bool noticesInLog = false;
    LoggedDialogs loggedBoxes;
};

} // namespace rollopack
