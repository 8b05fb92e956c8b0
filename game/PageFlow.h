// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "game/Engine.h"

#include <optional>
#include <span>

namespace rollopack {

enum class ClockSwitch { On, Off };

// Where a navigation button leads, and whether the game's clock runs there.
struct PageRule {
    NavButton Button;
    std::optional<PageName> Page; // none: the button closes the window
    ClockSwitch Clock;
};

// The page flow: one rule a button.
std::span<const PageRule> PageFlow();

// The rule of a button.
const PageRule& PageRuleOf(NavButton button);

} // namespace rollopack
