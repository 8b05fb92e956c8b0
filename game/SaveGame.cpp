#include "core/SaveFile.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "game/Engine.h"
#include "shops/MachineShop.h"

#include <filesystem>

namespace rollopack {

namespace {

constexpr const char* SavePath = "save/rlp.sav";

} // namespace

std::string Engine::SaveFile() const {
    return saveFile_.empty() ? game_.appDir + SavePath : saveFile_;
}

// ColorButton50Click. The page and the clock stay as they are.
void Engine::SaveButton() {
    const std::filesystem::path file = SaveFile();
    // A save folder of its own is made by the first save, private to the player;
    // a failure shows as the write's.
    std::error_code ignored;
    if (!saveFile_.empty() && std::filesystem::create_directories(file.parent_path(), ignored))
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all,
                                     ignored);
    WriteSaveFile(file.string(), game_.state);
    game_.dialogs.Message("Game saved!");
}

// ColorButton51Click. A file that cannot be loaded stops it before the page changes.
void Engine::LoadButton() {
    LoadGameFile(SaveFile());
    game_.screen.SetActivePage(page::Main);
    game_.dialogs.Message("Game loaded!");
    game_.clock.Enable();
}

// The whole file is read and checked before the state is touched; then every
// display that shows the state follows it. Neither the page nor the clock change.
void Engine::LoadGameFile(const std::string& path) {
    GameState loaded = ReadSaveFile(path);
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
    game_.clock.SetInterval(game_.state.TickInterval);
    display::ShowDay(game_);
    display::ResetSelectedEntry(game_);
    display::RebuildStockList(game_); // recomputes StockTotal
    for (int i = 1; i <= PlaceCount; ++i) {
        display::ShowMachine(game_, i);
        display::ShowMachineItem(game_, i);
    }
}

} // namespace rollopack
