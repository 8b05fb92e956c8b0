#include "game/Engine.h"

#include "core/SaveFile.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "shops/MachineShop.h"

namespace rollopack {

namespace {

constexpr const char* SavePath = "save/rlp.sav";

} // namespace

// ColorButton50Click. The page and the clock stay as they are.
void Engine::SaveButton() {
    WriteSaveFile(game_.appDir + SavePath, game_.state);
    dialogs.Message("Game saved!");
}

// ColorButton51Click. A file that cannot be loaded stops it before the page changes.
void Engine::LoadButton() {
    LoadGame(SavePath);
    screen.SetActivePage(page::Main);
    dialogs.Message("Game loaded!");
    clock.Enable();
}

// The whole file is read and checked before the state is touched; then every
// display that shows the state follows it. Neither the page nor the clock change.
void Engine::LoadGame(const std::string& relPath) {
    GameState loaded = ReadSaveFile(game_.appDir + relPath);
    game_.state = loaded;

    display::ShowSaldo(game_);
    display::ShowYourFoil(game_);
    display::ShowPromo(game_);
    display::ShowHouse(game_);
    display::HousesOnOff(game_); // the file brings its own free buildings
    for (int i = 1; i <= PlaceCount; ++i)
        display::BlinkerOnOff(game_, i, game_.state.Slots[i].Running);
    shops::CreateShop(game_); // the prices in the file are replaced by a restock
    display::ShowPlaces(game_);
    display::ShowOrders(game_);
    clock.SetInterval(game_.state.TickInterval);
    display::ShowDay(game_);
    display::ResetSelectedEntry(game_);
    display::RebuildStockList(game_); // recomputes StockTotal
    for (int i = 1; i <= PlaceCount; ++i) {
        display::ShowMachine(game_, i);
        display::ShowMachineItem(game_, i);
    }
}

} // namespace rollopack
