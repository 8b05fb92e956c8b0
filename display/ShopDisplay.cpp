// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ShopDisplay.h"

#include "core/Catalogs.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/FoilCells.h"
#include "display/PanelControls.h"
#include "display/Pictures.h"

#include <string>

namespace rollopack::display {

namespace {

// A place count some building has, or 0 for none hired; any other count (from
// a file) leaves the panels alone.
bool IsShownPlaceCount(int32_t places) {
    // No building needs to offer 0 places for it to count: ShowPlaces then hides every panel.
    if (places == 0)
        return true;
    // The argument is a number of places, not a building number, so the whole building table is
    // searched for a match.
    for (int32_t b = 1; b <= BuildingCount; ++b)
        if (Buildings()[b].MachinePlaces == places)
            return true;
    return false;
}

} // namespace

void ShowYourFoil(GameContext& game) {
    for (int32_t f = 1; f <= FoilCount; ++f) {
        const FoilCell& cell = FoilCellOf(f);
        // One text serves both tables, so the main page and the shop cannot show different counts.
        const std::string rolls = std::to_string(game.state.FoilStock[f]);
        game.screen.SetText(cell.MainValue, rolls);
        game.screen.SetText(cell.ShopValue, rolls);
    }
}

void ShowPromo(GameContext& game) {
    const GameState& s = game.state;
    game.screen.SetText(control::PromoLabel, std::to_string(s.PromoRolls) + " rolls " +
                                                 FoilName(s.PromoFoil) + " for $" +
                                                 game.Amount(s.PromoPrice, 5));
}

void ShowHouse(GameContext& game) {
    Screen& screen = game.screen;
    // This is ChosenHouse, the building on show, not House, whose weekly rent the day clock
    // charges.
    const int32_t b = game.state.ChosenHouse;
    if (!OneBased<Building, BuildingCount>::InRange(b)) {
        // A file may name no building: show none rather than fail.
        screen.ClearPicture(control::HousePicture);
        // The labels keep their text until it is set, so the previous building's figures have to
        // be emptied too.
        screen.SetText(control::HousePlaces, "");
        screen.SetText(control::HouseStorage, "");
        screen.SetText(control::HouseRent, "");
        return;
    }
    const Building& building = Buildings()[b];
    // Building 3 gives "pix/bh3.jpg". A picture that cannot be read is only noted, and the three
    // texts below are still set.
    ShowPicture(game, control::HousePicture, "pix/bh" + std::to_string(b) + ".jpg");
    screen.SetText(control::HousePlaces,
                   "Room for " + std::to_string(building.MachinePlaces) + " packaging machines");
    screen.SetText(control::HouseStorage,
                   "Magazin for " + game.Amount(building.Storage, 7) + " pieces");
    screen.SetText(control::HouseRent, "$" + game.Amount(building.Rent, 5) + " per week");
}

// Each mark is set on or off, so a building that has become free loses its mark; only a HouseFree
// of exactly 0 shows it.
void HousesOnOff(GameContext& game) {
    for (int32_t b = 1; b <= BuildingCount; ++b)
        game.screen.SetVisible(BuildingControlsOf(b).Mark, game.state.HouseFree[b] == 0);
}

void ShowPlaces(GameContext& game) {
    const int32_t places = game.state.Places;
    if (!IsShownPlaceCount(places))
        return;
    // Every panel is set, not just the new ones, so a move to a smaller building hides the
    // surplus: with 4 places, panels 1 to 4 show and the later ones go.
    for (int32_t p = 1; p <= PlaceCount; ++p)
        game.screen.SetVisible(PanelOf(p).Panel, p <= places);
}

} // namespace rollopack::display
