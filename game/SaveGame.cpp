#include "core/SaveFile.h"
#include "display/Pages.h"
#include "game/Engine.h"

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

    ShowSaldo();
    ShowYourFoil();
    ShowPromo();
    ShowHouse();
    HousesOnOff(); // the file brings its own free buildings
    for (int i = 1; i <= PlaceCount; ++i)
        BlinkerOnOff(i, game_.state.Slots[i].Running);
    CreateShop(); // the prices in the file are replaced by a restock
    ShowPlaces();
    ShowOrders();
    clock.SetInterval(game_.state.TickInterval);
    ShowDay();
    ResetSelectedEntry();
    RebuildStockList(); // recomputes StockTotal
    for (int i = 1; i <= PlaceCount; ++i) {
        ShowMachine(i);
        ShowMachineItem(i);
    }
}

} // namespace rollopack
