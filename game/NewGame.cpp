// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/MachineDisplay.h"
#include "display/Notices.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "game/Engine.h"
#include "shops/MachineShop.h"

namespace rollopack {

namespace {

// Every place loses its machine and job; the other slot fields stay, inert.
void EmptyPlaces(GameContext& game) {
    for (int i = 1; i <= PlaceCount; ++i) {
        MachineSlot& slot = game.state.Slots[i];
        slot.Running = false;
        slot.Model = 0;
        slot.JobQty = 0;
        slot.JobItem = 0;
        display::BlinkerOnOff(game, i, false);
        // The panels are hidden until a building is hired; then they must not
        // show the machines and jobs of the game played before.
        display::ShowMachine(game, i);
        display::ShowMachineItem(game, i);
    }
}

} // namespace

// The random generator is seeded once by whoever constructs it; the tabs are the
// window's. What is left is the first page.
void Engine::FormCreate() {
    game_.screen.SetActivePage(page::Title);
}

// FormActivate, and FREE GAME. The catalogue file is read whole before anything
// changes, so a missing or broken file leaves the game as it was.
void Engine::NewGame() {
    ItemCatalog catalog = ItemCatalog::ReadFile(game_.appDir + "item/item.ini");
    game_.catalog = std::move(catalog);

    game_.difficulty = 2;
    display::ShowDifficulty(game_);
    game_.SetSaldo(Reason::Start, 10000);
    game_.ledger.Begin(game_.state.Day, game_.state.Saldo);
    display::ShowSaldo(game_);
    for (int m = 1; m <= ModelCount; ++m)
        game_.state.ShopChance[m] = 6;
    game_.state.ShopRestockDays = 7;
    for (int b = 1; b <= BuildingCount; ++b)
        game_.state.HouseFree[b] = 1;
    display::HousesOnOff(game_);
    game_.state.ChosenHouse = 2;
    for (int f = 1; f <= FoilCount; ++f) {
        game_.state.FoilStock[f] = 0;
        game_.state.FoilPrice[f] = Foils()[f].StartPrice;
    }
    EmptyPlaces(game_);
    display::ShowYourFoil(game_);
    game_.state.PromoRolls = 200;
    game_.state.PromoFoil = 3;
    game_.state.PromoPrice = 1000;
    display::ShowPromo(game_);
    game_.state.PromoDays = 2;
    display::ShowHouse(game_);
    shops::CreateShop(game_);
    game_.state.Places = 0;
    game_.state.House = 0;
    display::ShowPlaces(game_);
    game_.state.IdleOffer = Order{.Qty = 100, .Item = 1, .Days = 100, .Price = 10, .Foil = 4};
    game_.state.OfferCount = 0;
    game_.state.OfferCursor = 0;
    display::ShowOrders(game_);
    game_.state.StockTotal = 0;
    game_.state.StockCount = 0;
    display::RebuildStockList(game_);
    // Nothing is selected in the emptied list: the start's empty picture.
    game_.screen.ClearPicture(control::SelectedPicture);
    game_.screen.SetText(control::SelectedFoil, "-");
    game_.state.PriceLevel = 4;
    game_.state.TickInterval = 1000;
    game_.state.TicksPerDay = 20;
    game_.clock.SetInterval(game_.state.TickInterval);
    display::ShowDay(game_);
    game_.state.Level = 0;
    BeginRun(0, false);
    // A new game, a new log; a free game has no hints, so the line says where to begin.
    game_.messages.Clear();
    display::ShowNoticeLine(game_, display::FirstSteps);
}

} // namespace rollopack
