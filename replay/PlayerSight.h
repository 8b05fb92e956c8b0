// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace rollopack::replay {

// What a player sees of one control now.
struct ControlSight {
    std::string page;     // the page it stands on; empty: none the player could see
    bool shown = false;   // shown with whatever holds it (its panel)
    bool enabled = false; // takes clicks and keys
};

// The screen as a player sees it: the window's, the driver's, the soak's fake.
class PlayerSight {
public:
    virtual ~PlayerSight() = default;
    virtual std::string ActivePage() const = 0;
    // nullopt: no such control.
    virtual std::optional<ControlSight> Look(const std::string& control) const = 0;
};

enum class Reach { Pressable, NotOnActivePage, Hidden, Disabled, NoSuchControl };

// Whether a player could press (click, type into, pick from) the control now:
// on the active page, shown and enabled.
Reach CouldPress(const PlayerSight& sight, const std::string& control);

// Why not, as the driver prints it after the control's name ("is hidden").
std::string WhyNot(Reach reach);

} // namespace rollopack::replay
