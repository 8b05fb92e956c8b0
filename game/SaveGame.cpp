// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/HistoryFile.h"
#include "core/LogFile.h"
#include "core/SaveFile.h"
#include "display/MachineDisplay.h"
#include "display/Notices.h"
#include "display/OrderDisplay.h"
#include "display/Pages.h"
#include "display/ShopDisplay.h"
#include "display/StatusDisplay.h"
#include "game/Engine.h"
#include "shops/MachineShop.h"

#include <deque>
#include <filesystem>

namespace rollopack {

namespace {

constexpr const char* SavePath = "save/rlp.sav";

// The ledger goes into a file of its own beside the save, naming the save. It is
// extra: when it cannot be written the save stands, and the next LOAD finds the
// old history foreign and starts afresh. A game with nothing to keep writes none.
void KeepHistory(const GameContext& game, const std::string& savePath) {
    if (game.ledger.Empty())
        return;
    try {
        WriteFileAtomically(HistoryPathFor(savePath),
                            EncodeHistory(game.ledger, DigestOf(EncodeSave(game.state))));
    } catch (const std::exception&) {
    }
}

// Takes the history back only when it belongs to the save just loaded and ends
// where the game stands; anything else leaves the history starting at the loaded day.
void RestoreHistory(GameContext& game, const std::string& savePath) {
    try {
        const SaveDigest save = DigestOf(ReadFileBytes(savePath, SaveFileBytes));
        History h = DecodeHistory(ReadFileBytes(HistoryPathFor(savePath), MaxHistoryBytes + 1));
        if (h.Save != save || h.Running.Number != game.state.Day)
            return;
        Ledger restored;
        restored.Restore(h.Start, h.Days, h.Running);
        if (restored.Balance() == game.state.Saldo)
            game.ledger.Restore(h.Start, std::move(h.Days), h.Running);
    } catch (const std::exception&) {
    }
}

// The message log goes beside the save as the history does, naming the save;
// extra as well: a log that cannot be written leaves the save standing. An
// empty log writes none; one left from an earlier save is that save's, foreign
// to this one.
void KeepLog(const GameContext& game, const std::string& savePath) {
    if (game.messages.Entries().empty())
        return;
    try {
        WriteFileAtomically(LogPathFor(savePath),
                            EncodeLog(game.messages, DigestOf(EncodeSave(game.state))));
    } catch (const std::exception&) {
    }
}

// The log of the save just loaded, or a fresh one. A file that is there and is
// not a log of this game's (a link, a folder, a FIFO, too long, damaged) is
// refused in one line of the fresh log, and the game goes on.
void RestoreLog(GameContext& game, const std::string& savePath) {
    display::ShowNoticeLine(game, "");
    const std::string path = LogPathFor(savePath);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) {
        game.messages.Clear();
        return;
    }
    try {
        if (status.type() == std::filesystem::file_type::symlink)
            throw SaveFileError("Invalid log file: a link");
        if (status.type() != std::filesystem::file_type::regular)
            throw SaveFileError("Invalid log file: not a plain file");
        LogImage image = DecodeLog(ReadFileBytes(path, MaxLogBytes + 1));
        const SaveDigest save = DigestOf(ReadFileBytes(savePath, SaveFileBytes));
        // Another save's log: this save's messages are not in it.
        game.messages.Replace(image.Save == save ? std::move(image.Entries)
                                                 : std::deque<MessageLog::Entry>{});
    } catch (const std::exception& e) {
        game.messages.Clear();
        display::Notice(game, std::string("The message log was not taken back: ") + e.what());
    }
}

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
    KeepHistory(game_, file.string());
    KeepLog(game_, file.string());
    game_.dialogs.Message("Game saved!");
}

// ColorButton51Click. A file that cannot be loaded stops it before the page changes.
void Engine::LoadButton() {
    LoadGameFile(SaveFile());
    BeginRun(0, true);
    RestoreHistory(game_, SaveFile());
    RestoreLog(game_, SaveFile());
    game_.screen.SetActivePage(page::Main);
    game_.dialogs.Message("Game loaded!");
    game_.clock.Enable();
}

// The whole file is read and checked before the state is touched; then every
// display that shows the state follows it. Neither the page nor the clock change.
void Engine::LoadGameFile(const std::string& path) {
    GameState loaded = ReadSaveFile(path);
    // The balance moves through the ledger, as every change of it does.
    const int32_t saldo = loaded.Saldo;
    loaded.Saldo = game_.state.Saldo;
    game_.state = loaded;
    game_.SetSaldo(Reason::Start, saldo);
    game_.ledger.Begin(game_.state.Day, game_.state.Saldo);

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
