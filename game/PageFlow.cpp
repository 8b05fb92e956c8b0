// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PageFlow.h"

#include "core/Errors.h"
#include "display/Pages.h"

namespace rollopack {

namespace {

// Every page but the main page pauses the game, except the levels page after
// NEW GAME: the held game runs on behind it.
constexpr PageRule NavRules[] = {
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
};

} // namespace

std::span<const PageRule> PageFlow() {
    return NavRules;
}

const PageRule& PageRuleOf(NavButton button) {
    for (const PageRule& rule : NavRules)
        if (rule.Button == button)
            return rule;
    throw IndexError("no page rule for a navigation button");
}

void Engine::Navigate(NavButton button) {
    const PageRule& rule = PageRuleOf(button);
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
}

void Engine::ShowMainAndRun() {
    game_.screen.SetActivePage(page::Main);
    game_.clock.Enable();
}

} // namespace rollopack
