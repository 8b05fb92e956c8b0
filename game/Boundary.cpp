// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Boundary.h"

#include "display/Pictures.h"
#include "game/Engine.h"
#include "game/PlayerActions.h"

#include <exception>

namespace rollopack {

// Carries player and clock events into the engine and turns exceptions into error boxes. The
// static makers fill a PlayerEvent with the fields its kind needs, and Pass picks the engine call
// by that kind, with the watch told before and after. Picture errors gathered in the context are
// taken out after the event, whether it failed or not, so they do not wait for the next one.
void RunAtBoundary(GameContext& game, const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& e) {
        // The game's own errors, and whatever else an event lets out.
        game.dialogs.Error(e.what());
    }
    for (const std::string& error : display::TakePictureErrors(game))
        game.dialogs.Error(error);
}

PlayerEvent PlayerEvent::Pressed(const PlayerAction& action) {
    PlayerEvent e;
    e.kind = Kind::Press;
    // Only the address is kept, so the action has to outlive the event.
    e.action = &action;
    return e;
}

PlayerEvent PlayerEvent::Released(const PlayerAction& list, int32_t line) {
    PlayerEvent e;
    e.kind = Kind::Release;
    e.action = &list;
    e.line = line;
    return e;
}

PlayerEvent PlayerEvent::Toggled(const std::string& checkBox) {
    PlayerEvent e;
    e.kind = Kind::Toggle;
    e.control = checkBox;
    return e;
}

PlayerEvent PlayerEvent::KeyUp(bool f9, bool ctrl, bool shift, bool alt) {
    PlayerEvent e;
    e.kind = Kind::Key;
    e.f9 = f9;
    e.ctrl = ctrl;
    e.shift = shift;
    e.alt = alt;
    return e;
}

PlayerEvent PlayerEvent::ClockTick() {
    // The defaults already describe a tick, as kind starts as Kind::Tick.
    return PlayerEvent{};
}

void Boundary::Pass(const PlayerEvent& event) {
    if (watch_)
        watch_->Before(engine_, event);
    switch (event.kind) {
    case PlayerEvent::Kind::Press:
    case PlayerEvent::Kind::Release:
        // The selected line is not handed on here; event.line is there for the watch to read.
        if (event.action)
            Press(engine_, *event.action);
        break;
    case PlayerEvent::Kind::Toggle:
        // Nothing runs, yet the watch still gets both calls for a toggle.
        break;
    case PlayerEvent::Kind::Key:
        RunAtBoundary(engine_.Context(),
                      [&] { engine_.FormKeyUp(event.f9, event.ctrl, event.shift, event.alt); });
        break;
    case PlayerEvent::Kind::Tick:
        // A count, not a flag: should a tick pass inside another's open box, TickRunning stays
        // true until the outer one ends.
        ++ticks_;
        RunAtBoundary(engine_.Context(), [&] { engine_.Tick(); });
        --ticks_;
        break;
    }
    if (watch_)
        watch_->After(engine_, event);
}

void Boundary::Run(const std::function<void()>& step) {
    RunAtBoundary(engine_.Context(), step);
}

} // namespace rollopack
