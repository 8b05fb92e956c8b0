// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <optional>
#include <string>

namespace rollopack {

// The readable text form of a state: one "Field = value" line per field that is
// not zero, in the save file's order ("Saldo = 10000", "Slots[3].Running = 1").
std::string StateToText(const GameState& state);

// A state from its text form: fields not named are 0; blank lines and lines
// starting with "#" are skipped. Throws GameError naming the line it cannot read.
GameState StateFromText(const std::string& text);

// One field's value by its name, as the text form writes it; empty for an unknown name.
std::optional<int32_t> FieldValue(const GameState& state, const std::string& name);

} // namespace rollopack
