// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/Controls.h"
#include "display/Notices.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/StatusDisplay.h"
#include "game/Engine.h"
#include "game/GoalTable.h"
#include "machines/Production.h"
#include "shops/MachineShop.h"
#include "shops/RollShop.h"

#include <algorithm>

namespace rollopack {

namespace {

constexpr int32_t MecBig = 15;

// Every order in the stock list comes one day nearer its deadline; a late one
// costs a fifth of its price each day.
void CountDownDeadlines(GameContext& game) {
    GameState& s = game.state;
    const int32_t n = std::clamp<int32_t>(s.StockCount, 0, MaxStock);
    for (int32_t i = 1; i <= n; ++i) {
        Order& order = s.Stock[i];
        order.Days = SubClamped(order.Days, 1);
        if (order.Days >= 0)
            continue;
        const int32_t penalty = order.Price / 5;
        // The box names the stock position as it always has; the log names the order.
        display::Notice(game,
                        display::OrderName(game, i, order) + ", is over time: penalty $" +
                            game.Amount(penalty, 1),
                        "The order " + std::to_string(i) + " is over time! A penalty of $" +
                            std::to_string(penalty) + "!");
        game.SetSaldo(Reason::LatePenalty, SubClamped(s.Saldo, penalty));
        display::ShowSaldo(game);
    }
}

void EndDay(GameContext& game) {
    GameState& s = game.state;
    s.DayTick = 0;
    s.Day = AddClamped(s.Day, 1);
    // The day label's day: what is charged as the new day begins is the new day's.
    game.ledger.EndDay(s.Saldo, s.Day);
    if (s.Day > 0) {
        if (s.Day % 7 == 0 && OneBased<Building, BuildingCount>::InRange(s.House)) {
            const int32_t rent = Buildings()[s.House].Rent;
            game.SetSaldo(Reason::Rent, SubClamped(s.Saldo, rent));
            display::Notice(game, "Rent of the week for building " + std::to_string(s.House) +
                                      ": $" + game.Amount(rent, 1));
        }
        if (s.ShopRestockDays > 0 && s.Day % s.ShopRestockDays == 0)
            shops::CreateShop(game);
        if (s.PromoDays > 0 && s.Day % s.PromoDays == 0)
            shops::NewFoilPromo(game);
    }
    CountDownDeadlines(game);
    // The lines' hints tell the deadlines as they are now.
    if (s.StockCount > 0)
        display::ShowStockHints(game);
}

void GoalReached(GameContext& game, const GoalRow& goal) {
    game.dialogs.Message(goal.Message);
    switch (goal.After) {
    case GoalAfter::StayOnPage:
        break;
    case GoalAfter::HideHintsAndShowLevels:
        game.screen.SetVisible(control::HintBox, false);
        game.screen.SetActivePage(page::Levels);
        break;
    case GoalAfter::ShowLevels:
        game.screen.SetActivePage(page::Levels);
        break;
    }
}

// A tick whose step fails ends, not the game: no step before the goal check
// stops the clock, so it comes back on.
class ClockBackOnFailure {
public:
    explicit ClockBackOnFailure(Clock& clock) : clock_(clock) {}
    ~ClockBackOnFailure() {
        if (armed_)
            clock_.Enable();
    }
    void Disarm() { armed_ = false; }

private:
    Clock& clock_;
    bool armed_ = true;
};

} // namespace

// Timer1Timer. The timer is off for the whole tick, so its message boxes let no
// other tick in; it comes back on only when the game goes on.
void Engine::Tick() {
    GameState& s = game_.state;
    game_.clock.Disable();
    ClockBackOnFailure onFailure(game_.clock);
    s.DayTick = AddClamped(s.DayTick, 1);
    bool mecBigSeen = false;
    for (int place = 1; place <= PlaceCount; ++place) {
        // Noted before the place can be lost in this tick.
        if (s.Slots[place].Model == MecBig)
            mecBigSeen = true;
        machines::RunPlace(game_, place);
    }
    if (s.DayTick > s.TicksPerDay)
        EndDay(game_);
    display::ShowSaldo(game_);
    display::ShowDayProgress(game_);

    const GoalRow* goal = ReachedGoal(
        {.Level = s.Level, .Saldo = s.Saldo, .StockCount = s.StockCount, .MecBigSeen = mecBigSeen});
    onFailure.Disarm();
    if (goal) {
        GoalReached(game_, *goal);
        if (goal->Won)
            TellWin();
    } else
        game_.clock.Enable();
}

// Ctrl+F9, the game's hidden key: shown at the next refresh of the balance.
void Engine::FormKeyUp(bool isF9, bool ctrl, bool shift, bool alt) {
    if (isF9 && ctrl && !shift && !alt) {
        game_.SetSaldo(Reason::CtrlF9, AddClamped(game_.state.Saldo, 1000));
        run_.CtrlF9 = true;
    }
}

} // namespace rollopack
