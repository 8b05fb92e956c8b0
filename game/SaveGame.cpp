#include "core/SaveFile.h"
#include "display/Pages.h"
#include "game/Engine.h"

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
    // A missing save folder is made, as the first save does; the player's own
    // folder private to the player, the game folder's as any other folder there.
    // A failure shows as the write's.
    std::error_code ignored;
    const std::filesystem::path folder = file.parent_path();
    const bool own = folder != std::filesystem::path(game_.appDir + SavePath).parent_path();
    if (!folder.empty() && std::filesystem::create_directories(folder, ignored) && own)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    WriteSaveFile(file.string(), game_.state);
    dialogs.Message("Game saved!");
}

// ColorButton51Click. A file that cannot be loaded stops it before the page changes.
void Engine::LoadButton() {
    LoadGameFile(SaveFile());
    screen.SetActivePage(page::Main);
    dialogs.Message("Game loaded!");
    clock.Enable();
}

// The whole file is read and checked before the state is touched; then every
// display that shows the state follows it. Neither the page nor the clock change.
void Engine::LoadGame(const std::string& relPath) {
    LoadGameFile(game_.appDir + relPath);
}

void Engine::LoadGameFile(const std::string& path) {
    GameState loaded = ReadSaveFile(path);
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
