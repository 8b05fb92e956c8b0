#include "core/Catalogs.h"
#include "core/Engine.h"
#include "core/SafeInt.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace rollopack {

namespace {

// The entry number that begins a stock line: two decimal digits.
std::optional<int32_t> EntryNumber(const std::string& line) {
    if (line.size() < 2 || !std::isdigit(static_cast<unsigned char>(line[0])) ||
        !std::isdigit(static_cast<unsigned char>(line[1])))
        return std::nullopt;
    return (line[0] - '0') * 10 + (line[1] - '0');
}

} // namespace

// Two digits in front keep the sorted list box in stock order.
std::string Engine::StockLine(int32_t k) const {
    const Order& entry = state_.Stock[k];
    const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
    return number + ". " + std::to_string(entry.Qty) + " " + catalog_.At(entry.Item).Plural;
}

void Engine::RebuildStockList() {
    screen.ClearList("ListBox1");
    int64_t total = 0;
    const int32_t count = std::min(state_.StockCount, MaxStock);
    for (int32_t k = 1; k <= count; ++k) {
        screen.AddListLine("ListBox1", StockLine(k));
        total += state_.Stock[k].Qty;
    }
    state_.StockTotal = Clamp32(total);
}

void Engine::StockListMouseUp() {
    const std::optional<std::string> line = screen.SelectedListLine("ListBox1");
    const std::optional<int32_t> n = line ? EntryNumber(*line) : std::nullopt;
    if (!n || *n < 1 || *n > std::min(state_.StockCount, MaxStock)) {
        ResetSelectedEntry();
        return;
    }
    const Order& entry = state_.Stock[*n];
    ShowItemPicture("Image48", entry.Item);
    screen.SetText("Label190", FoilName(entry.Foil));
}

void Engine::ResetSelectedEntry() {
    ShowPicture("Image48", "60.jpg");
    screen.SetText("Label190", "-");
}

} // namespace rollopack
