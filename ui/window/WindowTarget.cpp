// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowTarget.h"

#include "ui/window/GameWindow.h"

namespace rollopack::ui {

// Passes a line player's calls on to the window: a press gives nullopt once done or the refusal's
// text, and clock calls go straight to the form.
std::optional<std::string> WindowTarget::Press(const replay::ScriptLine& line) {
    if (const std::optional<Refusal> refused = hands_.Press(line))
        return refused->Text();
    return std::nullopt;
}

bool WindowTarget::ClockOn() const {
    return form_.clock().Running();
}

void WindowTarget::FireClock() {
    form_.Timer1Timer();
}

bool WindowTarget::TickRunning() const {
    return form_.TickRunning();
}

} // namespace rollopack::ui
