// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rollopack {

class Engine;
struct PlayerAction;

// Runs one event of the game (a player's action, a key, a clock tick) as the
// window does: whatever it throws ends the event and shows in the error box,
// then the pictures it could not read each get their own box. Nothing thrown
// goes further, so the game goes on waiting for the player.
void RunAtBoundary(GameContext& game, const std::function<void()>& event);

// One thing the player or the clock does, as it reaches the game.
struct PlayerEvent {
    enum class Kind {
        Press,   // a control's row: a button, a picture
        Release, // the mouse released over a list: its row, with the line selected
        Toggle,  // a check box: the game reads it later, nothing runs now
        Key,     // a key released
        Tick,    // the clock
    };
    Kind kind = Kind::Tick;
    const PlayerAction* action = nullptr; // Press, Release
    std::string control;                  // Toggle: the check box
    int32_t line = 0;                     // Release: the line selected, 0: none
    bool f9 = false, ctrl = false, shift = false, alt = false; // Key

    static PlayerEvent Pressed(const PlayerAction& action);
    static PlayerEvent Released(const PlayerAction& list, int32_t line);
    static PlayerEvent Toggled(const std::string& checkBox);
    static PlayerEvent KeyUp(bool f9, bool ctrl, bool shift, bool alt);
    static PlayerEvent ClockTick();
};

// Sees every event pass the boundary, just before and just after it runs (the
// recorder).
class BoundaryWatch {
public:
    virtual ~BoundaryWatch() = default;
    virtual void Before(Engine& engine, const PlayerEvent& event) = 0;
    virtual void After(Engine& engine, const PlayerEvent& event) = 0;
};

// The one way the window's events reach the game.
class Boundary {
public:
    explicit Boundary(Engine& engine) : engine_(engine) {}

    // nullptr: nobody watches.
    void SetWatch(BoundaryWatch* watch) { watch_ = watch; }
    // Runs the event at the boundary, with the watch around it.
    void Pass(const PlayerEvent& event);
    // The window's own start-up steps, which no player makes.
    void Run(const std::function<void()>& step);
    // Whether a clock tick is passing now (its boxes are open inside it).
    bool TickRunning() const { return ticks_ > 0; }

private:
    Engine& engine_;
    BoundaryWatch* watch_ = nullptr;
    int ticks_ = 0;
};

} // namespace rollopack
