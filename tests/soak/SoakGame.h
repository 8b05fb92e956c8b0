// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Errors.h"
#include "game/Engine.h"
#include "tests/support/FakePorts.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rollopack::soak {

// A program folder for soak and fuzz runs: the item catalogue and the level files,
// on a memory file system where there is one. Removed with the object.
class SoakFolder {
public:
    SoakFolder(const std::string& itemFile, const std::string& scenarioDir);
    ~SoakFolder();
    SoakFolder(const SoakFolder&) = delete;
    SoakFolder& operator=(const SoakFolder&) = delete;

    const std::string& Path() const { return path_; } // with a trailing "/"
    // Takes away what a game wrote (the save file), so each run starts alike.
    void Reset() const;

private:
    std::string path_;
};

// The engine on the test fakes, started as the window starts it.
struct Game {
    Game(const std::string& appDir, uint32_t seed);

    // A handler as the window runs it: errors end up in the error box.
    void Press(const std::function<void(Engine&)>& handler);

    test::FakeScreen screen;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    test::ScriptedRandom random;
    Engine engine;
};

// One thing the player (or the clock) can do, and where a player can do it.
struct Action {
    std::string name;
    const char* page = nullptr; // nullptr: on any page
    std::string control;        // "": nothing to be shown or enabled
    std::string parent;         // a panel that hides the control with it
    bool needsClock = false;    // a tick fires only while the clock runs
    // EXIT, MENU and the restarts (FREE GAME, the levels): chosen seldom at
    // random, so that games run long and get deep.
    bool seldom = false;
    std::function<void(Game&)> run;
};

// Every handler of the game, every lot, model, place, building and level, the
// publicity check boxes, the foil combo, list lines, answers to questions, keys.
const std::vector<Action>& Actions();

// Whether a player could make this press now, by the fake screen.
bool PlayerCouldPress(const Game& game, const Action& action);

// The first rule of the game the state or the screen breaks, if any.
std::optional<std::string> BrokenInvariant(const Game& game);

// The states differ in a field that SAVE and LOAD keep: its name and both values.
std::optional<std::string> RoundTripDifference(const GameState& saved, const GameState& loaded);

// Everything the fake screen shows, for "nothing changed" checks.
bool SameScreen(const test::FakeScreen& a, const test::FakeScreen& b);

} // namespace rollopack::soak
