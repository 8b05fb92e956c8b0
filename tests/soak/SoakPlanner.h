// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "tests/soak/SoakGame.h"

#include <cstdint>
#include <optional>

namespace rollopack::soak {

// A player who wants a big workshop: money by Ctrl+F9 when it runs low, the
// eight-place building, a machine on every place, foil, publicity until the
// board is full, small orders into the stock list, every machine loaded and
// running, then the clock; now and then a hoarding of orders until the list
// holds 99 lines, and a SAVE. It only picks one of Actions(); the caller presses
// it, so its presses are checked, recorded and replayed like every other.
class Planner {
public:
    // The action such a player makes next, or nullopt when there is none.
    std::optional<int> Next(const Game& game);

private:
    std::optional<int> OnMainPage(const Game& game);
    std::optional<int> Publicity(const Game& game);
    std::optional<int> Orders(const Game& game);
    // Accepts until the stock list is full, the board thinned to the standing offer.
    std::optional<int> Fill(const Game& game);
    // Offers enough looked at, none small enough, the stock list has room.
    bool NothingFits(const GameState& s) const;
    std::optional<int> IdleMachines(const Game& game);
    std::optional<int> Misfit(const Game& game);
    std::optional<int> FoilFor(const Game& game, int32_t foil, int32_t rolls);
    std::optional<int> BuyMachine(const Game& game);
    // The next step on the way to page, or nullopt when there.
    std::optional<int> Toward(const Game& game, PageName page);
    // Goes to page and presses what is there to press.
    std::optional<int> On(const Game& game, PageName page, int action);
    // Ctrl+F9 until cost can be paid.
    std::optional<int> Afford(const Game& game, int64_t cost);

    int browsed_ = 0; // offers passed over since the last accept
    int32_t lastStockTotal_ = 0;
    int publicityRounds_ = 0; // EXECUTEs still wanted in a row
    int sinceSave_ = 0;       // planned presses since the last SAVE
    int sinceFill_ = 0;       // planned presses since the last hoarding began
    bool filling_ = false;    // hoarding: no loads, every order that fits accepted
};

} // namespace rollopack::soak
