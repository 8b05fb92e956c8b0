// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/PlayerSight.h"

namespace rollopack::replay {

// Decides whether a player could press a control and words the reason. The first failed test wins,
// so a hidden control on another page is reported as not on the active page.
Reach CouldPress(const PlayerSight& sight, const std::string& control) {
    const std::optional<ControlSight> seen = sight.Look(control);
    if (!seen)
        return Reach::NoSuchControl;
    // Tested on its own so that an empty page never matches an empty active page.
    if (seen->page.empty() || seen->page != sight.ActivePage())
        return Reach::NotOnActivePage;
    if (!seen->shown)
        return Reach::Hidden;
    if (!seen->enabled)
        return Reach::Disabled;
    return Reach::Pressable;
}

std::string WhyNot(Reach reach) {
    switch (reach) {
    case Reach::Pressable:
        return "can be pressed";
    case Reach::NotOnActivePage:
        return "is not on the active page";
    case Reach::Hidden:
        return "is hidden";
    case Reach::Disabled:
        return "is disabled";
    case Reach::NoSuchControl:
        break;
    }
    return "is no control";
}

} // namespace rollopack::replay
