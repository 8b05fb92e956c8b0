#include "core/Catalogs.h"
#include "display/Controls.h"
#include "display/MachineDisplay.h"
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
    screen.SetActivePage(page::Title);
}

// FormActivate, and FREE GAME. The catalogue file is read whole before anything
// changes, so a missing or broken file leaves the game as it was.
void Engine::NewGame() {
    ItemCatalog catalog = ItemCatalog::ReadFile(game_.appDir + "item/item.ini");
    game_.catalog = std::move(catalog);

    GameState& s = game_.state;
    game_.difficulty = 2;
    display::ShowDifficulty(game_);
    s.Saldo = 10000;
    display::ShowSaldo(game_);
    for (int m = 1; m <= ModelCount; ++m)
        s.ShopChance[m] = 6;
    s.ShopRestockDays = 7;
    for (int b = 1; b <= BuildingCount; ++b)
        s.HouseFree[b] = 1;
    display::HousesOnOff(game_);
    s.ChosenHouse = 2;
    for (int f = 1; f <= FoilCount; ++f) {
        s.FoilStock[f] = 0;
        s.FoilPrice[f] = Foils()[f].StartPrice;
    }
    EmptyPlaces(game_);
    display::ShowYourFoil(game_);
    s.PromoRolls = 200;
    s.PromoFoil = 3;
    s.PromoPrice = 1000;
    display::ShowPromo(game_);
    s.PromoDays = 2;
    display::ShowHouse(game_);
    shops::CreateShop(game_);
    s.Places = 0;
    s.House = 0;
    display::ShowPlaces(game_);
    s.IdleOffer = Order{.Qty = 100, .Item = 1, .Days = 100, .Price = 10, .Foil = 4};
    s.OfferCount = 0;
    s.OfferCursor = 0;
    display::ShowOrders(game_);
    s.StockTotal = 0;
    s.StockCount = 0;
    display::RebuildStockList(game_);
    // Nothing is selected in the emptied list: the start's empty picture.
    screen.ClearPicture(control::SelectedPicture);
    screen.SetText(control::SelectedFoil, "-");
    s.PriceLevel = 4;
    s.TickInterval = 1000;
    s.TicksPerDay = 20;
    clock.SetInterval(s.TickInterval);
    display::ShowDay(game_);
    s.Level = 0;
}

} // namespace rollopack
