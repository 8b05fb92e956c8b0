// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/SoakPlanner.h"

#include "core/Catalogs.h"
#include "core/Errors.h"
#include "core/Places.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/Pages.h"
#include "display/PanelControls.h"
#include "display/ShopCards.h"
#include "orders/PublicityOptions.h"
#include "tests/support/NavigationControls.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace rollopack::soak {

namespace {

// Below this balance the player presses Ctrl+F9 whatever else is wanted.
constexpr int32_t MoneyFloor = 3000;
// Above this balance a free game is near its goal, which stops the clock at
// every tick: the player spends on publicity instead.
constexpr int32_t SpendAbove = 80000;
// Fewer offers than this start a run of EXECUTEs, which piles up 150 and more.
constexpr int32_t FewOffers = 40;
constexpr int PublicityRun = 3;
// The first options, whose orders are small: what EXECUTE ticks for the stock list.
constexpr std::size_t SmallOrderOptions = 6;
// Planned presses between two hoardings of orders, and the longest one.
constexpr int FillEvery = 2500;
constexpr int FillLength = 700;
// Offers looked at before more publicity is made for the stock list.
constexpr int32_t BrowseLimit = 30;
// A machine this worn is repaired before it is lost.
constexpr int32_t WornPercent = 25;
// Planned presses between two SAVEs from the title page.
constexpr int SaveEvery = 3000;

// The list lines the soak can select (its own "select ListBox1 n" actions).
constexpr std::array<int32_t, 7> SelectableLines = {1, 2, 3, 5, 12, 60, 99};

// The combo text that buys foil f, as the soak's "type ComboBox1" actions type it.
constexpr std::array<const char*, FoilCount> FoilComboTexts = {
    "F200 - $10", "F300 - $12", "F400",        "F500 - $15",
    "F600 - $17", "F800 - $20", "F1000 - $22", "F1200 - $25"};

int Index(const std::string& name) {
    static const std::map<std::string, int> byName = [] {
        std::map<std::string, int> names;
        for (std::size_t a = 0; a < Actions().size(); ++a)
            names.emplace(Actions()[a].name, static_cast<int>(a));
        return names;
    }();
    const auto it = byName.find(name);
    if (it == byName.end())
        throw IndexError("the soak has no action " + name);
    return it->second;
}

int Click(ControlName control) {
    return Index(std::string("click ") + control.c_str());
}

// From a page back towards the main page: the button there that leads to it, else
// the one that leads anywhere (the levels page's MENU); from the title page, CONTINUE.
ControlName BackFrom(const std::string& from) {
    const PageName here{from.c_str()};
    if (auto back = test::NavigationFrom(here, page::Main))
        return *back;
    for (const test::NavigationControl& nav : test::NavigationControls) {
        const PlayerAction* action = FindPlayerAction(nav.Control);
        if (action && action->Page == here && PageRuleOf(nav.Button).Page)
            return nav.Control;
    }
    return control::ContinueButton;
}

// From the main page: the button that leads to the page, else MENU (the title page).
ControlName WayTo(const std::string& to) {
    return test::NavigationFrom(page::Main, PageName{to.c_str()}).value_or(control::MenuButton);
}

int32_t Storage(const GameState& s) {
    return OneBased<Building, BuildingCount>::InRange(s.House) ? Buildings()[s.House].Storage : 0;
}

int32_t ShownPlaces(const GameState& s) {
    return std::clamp(s.Places, 0, PlaceCount);
}

bool Selectable(int32_t line) {
    return std::find(SelectableLines.begin(), SelectableLines.end(), line) != SelectableLines.end();
}

bool Fits(const MachineModel& model, int32_t foil) {
    return foil >= model.MinFoil && foil <= model.MaxFoil;
}

} // namespace

std::optional<int> Planner::Toward(const Game& game, PageName page) {
    const std::string& here = game.screen.activePage;
    if (here == page)
        return std::nullopt;
    if (here != page::Main)
        return Click(BackFrom(here));
    return Click(WayTo(page));
}

std::optional<int> Planner::On(const Game& game, PageName page, int action) {
    if (auto step = Toward(game, page))
        return step;
    return action;
}

std::optional<int> Planner::Afford(const Game& game, int64_t cost) {
    if (game.engine.Context().state.Saldo < cost + 1000)
        return Index("key ctrl+F9");
    return std::nullopt;
}

std::optional<int> Planner::Next(const Game& game) {
    const GameState& s = game.engine.Context().state;
    const std::string& here = game.screen.activePage;
    if (game.screen.closed)
        return std::nullopt;
    ++sinceSave_;
    // Now and then the player hoards orders: no loads until the list is full.
    if (++sinceFill_ > FillEvery) {
        sinceFill_ = 0;
        filling_ = true;
    }
    if (filling_ && (s.StockCount >= MaxStock || sinceFill_ > FillLength))
        filling_ = false;
    if (s.StockTotal < lastStockTotal_)
        browsed_ = 0;
    lastStockTotal_ = s.StockTotal;

    if (here == page::Title) {
        if (sinceSave_ > SaveEvery / 2) {
            sinceSave_ = 0;
            return Click(control::SaveButton);
        }
        return Click(control::ContinueButton);
    }
    if (here == page::Levels)
        return Click(control::LevelsMenuButton);
    if (s.Saldo < MoneyFloor)
        return Index("key ctrl+F9");
    if (sinceSave_ > SaveEvery)
        return On(game, page::Title, Click(control::SaveButton));

    // The biggest building that may be hired.
    for (int32_t b = BuildingCount; b >= 1; --b) {
        if (s.HouseFree[b] != 1)
            continue;
        if (b != s.House && Buildings()[b].MachinePlaces > ShownPlaces(s))
            return On(game, page::Building,
                      s.ChosenHouse == b ? Click(control::HireButton)
                                         : Click(BuildingControlsOf(b).Picture));
        break;
    }
    if (auto buy = BuyMachine(game))
        return buy;
    if (auto main = OnMainPage(game))
        return main;
    if (filling_) {
        if (auto fill = Fill(game))
            return fill;
    } else {
        if (auto publicity = Publicity(game))
            return publicity;
        if (auto orders = Orders(game))
            return orders;
    }
    if (auto step = Toward(game, page::Main))
        return step;
    if (!game.clock.enabled) // a goal or bankruptcy stopped it: away and back starts it
        return Click(WayTo(page::Publicity));
    return Index("tick 5");
}

std::optional<int> Planner::BuyMachine(const Game& game) {
    const GameState& s = game.engine.Context().state;
    bool emptyPlace = false;
    for (int32_t p = 1; p <= ShownPlaces(s); ++p)
        emptyPlace = emptyPlace || !IsModel(s.Slots[p].Model);
    if (!emptyPlace)
        return std::nullopt;
    // The model in stock that can take most of the stock list, the lines the
    // soak can select above all; then the widest, then the cheapest.
    int32_t best = 0;
    std::tuple<int, int32_t, int32_t> bestKey{-1, 0, 0};
    for (int32_t m = 1; m <= ModelCount; ++m) {
        if (s.ShopPrice[m] <= 0)
            continue;
        int fits = 0;
        for (int32_t k = 1; k <= s.StockCount; ++k)
            if (Fits(Models()[m], s.Stock[k].Foil))
                fits += Selectable(k) ? 4 : 1;
        const std::tuple<int, int32_t, int32_t> key{fits, Models()[m].MaxFoil - Models()[m].MinFoil,
                                                    -s.ShopPrice[m]};
        if (key > bestKey) {
            bestKey = key;
            best = m;
        }
    }
    if (best == 0)
        return std::nullopt;
    if (auto step = Toward(game, page::Shop))
        return step;
    if (auto money = Afford(game, s.ShopPrice[best]))
        return money;
    return Click(CardOf(best).BuyButton);
}

std::optional<int> Planner::OnMainPage(const Game& game) {
    const GameState& s = game.engine.Context().state;
    for (int32_t p = 1; p <= ShownPlaces(s); ++p) {
        const MachineSlot& slot = s.Slots[p];
        if (!IsModel(slot.Model))
            continue;
        const MachineModel& model = Models()[slot.Model];
        if (int64_t{slot.Condition} * 100 < int64_t{model.FullCondition} * WornPercent) {
            if (auto money = Afford(game, model.Prices[3] / 8))
                return money;
            return On(game, page::Main, Click(PanelOf(p).Repair));
        }
        if (slot.JobItem > 0 && !slot.Running)
            return On(game, page::Main, Click(PanelOf(p).Start));
    }
    if (filling_)
        return std::nullopt;
    if (auto load = IdleMachines(game))
        return load;
    return Misfit(game);
}

std::optional<int> Planner::Misfit(const Game& game) {
    const GameState& s = game.engine.Context().state;
    // A selectable line that no machine can take, and the shop has one that can:
    // an idle machine makes room for it.
    for (int32_t line : SelectableLines) {
        if (line > s.StockCount)
            break;
        const int32_t foil = s.Stock[line].Foil;
        bool taken = false;
        int32_t idle = 0;
        for (int32_t p = 1; p <= ShownPlaces(s); ++p) {
            const MachineSlot& slot = s.Slots[p];
            if (!IsModel(slot.Model))
                return std::nullopt; // an empty place comes first
            taken = taken || Fits(Models()[slot.Model], foil);
            if (slot.JobQty == 0 && idle == 0)
                idle = p;
        }
        bool inShop = false;
        for (int32_t m = 1; m <= ModelCount; ++m)
            inShop = inShop || (s.ShopPrice[m] > 0 && Fits(Models()[m], foil));
        if (!taken && idle > 0 && inShop)
            return On(game, page::Main, Click(PanelOf(idle).Destroy));
    }
    return std::nullopt;
}

std::optional<int> Planner::IdleMachines(const Game& game) {
    const GameState& s = game.engine.Context().state;
    for (int32_t p = 1; p <= ShownPlaces(s); ++p) {
        const MachineSlot& slot = s.Slots[p];
        if (!IsModel(slot.Model) || slot.JobItem > 0)
            continue;
        // The biggest job it can take: a machine kept busy long leaves the
        // stock list to grow.
        int32_t best = 0;
        for (int32_t line : SelectableLines)
            if (line <= s.StockCount && Fits(Models()[slot.Model], s.Stock[line].Foil) &&
                (best == 0 || s.Stock[line].Qty > s.Stock[best].Qty))
                best = line;
        if (best == 0)
            continue;
        const Order& order = s.Stock[best];
        const int32_t rolls = (order.Qty + 99) / 100;
        if (s.FoilStock[order.Foil] < rolls)
            return FoilFor(game, order.Foil, rolls);
        const auto list = game.screen.controls.find(control::StockList);
        const bool selected =
            list != game.screen.controls.end() &&
            list->second.selected == std::optional<std::size_t>(std::size_t(best - 1));
        return On(game, page::Main,
                  selected ? Click(PanelOf(p).Load)
                           : Index("select ListBox1 " + std::to_string(best)));
    }
    return std::nullopt;
}

std::optional<int> Planner::FoilFor(const Game& game, int32_t foil, int32_t rolls) {
    const GameState& s = game.engine.Context().state;
    const std::string text = FoilComboTexts[static_cast<std::size_t>(foil - 1)];
    if (auto step = Toward(game, page::FoilShop))
        return step;
    if (game.screen.comboText != text)
        return Index("type ComboBox1 " + text);
    const auto& lot = rolls - s.FoilStock[foil] > 10 ? control::FoilLots[2] : control::FoilLots[1];
    if (auto money = Afford(game, int64_t{lot.Rolls} * s.FoilPrice[foil]))
        return money;
    return Click(lot.Button);
}

std::optional<int> Planner::Publicity(const Game& game) {
    const GameState& s = game.engine.Context().state;
    const bool boardEmpty = s.OfferCount < FewOffers && s.StockCount < MaxStock;
    if (boardEmpty && publicityRounds_ == 0)
        publicityRounds_ = PublicityRun;
    const bool rich = s.Level == 0 && s.Saldo > SpendAbove;
    const bool wholeBoard = publicityRounds_ > 0 || rich;
    if (!wholeBoard && !NothingFits(s))
        return std::nullopt;
    if (auto step = Toward(game, page::Publicity))
        return step;
    // For the stock list the cheap options do: their orders are small.
    const std::size_t options = wholeBoard ? PublicityOptions().size() : SmallOrderOptions;
    int64_t cost = 0;
    for (std::size_t o = 0; o < options; ++o) {
        const PublicityOption& option = PublicityOptions()[o];
        if (!game.screen.IsChecked(option.CheckBox))
            return Index(std::string("toggle ") + option.CheckBox.c_str());
        cost += option.Cost;
    }
    if (auto money = Afford(game, cost))
        return money;
    publicityRounds_ = std::max(0, publicityRounds_ - 1);
    browsed_ = 0;
    return Click(control::ExecuteButton);
}

std::optional<int> Planner::Fill(const Game& game) {
    const GameState& s = game.engine.Context().state;
    const int64_t room = int64_t{Storage(s)} - s.StockTotal;
    if (s.StockCount >= MaxStock || room < s.IdleOffer.Qty)
        return std::nullopt;
    const Order& shown =
        s.OfferCursor >= 1 && s.OfferCursor <= s.OfferCount ? s.Offers[s.OfferCursor] : s.IdleOffer;
    // Room kept for the rest of the lines at the standing offer's size.
    const int64_t kept = int64_t{MaxStock - 1 - s.StockCount} * s.IdleOffer.Qty;
    if (shown.Qty <= room - kept)
        return On(game, page::Main, Click(control::AcceptButton));
    // EXECUTE with nothing ticked halves the board, down to the standing offer,
    // which is never used up.
    if (auto step = Toward(game, page::Publicity))
        return step;
    for (const PublicityOption& option : PublicityOptions())
        if (game.screen.IsChecked(option.CheckBox))
            return Index(std::string("toggle ") + option.CheckBox.c_str());
    return Click(control::ExecuteButton);
}

bool Planner::NothingFits(const GameState& s) const {
    return browsed_ > std::min(s.OfferCount, BrowseLimit) && s.StockCount < MaxStock &&
           Storage(s) - s.StockTotal >= 1000;
}

std::optional<int> Planner::Orders(const Game& game) {
    const GameState& s = game.engine.Context().state;
    const int32_t storage = Storage(s);
    if (s.StockCount >= MaxStock || storage <= s.StockTotal)
        return std::nullopt;
    const Order& shown =
        s.OfferCursor >= 1 && s.OfferCursor <= s.OfferCount ? s.Offers[s.OfferCursor] : s.IdleOffer;
    // Small orders first, so that the 99 lines fit in the store.
    const int64_t room = int64_t{storage} - s.StockTotal;
    const int64_t share = room * 3 / 2 / (MaxStock - s.StockCount);
    if (shown.Qty <= room && shown.Qty <= std::max<int64_t>(share, 100)) {
        browsed_ = 0;
        return On(game, page::Main, Click(control::AcceptButton));
    }
    // EXECUTE leaves the board on the newest offer: backwards, the new ones come first.
    if (s.OfferCount > 1 && !NothingFits(s)) {
        ++browsed_;
        return On(game, page::Main, Click(control::PreviousOfferButton));
    }
    return std::nullopt;
}

} // namespace rollopack::soak
