// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GoalTable.h"

#include <array>

namespace rollopack {

namespace {

// Decides whether a tick ends the game, by testing the tick's facts against a fixed table of goals
// and bankruptcy limits. ReachedGoal walks the rows in order, Holds tests the level first and then
// the row's one condition, and the first match gives the outcome. Nothing is stored between calls,
// so a goal that still holds is found again at the next tick.
enum class LevelIs { Equal, NotEqual };
enum class Test { SaldoAbove, SaldoBelow, MecBig, StockEmpty };

struct Row {
    LevelIs Match;
    int32_t Level;
    Test Check;
    int32_t Limit; // for the balance tests
    GoalRow Outcome;
};

constexpr const char* Bankrupt = "SORRY YOU ARE BANKRUPT!!!";

// In this order: the first row that holds ends the tick.
// clang-format off
constexpr std::array<Row, 10> Rows{{
    {LevelIs::Equal,    0, Test::SaldoAbove, 99999,  {"CONGRATULATIONS!! YOU DID IT!!!", GoalAfter::StayOnPage, true}},
    {LevelIs::Equal,    1, Test::SaldoAbove, 9999,   {"CONGRATULATIONS!! Level 1 completed!", GoalAfter::HideHintsAndShowLevels, true}},
    {LevelIs::Equal,    2, Test::SaldoAbove, 19999,  {"CONGRATULATIONS!! Level 2 completed!", GoalAfter::HideHintsAndShowLevels, true}},
    {LevelIs::Equal,    3, Test::SaldoAbove, 29999,  {"CONGRATULATIONS!! Level 3 completed!", GoalAfter::HideHintsAndShowLevels, true}},
    {LevelIs::Equal,    4, Test::MecBig,     0,      {"CONGRATULATIONS!! Level 4 completed!", GoalAfter::ShowLevels, true}},
    {LevelIs::Equal,    5, Test::StockEmpty, 0,      {"CONGRATULATIONS!! Level 5 completed!", GoalAfter::ShowLevels, true}},
    {LevelIs::Equal,    6, Test::SaldoAbove, 199999, {"CONGRATULATIONS!! Level 6 completed!", GoalAfter::ShowLevels, true}},
    {LevelIs::Equal,    7, Test::SaldoAbove, 999999, {"CONGRATULATIONS!! You completed the whole game!!! You`re the best!!!", GoalAfter::ShowLevels, true}},
    {LevelIs::NotEqual, 7, Test::SaldoBelow, -9999,  {Bankrupt, GoalAfter::StayOnPage, false}},
    {LevelIs::Equal,    7, Test::SaldoBelow, -49999, {Bankrupt, GoalAfter::StayOnPage, false}},
}};
// clang-format on

bool Holds(const Row& row, const GoalFacts& facts) {
    // Two comparisons are compared with each other, so one line serves both kinds of match. At
    // level 3, the NotEqual 7 row gives false == false and matches; at level 7 it gives true ==
    // false and does not.
    const bool levelMatches = (facts.Level == row.Level) == (row.Match == LevelIs::Equal);
    if (!levelMatches)
        return false;
    switch (row.Check) {
    case Test::SaldoAbove:
        // Strictly above, so a limit of 9999 is passed at a balance of 10,000.
        return facts.Saldo > row.Limit;
    case Test::SaldoBelow:
        // Strictly below: with -9999 the game goes on at -9,999 and ends at -10,000.
        return facts.Saldo < row.Limit;
    case Test::MecBig:
        return facts.MecBigSeen;
    case Test::StockEmpty:
        return facts.StockCount == 0;
    }
    return false;
}

} // namespace

const GoalRow* ReachedGoal(const GoalFacts& facts) {
    // The goals stand before the bankruptcies, so at level 4 a tick that saw a MEC-BIG wins even
    // with a balance of -10,000.
    for (const Row& row : Rows)
        if (Holds(row, facts))
            return &row.Outcome;
    // With no outcome, Engine::Tick turns the clock back on.
    return nullptr;
}

} // namespace rollopack
