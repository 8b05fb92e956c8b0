// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Pages.h"
#include "game/Engine.h"

#include <array>
#include <optional>

namespace rollopack {

namespace {

enum class ClockSwitch { On, Off };

struct NavRule {
    NavButton Button;
    std::optional<PageName> Page; // none: the button closes the window
    ClockSwitch Clock;
};

// Every page but the main page pauses the game, except the levels page after
// NEW GAME: the held game runs on behind it.
constexpr std::array<NavRule, 12> NavRules{{
    {NavButton::Continue, page::Main, ClockSwitch::On},
    {NavButton::NewGame, page::Levels, ClockSwitch::On},
    {NavButton::Exit, std::nullopt, ClockSwitch::Off},
    {NavButton::Menu, page::Title, ClockSwitch::Off},
    {NavButton::MachineryShop, page::Shop, ClockSwitch::Off},
    {NavButton::Publicity, page::Publicity, ClockSwitch::Off},
    {NavButton::Building, page::Building, ClockSwitch::Off},
    {NavButton::WrapRollShop, page::FoilShop, ClockSwitch::Off},
    {NavButton::BackFromShop, page::Main, ClockSwitch::On},
    {NavButton::BackFromPublicity, page::Main, ClockSwitch::On},
    {NavButton::BackFromBuilding, page::Main, ClockSwitch::On},
    {NavButton::BackFromFoilShop, page::Main, ClockSwitch::On},
}};

} // namespace

void Engine::Navigate(NavButton button) {
    for (const NavRule& rule : NavRules) {
        if (rule.Button != button)
            continue;
        if (!rule.Page) {
            // EXIT: no question, nothing saved.
            game_.screen.CloseWindow();
            return;
        }
        game_.screen.SetActivePage(*rule.Page);
        if (rule.Clock == ClockSwitch::On)
            game_.clock.Enable();
        else
            game_.clock.Disable();
        return;
    }
}

void Engine::ShowMainAndRun() {
    game_.screen.SetActivePage(page::Main);
    game_.clock.Enable();
}

} // namespace rollopack
