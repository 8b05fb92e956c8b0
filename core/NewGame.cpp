#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/Pages.h"

namespace rollopack {

namespace {

// Every place loses its machine and job; the other slot fields stay, inert.
void EmptyPlaces(Engine& e) {
    for (int i = 1; i <= PlaceCount; ++i) {
        MachineSlot& slot = e.State().Slots[i];
        slot.Running = false;
        slot.Model = 0;
        slot.JobQty = 0;
        slot.JobItem = 0;
        e.BlinkerOnOff(i, false);
        // The panels are hidden until a building is hired; then they must not
        // show the machines and jobs of the game played before.
        e.ShowMachine(i);
        e.ShowMachineItem(i);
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
    ItemCatalog catalog = ItemCatalog::ReadFile(appDir_ + "item/item.ini");
    catalog_ = std::move(catalog);

    difficulty_ = 2;
    ShowDifficulty();
    state_.Saldo = 10000;
    ShowSaldo();
    for (int m = 1; m <= ModelCount; ++m)
        state_.ShopChance[m] = 6;
    state_.ShopRestockDays = 7;
    for (int b = 1; b <= BuildingCount; ++b)
        state_.HouseFree[b] = 1;
    HousesOnOff();
    state_.ChosenHouse = 2;
    for (int f = 1; f <= FoilCount; ++f) {
        state_.FoilStock[f] = 0;
        state_.FoilPrice[f] = Foils()[f].StartPrice;
    }
    EmptyPlaces(*this);
    ShowYourFoil();
    state_.PromoRolls = 200;
    state_.PromoFoil = 3;
    state_.PromoPrice = 1000;
    ShowPromo();
    state_.PromoDays = 2;
    ShowHouse();
    CreateShop();
    state_.Places = 0;
    state_.House = 0;
    ShowPlaces();
    state_.IdleOffer = Order{.Qty = 100, .Item = 1, .Days = 100, .Price = 10, .Foil = 4};
    state_.OfferCount = 0;
    state_.OfferCursor = 0;
    ShowOrders();
    state_.StockTotal = 0;
    state_.StockCount = 0;
    RebuildStockList();
    // Nothing is selected in the emptied list: the start's empty picture.
    screen.ClearPicture("Image48");
    screen.SetText("Label190", "-");
    state_.PriceLevel = 4;
    state_.TickInterval = 1000;
    state_.TicksPerDay = 20;
    clock.SetInterval(state_.TickInterval);
    ShowDay();
    state_.Level = 0;
}

} // namespace rollopack
