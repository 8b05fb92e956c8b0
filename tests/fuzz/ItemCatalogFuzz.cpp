// SPDX-License-Identifier: GPL-3.0-or-later
// The item catalogue reader: text in, then a new game on it and every display of
// an item: the standing offer, offers, stock lines, selected entry, machine jobs,
// publicity. Pictures must be asked for inside the program folder only.
#include "core/ItemCatalog.h"
#include "display/Controls.h"
#include "display/MachineDisplay.h"
#include "display/OrderDisplay.h"
#include "display/ShopCards.h"
#include "game/PlayerActions.h"
#include "orders/OrderBoard.h"
#include "orders/PublicityOptions.h"
#include "orders/StockList.h"
#include "tests/fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace rollopack;
using namespace rollopack::soak;

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "item catalogue fuzz: %s\n", why.c_str());
    std::abort();
}

// "item/..jpg" is a file in item/; "item/../x.jpg" is not.
bool LeavesFolder(const std::string& relPath) {
    if (relPath.empty())
        return false;
    if (relPath[0] == '/' || relPath.find('\\') != std::string::npos)
        return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = relPath.find('/', start);
        if (relPath.substr(start, slash - start) == "..")
            return true;
        if (slash == std::string::npos)
            return false;
        start = slash + 1;
    }
}

// Puts every catalogue item (and one past the end) where the game shows items.
void UseEveryItem(Game& g) {
    GameState& s = g.engine.Context().state;
    const int32_t count = g.engine.Context().catalog.Count();
    const int32_t items = std::min<int32_t>(count + 1, MaxStock);
    for (int32_t k = 1; k <= items; ++k) {
        s.Stock[k] = Order{.Qty = k * 10, .Item = k, .Days = 5, .Price = 100, .Foil = 1 + k % 8};
        s.Offers[k] = s.Stock[k];
    }
    s.StockCount = items;
    s.OfferCount = items;
    s.OfferCursor = 1;
    s.House = 6;
    s.Places = PlaceCount;
    for (int i = 1; i <= PlaceCount; ++i) {
        MachineSlot& slot = s.Slots[i];
        slot = MachineSlot{};
        slot.Model = i;
        slot.Condition = 100;
        slot.JobItem = std::min(i, count + 1);
        slot.JobQty = slot.ToPack = 100;
        slot.JobFoil = 1;
    }
    display::RebuildStockList(g.engine.Context());
    display::ShowOrders(g.engine.Context());
    for (int32_t k = 1; k <= items; ++k) {
        g.Press([](Engine& e) { orders::NextOffer(e.Context()); });
        g.screen.Select("ListBox1", static_cast<std::size_t>(k));
        g.Press([](Engine& e) { orders::StockListMouseUp(e.Context()); });
    }
    for (int i = 1; i <= PlaceCount; ++i) {
        display::ShowMachine(g.engine.Context(), i);
        display::ShowMachineItem(g.engine.Context(), i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame start([](Game&) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    ItemCatalog parsed;
    bool readable = true;
    try {
        parsed = ItemCatalog::Parse(in);
    } catch (const GameError&) {
        readable = false;
    }
    if (parsed.Count() < 0 || parsed.Count() > MaxItems)
        Fail("ItemCount out of range");
    std::ofstream(start.Folder() + "item/item.ini", std::ios::binary | std::ios::trunc) << text;

    Game& g = start.Fresh();
    const GameState before = g.engine.Context().state;
    const int32_t countBefore = g.engine.Context().catalog.Count();
    g.Press([](Engine& e) { e.NewGame(); });
    // A picture the catalogue names may be refused too; that is no refusal of the file.
    bool refused = false;
    for (const std::string& box : g.dialogs.log)
        refused = refused ||
                  (box.rfind("error: ", 0) == 0 && box.rfind("error: Cannot open file ", 0) != 0);
    if (refused == readable)
        Fail("the new game and the catalogue reader disagree");
    if (!readable) {
        // The file is read whole before anything changes.
        if (!(g.engine.Context().state == before) ||
            g.engine.Context().catalog.Count() != countBefore)
            Fail("a catalogue that cannot be read changed the game");
        return 0;
    }
    if (g.engine.Context().catalog.Count() != parsed.Count())
        Fail("the new game holds another catalogue than the reader made");
    UseEveryItem(g);
    // Publicity makes offers of the catalogue's items by kind.
    g.engine.Context().state.Saldo = 1'000'000;
    for (const PublicityOption& option : PublicityOptions())
        g.screen[option.CheckBox].checked = true;
    g.Press([](Engine& e) { RunAction(e, control::ExecuteButton); });
    for (const auto& [name, control] : g.screen.controls)
        if (LeavesFolder(control.picture))
            Fail(name + " shows " + control.picture);
    return 0;
}
