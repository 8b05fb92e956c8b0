// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"
#include "core/GameWon.h"

#include <functional>
#include <string>
#include <utility>

namespace rollopack {

// The buttons that only move between pages (and start or stop the clock); their
// controls are in the player actions.
enum class NavButton {
    Continue,
    NewGame,
    Exit,
    Menu,
    MachineryShop,
    Publicity,
    Building,
    WrapRollShop,
    BackFromShop,
    BackFromPublicity,
    BackFromBuilding,
    BackFromFoilShop,
};

// The game layer over one game context: start-up and the new game, the clock's
// tick and the keys, LOAD and SAVE, levels and difficulty, the page flow. What
// a control does beyond these is its row in the player actions (PlayerActions.h),
// which calls the subsystems over Context().
class Engine {
public:
    Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir);

    GameContext& Context() { return game_; }
    const GameContext& Context() const { return game_; }

    // The save file's full path; by default save/rlp.sav in the program folder.
    // The window moves it when the program folder is not the player's to write.
    std::string SaveFile() const;
    void SetSaveFile(std::string path) { saveFile_ = std::move(path); }

    // Hears of each game's win, once per game, after its box; nullptr: nobody.
    void SetOnWin(std::function<void(const GameWon&)> onWin) { onWin_ = std::move(onWin); }

    // ---- start-up and new game (game/NewGame.cpp)
    void FormCreate(); // title page
    void NewGame();    // FormActivate; also FREE GAME's second step

    // ---- day clock and keys (game/DayClock.cpp)
    void Tick(); // Timer1Timer
    void FormKeyUp(bool isF9, bool ctrl, bool shift, bool alt);

    // ---- save file (game/SaveGame.cpp)
    void SaveButton();
    void LoadButton();
    // Reads a save or scenario file into the state and refreshes every display.
    void LoadGameFile(const std::string& path);

    // ---- page flow (game/PageFlow.cpp)
    void Navigate(NavButton button);
    void ShowMainAndRun(); // main page, clock on: BUY, HIRE, EXECUTE, LOAD, level starts

    // ---- levels (game/Levels.cpp)
    void FreeGame();
    void StartLevel(int32_t n);
    void ChooseDifficulty(int32_t d);

private:
    // The game now played, from its start, for the records: a new game, a
    // level or a LOAD begins one.
    struct GameRun {
        int32_t Level = 0;
        int32_t Difficulty = 0;
        int32_t StartDay = 0;
        bool CtrlF9 = false;
        bool Loaded = false;
        bool Won = false;
    };
    void BeginRun(int32_t difficulty, bool loaded);
    // The goal box comes at every tick while the goal holds: only the first counts.
    void TellWin();

    GameContext game_;
    std::string saveFile_; // empty: save/rlp.sav in the program folder
    GameRun run_;
    std::function<void(const GameWon&)> onWin_;
};

} // namespace rollopack
