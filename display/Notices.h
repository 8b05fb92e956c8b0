// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>
#include <string>

namespace rollopack::display {

// A routine notice of the day (rent, a finished job, a late order): always kept
// in the message log and shown on the main page's notice line. One with a box
// (boxText) shows it as the game always has, unless the player chose to have
// such notices in the log only.
void Notice(GameContext& game, const std::string& text, const std::string& boxText = {});

// The notice line alone, without a log entry; empty clears it.
void ShowNoticeLine(GameContext& game, const std::string& text);

// An order by what it is: "Order 2, 500 teddy bears".
std::string OrderName(const GameContext& game, int32_t position, const Order& order);
// Its quantity and product: "500 teddy bears".
std::string JobName(const GameContext& game, const Order& order);

// What the notice line says at the start of a free game, until the first notice.
extern const char* const FirstSteps;

} // namespace rollopack::display
