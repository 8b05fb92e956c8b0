// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rollopack {

class Engine;

// One control a player presses and what it does: the only link between a
// control and its action. The window wires its widgets from these rows, the
// script driver and the soak press them, the binding walk checks them.
struct PlayerAction {
    ControlName Control;              // also its widget's object name
    PageName Page;                    // the page it stands on
    std::optional<ControlName> Panel; // a panel that hides it with itself
    // The action, given Argument: the place, model, building, lot, level or
    // difficulty the control stands for (the control's tag), or 0.
    void (*Run)(Engine& engine, int32_t argument);
    int32_t Argument;
};

// Every row, each control once.
const std::vector<PlayerAction>& PlayerActions();

// The row of a control, or nullptr.
const PlayerAction* FindPlayerAction(ControlName control);

// Presses a row as the window does, at the one boundary.
void Press(Engine& engine, const PlayerAction& action);

// Runs a control's action with its errors let out, for the callers that handle
// them themselves. A control without a row throws IndexError.
void RunAction(Engine& engine, ControlName control);

} // namespace rollopack
