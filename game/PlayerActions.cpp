#include "game/PlayerActions.h"

#include "core/Errors.h"
#include "core/Places.h"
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

#include <cstring>
#include <string>

namespace rollopack {

namespace {

using Run = void (*)(Engine&, int32_t);

template <NavButton Button> void Go(Engine& e, int32_t) {
    e.Navigate(Button);
}

void AddTitleAndPages(std::vector<PlayerAction>& rows) {
    using namespace control;
    const PlayerAction title[] = {
        {NewGameButton, page::Title, nullptr, Go<NavButton::NewGame>, 0},
        {LoadButton, page::Title, nullptr, [](Engine& e, int32_t) { e.LoadButton(); }, 0},
        {SaveButton, page::Title, nullptr, [](Engine& e, int32_t) { e.SaveButton(); }, 0},
        {ContinueButton, page::Title, nullptr, Go<NavButton::Continue>, 0},
        {FreeGameButton, page::Title, nullptr, [](Engine& e, int32_t) { e.FreeGame(); }, 0},
        {ExitButton, page::Title, nullptr, Go<NavButton::Exit>, 0},
        {FoilShopButton, page::Main, nullptr, Go<NavButton::WrapRollShop>, 0},
        {MachineShopButton, page::Main, nullptr, Go<NavButton::MachineryShop>, 0},
        {PublicityButton, page::Main, nullptr, Go<NavButton::Publicity>, 0},
        {BuildingButton, page::Main, nullptr, Go<NavButton::Building>, 0},
        {MenuButton, page::Main, nullptr, Go<NavButton::Menu>, 0},
        {LevelsMenuButton, page::Levels, nullptr, Go<NavButton::Menu>, 0},
        {BackFromShopButton, page::Shop, nullptr, Go<NavButton::BackFromShop>, 0},
        {BackFromPublicityButton, page::Publicity, nullptr, Go<NavButton::BackFromPublicity>, 0},
        {BackFromBuildingButton, page::Building, nullptr, Go<NavButton::BackFromBuilding>, 0},
        {BackFromFoilShopButton, page::FoilShop, nullptr, Go<NavButton::BackFromFoilShop>, 0},
    };
    rows.insert(rows.end(), std::begin(title), std::end(title));
}

void AddOrders(std::vector<PlayerAction>& rows) {
    using namespace control;
    const PlayerAction orders[] = {
        {PreviousOfferButton, page::Main, nullptr,
         [](Engine& e, int32_t) { orders::PreviousOffer(e.Context()); }, 0},
        {NextOfferButton, page::Main, nullptr,
         [](Engine& e, int32_t) { orders::NextOffer(e.Context()); }, 0},
        {AcceptButton, page::Main, nullptr, [](Engine& e, int32_t) { orders::Accept(e.Context()); },
         0},
        // The list box's mouse release, wherever it lands.
        {StockList, page::Main, nullptr,
         [](Engine& e, int32_t) { orders::StockListMouseUp(e.Context()); }, 0},
        {ExecuteButton, page::Publicity, nullptr,
         [](Engine& e, int32_t) {
             orders::GetNewOrders(e.Context());
             e.ShowMainAndRun();
         },
         0},
    };
    rows.insert(rows.end(), std::begin(orders), std::end(orders));
}

// The eight panels share one action per button; the place is the button's tag.
void AddMachinePanels(std::vector<PlayerAction>& rows) {
    for (int32_t place = 1; place <= PlaceCount; ++place) {
        const PanelControls& c = PanelOf(place);
        const std::pair<const char*, Run> buttons[] = {
            {c.Load, [](Engine& e, int32_t p) { machines::LoadJob(e.Context(), p); }},
            {c.Start, [](Engine& e, int32_t p) { machines::StartMachine(e.Context(), p); }},
            {c.Stop, [](Engine& e, int32_t p) { machines::StopMachine(e.Context(), p); }},
            {c.TakeBack, [](Engine& e, int32_t p) { machines::TakeBack(e.Context(), p); }},
            {c.Repair, [](Engine& e, int32_t p) { machines::Repair(e.Context(), p); }},
            {c.Sell, [](Engine& e, int32_t p) { machines::Sell(e.Context(), p); }},
            {c.Destroy, [](Engine& e, int32_t p) { machines::Destroy(e.Context(), p); }},
        };
        for (const auto& [button, run] : buttons)
            rows.push_back({button, page::Main, c.Panel, run, place});
    }
}

void AddShops(std::vector<PlayerAction>& rows) {
    for (int32_t model = 1; model <= ModelCount; ++model)
        rows.push_back({CardOf(model).BuyButton, page::Shop, CardOf(model).Panel,
                        [](Engine& e, int32_t m) {
                            if (shops::Buy(e.Context(), m))
                                e.ShowMainAndRun();
                        },
                        model});
    for (const control::FoilLot& lot : control::FoilLots)
        rows.push_back({lot.Button, page::FoilShop, nullptr,
                        [](Engine& e, int32_t rolls) { shops::BuyFoilLot(e.Context(), rolls); },
                        lot.Rolls});
    rows.push_back({control::PromoBuyButton, page::FoilShop, nullptr,
                    [](Engine& e, int32_t) { shops::BuyPromo(e.Context()); }, 0});
    for (int32_t building = 1; building <= BuildingCount; ++building)
        rows.push_back({BuildingControlsOf(building).Picture, page::Building, nullptr,
                        [](Engine& e, int32_t b) { shops::ChooseHouse(e.Context(), b); },
                        building});
    rows.push_back({control::HireButton, page::Building, nullptr,
                    [](Engine& e, int32_t) {
                        if (shops::Hire(e.Context()))
                            e.ShowMainAndRun();
                    },
                    0});
}

void AddLevels(std::vector<PlayerAction>& rows) {
    for (int32_t level = 1; level <= LevelCount; ++level)
        rows.push_back({LevelOf(level).Button, page::Levels, nullptr,
                        [](Engine& e, int32_t n) { e.StartLevel(n); }, level});
    for (int32_t d = 1; d <= 3; ++d)
        rows.push_back({control::DifficultyPictures[d], page::Levels, nullptr,
                        [](Engine& e, int32_t n) { e.ChooseDifficulty(n); }, d});
}

} // namespace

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

const PlayerAction* FindPlayerAction(const char* control) {
    for (const PlayerAction& row : PlayerActions())
        if (std::strcmp(row.Control, control) == 0)
            return &row;
    return nullptr;
}

void Press(Engine& engine, const PlayerAction& action) {
    RunAtBoundary(engine.Context(), [&] { action.Run(engine, action.Argument); });
}

void RunAction(Engine& engine, const char* control) {
    const PlayerAction* action = FindPlayerAction(control);
    if (!action)
        throw IndexError(std::string("no action for ") + control);
    action->Run(engine, action->Argument);
}

} // namespace rollopack
