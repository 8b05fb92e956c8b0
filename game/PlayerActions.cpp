// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayerActions.h"

#include "core/Errors.h"
#include "core/HistoryFile.h"
#include "core/LogFile.h"
#include "core/Places.h"
#include "core/SaveFile.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "display/ShopCards.h"
#include "game/Boundary.h"
#include "game/Engine.h"
#include "game/LevelTable.h"
#include "machines/Jobs.h"
#include "machines/MachineService.h"
#include "orders/OrderBoard.h"
#include "orders/Publicity.h"
#include "orders/StockList.h"
#include "shops/Buildings.h"
#include "shops/MachineShop.h"
#include "shops/RollShop.h"

#include <string>

namespace rollopack {

namespace {

using Run = void (*)(Engine&, int32_t);

// The button is a template argument because Run is a plain function pointer: a lambda that
// captured the button would not convert to one. Each button gets its own instance, and the unnamed
// argument is ignored.
template <NavButton Button> void Go(Engine& e, int32_t) {
    e.Navigate(Button);
}

void AddTitleAndPages(std::vector<PlayerAction>& rows) {
    using namespace control;
    // The values follow the field order of PlayerAction: control, page, panel, action, argument,
    // files. A row that leaves out the last reads no files, so here LOAD alone names
    // Reads::SavedGame.
    const PlayerAction title[] = {
        {NewGameButton, page::Title, std::nullopt, Go<NavButton::NewGame>, 0},
        {LoadButton, page::Title, std::nullopt, [](Engine& e, int32_t) { e.LoadButton(); }, 0,
         Reads::SavedGame},
        {SaveButton, page::Title, std::nullopt, [](Engine& e, int32_t) { e.SaveButton(); }, 0},
        {ContinueButton, page::Title, std::nullopt, Go<NavButton::Continue>, 0},
        {FreeGameButton, page::Title, std::nullopt, [](Engine& e, int32_t) { e.FreeGame(); }, 0},
        {ExitButton, page::Title, std::nullopt, Go<NavButton::Exit>, 0},
        {FoilShopButton, page::Main, std::nullopt, Go<NavButton::WrapRollShop>, 0},
        {MachineShopButton, page::Main, std::nullopt, Go<NavButton::MachineryShop>, 0},
        {PublicityButton, page::Main, std::nullopt, Go<NavButton::Publicity>, 0},
        {BuildingButton, page::Main, std::nullopt, Go<NavButton::Building>, 0},
        {MenuButton, page::Main, std::nullopt, Go<NavButton::Menu>, 0},
        {LevelsMenuButton, page::Levels, std::nullopt, Go<NavButton::Menu>, 0},
        {BackFromShopButton, page::Shop, std::nullopt, Go<NavButton::BackFromShop>, 0},
        {BackFromPublicityButton, page::Publicity, std::nullopt, Go<NavButton::BackFromPublicity>,
         0},
        {BackFromBuildingButton, page::Building, std::nullopt, Go<NavButton::BackFromBuilding>, 0},
        {BackFromFoilShopButton, page::FoilShop, std::nullopt, Go<NavButton::BackFromFoilShop>, 0},
    };
    rows.insert(rows.end(), std::begin(title), std::end(title));
}

void AddOrders(std::vector<PlayerAction>& rows) {
    using namespace control;
    const PlayerAction orders[] = {
        {PreviousOfferButton, page::Main, std::nullopt,
         [](Engine& e, int32_t) { orders::PreviousOffer(e.Context()); }, 0},
        {NextOfferButton, page::Main, std::nullopt,
         [](Engine& e, int32_t) { orders::NextOffer(e.Context()); }, 0},
        {AcceptButton, page::Main, std::nullopt,
         [](Engine& e, int32_t) { orders::Accept(e.Context()); }, 0},
        // The list box's mouse release, wherever it lands.
        {StockList, page::Main, std::nullopt,
         [](Engine& e, int32_t) { orders::StockListMouseUp(e.Context()); }, 0},
        {ExecuteButton, page::Publicity, std::nullopt,
         [](Engine& e, int32_t) {
             // The main page is shown whatever came of the orders, unlike BUY and HIRE, which
             // leave their page only on success. If GetNewOrders throws, the publicity page stays.
             orders::GetNewOrders(e.Context());
             e.ShowMainAndRun();
         },
         0},
    };
    rows.insert(rows.end(), std::begin(orders), std::end(orders));
}

// The eight panels share one action per button; the place is the button's tag.
void AddMachinePanels(std::vector<PlayerAction>& rows) {
    // Seven buttons for each of the eight places give 56 rows. The lambdas capture nothing, so the
    // place reaches them only as the row's Argument: the Repair row of place 3 calls
    // machines::Repair with 3.
    for (int32_t place = 1; place <= PlaceCount; ++place) {
        const PanelControls& c = PanelOf(place);
        const std::pair<ControlName, Run> buttons[] = {
            {c.Load, [](Engine& e, int32_t p) { machines::LoadJob(e.Context(), p); }},
            {c.Start, [](Engine& e, int32_t p) { machines::StartMachine(e.Context(), p); }},
            {c.Stop, [](Engine& e, int32_t p) { machines::StopMachine(e.Context(), p); }},
            {c.TakeBack, [](Engine& e, int32_t p) { machines::TakeBack(e.Context(), p); }},
            {c.Repair, [](Engine& e, int32_t p) { machines::Repair(e.Context(), p); }},
            {c.Sell, [](Engine& e, int32_t p) { machines::Sell(e.Context(), p); }},
            {c.Destroy, [](Engine& e, int32_t p) { machines::Destroy(e.Context(), p); }},
        };
        // c.Panel goes into each row because the buttons disappear together with their place's
        // panel.
        for (const auto& [button, run] : buttons)
            rows.push_back({button, page::Main, c.Panel, run, place});
    }
}

// What Argument means changes from block to block: a model, a number of rolls, a building, or an
// unused 0.
void AddShops(std::vector<PlayerAction>& rows) {
    for (int32_t model = 1; model <= ModelCount; ++model)
        rows.push_back({CardOf(model).BuyButton, page::Shop, CardOf(model).Panel,
                        [](Engine& e, int32_t m) {
                            // Buy tells whether the purchase went through. When it did not, this
                            // action changes neither the page nor the clock, so the player is
                            // still in the shop.
                            if (shops::Buy(e.Context(), m))
                                e.ShowMainAndRun();
                        },
                        model});
    // Argument is the lot's size in rolls, not its position in FoilLots, so a lot of another size
    // needs a change in that table only.
    for (const control::FoilLot& lot : control::FoilLots)
        rows.push_back({lot.Button, page::FoilShop, std::nullopt,
                        [](Engine& e, int32_t rolls) { shops::BuyFoilLot(e.Context(), rolls); },
                        lot.Rolls});
    rows.push_back({control::PromoBuyButton, page::FoilShop, std::nullopt,
                    [](Engine& e, int32_t) { shops::BuyPromo(e.Context()); }, 0});
    for (int32_t building = 1; building <= BuildingCount; ++building)
        rows.push_back({BuildingControlsOf(building).Picture, page::Building, std::nullopt,
                        [](Engine& e, int32_t b) { shops::ChooseHouse(e.Context(), b); },
                        building});
    rows.push_back({control::HireButton, page::Building, std::nullopt,
                    [](Engine& e, int32_t) {
                        if (shops::Hire(e.Context()))
                            e.ShowMainAndRun();
                    },
                    0});
}

void AddLevels(std::vector<PlayerAction>& rows) {
    // Reads::Level goes with the level number in Argument: FilesRead uses that number to find the
    // scenario file. The difficulty rows below carry a number too, but read nothing.
    for (int32_t level = 1; level <= LevelCount; ++level)
        rows.push_back({LevelOf(level).Button, page::Levels, std::nullopt,
                        [](Engine& e, int32_t n) { e.StartLevel(n); }, level, Reads::Level});
    for (int32_t d = 1; d <= 3; ++d)
        rows.push_back({control::DifficultyPictures[d], page::Levels, std::nullopt,
                        [](Engine& e, int32_t n) { e.ChooseDifficulty(n); }, d});
}

} // namespace

// The rows are built on the first call and kept for the rest of the program. The vector is const
// and never grows afterwards, so references and pointers to its rows, such as those
// FindPlayerAction returns, stay valid.
const std::vector<PlayerAction>& PlayerActions() {
    static const std::vector<PlayerAction> rows = [] {
        std::vector<PlayerAction> all;
        AddTitleAndPages(all);
        AddOrders(all);
        AddMachinePanels(all);
        AddShops(all);
        AddLevels(all);
        return all;
    }();
    return rows;
}

// Takes the first match, so a second row for the same control would never be reached by its name.
const PlayerAction* FindPlayerAction(ControlName control) {
    for (const PlayerAction& row : PlayerActions())
        if (row.Control == control)
            return &row;
    return nullptr;
}

// Name is fixed, while Path is worked out from the engine on each call: with a save file chosen
// elsewhere, the save is still named "save/rlp.sav" but its Path points to the chosen file. The
// history and the log follow it.
std::vector<GameFileRead> FilesRead(const Engine& engine, const PlayerAction& action) {
    switch (action.Files) {
    case Reads::Nothing:
        break;
    case Reads::SavedGame:
        // All three are listed without asking whether they exist; LOAD itself goes on without a
        // history or a log.
        return {
            {"save/rlp.sav", engine.SaveFile(), "load", ".sav", SaveFileBytes},
            {"save/rlp.his", HistoryPathFor(engine.SaveFile()), "history", ".his", MaxHistoryBytes},
            {"save/rlp.log", LogPathFor(engine.SaveFile()), "log", ".log", MaxLogBytes}};
    // The stem comes from the level number, not from the file's name: level 3 gives "scen3". An
    // Argument outside 1..7 makes LevelOf throw.
    case Reads::Level: {
        const std::string file = LevelOf(action.Argument).ScenarioFile;
        return {{file, engine.Context().appDir + file, "scen" + std::to_string(action.Argument),
                 ".rlp", SaveFileBytes}};
    }
    }
    return {};
}

// The name must match exactly, letter for letter, one that FilesRead gives for some row. Any other
// name, even another path to the same file, yields nullopt, so callers get no path that the table
// does not lead to.
std::optional<GameFileRead> GameFileNamed(const Engine& engine, const std::string& name) {
    for (const PlayerAction& row : PlayerActions())
        for (GameFileRead& file : FilesRead(engine, row))
            if (file.Name == name)
                return std::move(file);
    return std::nullopt;
}

// The argument comes from the row itself, so a button cannot be pressed for another place or model
// than its own. The row's Page and Panel are not compared with what is on the screen, here or in
// RunAction.
void Press(Engine& engine, const PlayerAction& action) {
    RunAtBoundary(engine.Context(), [&] { action.Run(engine, action.Argument); });
}

void RunAction(Engine& engine, ControlName control) {
    const PlayerAction* action = FindPlayerAction(control);
    if (!action)
        throw IndexError(std::string("no action for ") + control.c_str());
    // Without RunAtBoundary an exception from the action goes straight to the caller, and whatever
    // the action changed before throwing stays changed.
    action->Run(engine, action->Argument);
}

} // namespace rollopack
