// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/Controls.h"
#include "display/MachineDisplay.h"
#include "display/PanelControls.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace rollopack::test {

// A started game with helpers to stand machines, jobs and stock entries on it.
class MachineFixture : public EngineFixture {
protected:
    MachineFixture() { StartUp(); }

    MachineSlot& Slot(int32_t place) { return S().Slots[place]; }
    const FakeControl& Control(const std::string& name) { return screen[name]; }
    static const PanelControls& Panel(int32_t place) { return PanelOf(place); }

    // A machine as BUY leaves it, shown on its panel.
    void PutMachine(int32_t place, int32_t model, int32_t condition) {
        Slot(place).Model = model;
        Slot(place).Condition = condition;
        display::ShowMachine(game, place);
        display::ShowMachineItem(game, place);
    }

    // A job as a load leaves it, with `done` pieces already packed.
    void PutJob(int32_t place, const Order& order, int32_t done = 0) {
        MachineSlot& slot = Slot(place);
        slot.JobQty = order.Qty;
        slot.JobItem = order.Item;
        slot.JobDays = order.Days;
        slot.JobPrice = order.Price;
        slot.JobFoil = order.Foil;
        slot.ToPack = order.Qty - done;
        slot.Done = done;
        display::ShowMachineItem(game, place);
    }

    // The stock list as the game keeps it: entries, count, total and one line each.
    void SetStock(const std::vector<Order>& entries) {
        auto& list = screen["ListBox1"];
        list.lines.clear();
        list.selected.reset();
        S().StockTotal = 0;
        S().StockCount = 0;
        for (const Order& order : entries) {
            const int32_t k = ++S().StockCount;
            S().Stock[k] = order;
            S().StockTotal += order.Qty;
            screen.AddListLine(control::StockList, (k < 10 ? "0" : "") + std::to_string(k) + ". " +
                                                       std::to_string(order.Qty) + " things");
        }
    }

    void SelectLine(std::size_t line) { screen.Select("ListBox1", line); }

    // The picture a catalogue item shows: its file, or none when the catalogue
    // does not hold that item.
    std::string ItemPicture(int32_t item) const {
        if (item < 1 || item > game.catalog.Count())
            return "";
        return "item/" + game.catalog.At(item).Name + ".jpg";
    }
};

// Orders used across the tests: item 1, foil F400 unless stated.
inline Order Job(int32_t qty, int32_t foil = 3, int32_t item = 1, int32_t days = 10,
                 int32_t price = 500) {
    return Order{qty, item, days, price, foil};
}

} // namespace rollopack::test
