// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Notices.h"

#include "display/Controls.h"

namespace rollopack::display {

// One line of the strip's width.
const char* const FirstSteps =
    "Begin: hire a building, buy a machine and foil, publicity, accept an order, load and start it";

// The text takes one of two ways: with a box text, and notices not set to the log only, it goes to
// loggedBoxes together with the box; otherwise it is added to the messages under the current day.
void Notice(GameContext& game, const std::string& text, const std::string& boxText) {
    if (!boxText.empty() && !game.noticesInLog)
        game.loggedBoxes.MessageLogged(boxText, text);
    else
        game.messages.Add(game.state.Day, MessageLog::Kind::Notice, text);
    // Done on both ways, so the line shows the newest notice with its day in front.
    ShowNoticeLine(game, "Day " + std::to_string(game.state.Day) + ": " + text);
}

void ShowNoticeLine(GameContext& game, const std::string& text) {
    game.screen.SetText(control::NoticeLine, text);
}

// A product without a plural in the catalog is called "pieces", as in "500 pieces".
std::string JobName(const GameContext& game, const Order& order) {
    const std::string& plural = game.catalog.At(order.Item).Plural;
    return std::to_string(order.Qty) + " " + (plural.empty() ? std::string("pieces") : plural);
}

std::string OrderName(const GameContext& game, int32_t position, const Order& order) {
    return "Order " + std::to_string(position) + ", " + JobName(game, order);
}

} // namespace rollopack::display
