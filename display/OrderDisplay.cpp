// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/OrderDisplay.h"

#include "core/Catalogs.h"
#include "core/SafeInt.h"
#include "display/Controls.h"
#include "display/Pictures.h"

#include <algorithm>
#include <vector>

namespace rollopack::display {

namespace {

// Puts orders on the screen: the offer on the order board, and the stock entries as lines and
// hints of a list box. Stock lines begin with the entry's number in two digits, and
// StockEntryOfLine reads that number back, so a line leads to its entry without a separate map.
// Hints are sent as a whole list built from the state, which is why adding a line or rebuilding
// the list ends by sending them again.
constexpr Rgb IdleOfferColor = 0xC0C0C0;
constexpr Rgb OfferColor = 0xDCEEF8;

// A plain range test, free of the locale and of the trouble std::isdigit has with negative char
// values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void ShowOrders(GameContext& game) {
    const GameState& s = game.state;
    const bool idle = s.OfferCursor == 0;
    const Order& order = idle ? s.IdleOffer : s.Offers[s.OfferCursor];
    Screen& screen = game.screen;
    screen.SetColor(control::OrderPanel, idle ? IdleOfferColor : OfferColor);
    screen.SetText(control::OrderQty, game.Amount(order.Qty, 5));
    screen.SetText(control::OrderItem, game.catalog.At(order.Item).Plural);
    ShowItemPicture(game, control::OrderPicture, order.Item);
    screen.SetText(control::OrderDays, std::to_string(order.Days) + " days");
    screen.SetText(control::OrderPrice, "$" + game.Amount(order.Price, 6));
    screen.SetText(control::OrderFoil, "needs foil " + FoilName(order.Foil));
}

std::string StockLine(const GameContext& game, int32_t k) {
    const Order& entry = game.state.Stock[k];
    const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
    return number + ". " + std::to_string(entry.Qty) + " " + game.catalog.At(entry.Item).Plural;
}

// Undoes the number StockLine writes: "07. 250 soap bars" gives 0 * 10 + 7 = 7. The result is not
// compared with StockCount.
std::optional<int32_t> StockEntryOfLine(const std::string& line) {
    if (line.size() < 2 || !IsDigit(line[0]) || !IsDigit(line[1]))
        return std::nullopt;
    return (line[0] - '0') * 10 + (line[1] - '0');
}

// Days counts down through 0 into negative numbers: 0 is due today, -3 is three days late. At a
// price of 1000 the late text names 1000 / 5 = 200 a day. Days is widened to 64 bits before the
// minus sign, since the lowest int32_t has no positive counterpart.
std::string StockHint(const GameContext& game, int32_t k) {
    const Order& entry = game.state.Stock[k];
    std::string deadline;
    if (entry.Days > 1)
        deadline = std::to_string(entry.Days) + " days left";
    else if (entry.Days == 1)
        deadline = "1 day left";
    else if (entry.Days == 0)
        deadline = "due today";
    else
        // A fifth of the price each day, as the day's end charges it.
        deadline = "over time by " + std::to_string(-int64_t{entry.Days}) +
                   (entry.Days == -1 ? " day" : " days") + ", $" + game.Amount(entry.Price / 5, 0) +
                   " a day";
    return std::to_string(entry.Qty) + " " + game.catalog.At(entry.Item).Plural + ": " + deadline +
           ", pays $" + game.Amount(entry.Price, 0) + ", foil " + FoilName(entry.Foil);
}

void ShowStockHints(GameContext& game) {
    // The lower bound matters as well: a negative count cast to size_t for reserve would become a
    // huge number.
    const int32_t count = std::clamp(game.state.StockCount, 0, MaxStock);
    std::vector<std::string> hints;
    hints.reserve(static_cast<std::size_t>(count));
    for (int32_t k = 1; k <= count; ++k)
        hints.push_back(StockHint(game, k));
    game.screen.SetListHints(control::StockList, hints);
}

// Entry k must already be in the stock and counted in StockCount, because the hints are built from
// the state and not from the list box.
void AddStockLine(GameContext& game, int32_t k) {
    game.screen.AddListLine(control::StockList, StockLine(game, k));
    ShowStockHints(game);
}

void RebuildStockList(GameContext& game) {
    GameState& s = game.state;
    game.screen.ClearList(control::StockList);
    // Summed in 64 bits and brought into int32_t range at the end, so that large quantities cannot
    // overflow on the way.
    int64_t total = 0;
    const int32_t count = std::min(s.StockCount, MaxStock);
    for (int32_t k = 1; k <= count; ++k) {
        game.screen.AddListLine(control::StockList, StockLine(game, k));
        total += s.Stock[k].Qty;
    }
    s.StockTotal = Clamp32(total);
    ShowStockHints(game);
}

void ResetSelectedEntry(GameContext& game) {
    ShowPicture(game, control::SelectedPicture, "60.jpg");
    game.screen.SetText(control::SelectedFoil, "-");
}

} // namespace rollopack::display
