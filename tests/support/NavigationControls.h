// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/Controls.h"
#include "game/PageFlow.h"
#include "game/PlayerActions.h"

#include <optional>

namespace rollopack::test {

// The control of each navigation button, as the player actions bind them (the
// binding walk presses each through the window); where each leads is the page
// flow's.
struct NavigationControl {
    ControlName Control;
    NavButton Button;
};

inline constexpr NavigationControl NavigationControls[] = {
    {control::NewGameButton, NavButton::NewGame},
    {control::ContinueButton, NavButton::Continue},
    {control::ExitButton, NavButton::Exit},
    {control::MenuButton, NavButton::Menu},
    {control::LevelsMenuButton, NavButton::Menu},
    {control::FoilShopButton, NavButton::WrapRollShop},
    {control::MachineShopButton, NavButton::MachineryShop},
    {control::PublicityButton, NavButton::Publicity},
    {control::BuildingButton, NavButton::Building},
    {control::BackFromShopButton, NavButton::BackFromShop},
    {control::BackFromPublicityButton, NavButton::BackFromPublicity},
    {control::BackFromBuildingButton, NavButton::BackFromBuilding},
    {control::BackFromFoilShopButton, NavButton::BackFromFoilShop},
};

// The navigation control standing on page from that leads to page to, if any.
inline std::optional<ControlName> NavigationFrom(PageName from, PageName to) {
    for (const NavigationControl& nav : NavigationControls) {
        const PlayerAction* action = FindPlayerAction(nav.Control);
        if (action && action->Page == from && PageRuleOf(nav.Button).Page == to)
            return nav.Control;
    }
    return std::nullopt;
}

} // namespace rollopack::test
