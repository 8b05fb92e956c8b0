// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack {

class Engine;

// The game files an action reads, a column of its row.
enum class Reads {
    Nothing,
    SavedGame, // LOAD: the save file and the balance's history beside it
    Level,     // a level's button: its scenario file
};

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
    Reads Files = Reads::Nothing;
};

// One file of the game's that an action reads: where it lies now, and how a
// recording keeps it.
struct GameFileRead {
    std::string Name;     // the game folder's name for it: "save/rlp.sav", "save/scen3.rlp"
    std::string Path;     // where the game reads it
    std::string CopyStem; // a recording's copy: stem, number, extension ("load-1.sav")
    std::string CopyExtension;
    std::size_t MaxBytes = 0; // the most the game itself writes there
};

// Every row, each control once.
const std::vector<PlayerAction>& PlayerActions();

// The row of a control, or nullptr.
const PlayerAction* FindPlayerAction(ControlName control);

// The files the action reads, from its row's column.
std::vector<GameFileRead> FilesRead(const Engine& engine, const PlayerAction& action);

// The file some action reads under this name, or nullopt: where a replay may put
// a recording's copy.
std::optional<GameFileRead> GameFileNamed(const Engine& engine, const std::string& name);

// Presses a row as the window does, at the one boundary.
void Press(Engine& engine, const PlayerAction& action);

// Runs a control's action with its errors let out, for the callers that handle
// them themselves. A control without a row throws IndexError.
void RunAction(Engine& engine, ControlName control);

} // namespace rollopack
