// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "core/Catalogs.h"
#include "core/FormatAmount.h"
#include "display/Pages.h"
#include "display/ShopCards.h"
#include "ui/pages/PageFurniture.h"

#include <array>
#include <string>

namespace rollopack::ui {

namespace {

// Builds the control list of the shop page: the shared furniture, then one card for each machine
// model in rows of five. Card() looks everything up by the model number: control names in
// CardOf(), the machine's data in Models() and the text lines in CardFeatures(). The same number
// gives the card its place and colour. The rows inside a card name its panel as their parent, so
// their positions count from the card's corner.
constexpr int CardWidth = 189;
constexpr int CardHeight = 177;
constexpr int CardsPerRow = 5;
// Each step of 192 is a card's 189 pixels and a gap of 3; CardTops likewise steps by 177 + 3 =
// 180.
constexpr std::array<int, CardsPerRow> CardLefts = {4, 196, 388, 580, 772};
// Three rows of five hold 15 cards: a sixteenth model would get row 15 / 5 = 3 and read past the
// end of this array.
constexpr std::array<int, 3> CardTops = {56, 236, 416};
// The picture ends at 20 + 100 = 120. The feature lines start at 124, 140 and 156, and the last
// ends at 171, inside the card's 177.
constexpr int FeatureTop = 124;
constexpr int FeatureStep = 16;
// The price label keeps its right edge here, whatever the width of the price.
constexpr int PriceRight = 182;
constexpr int PriceWidth = 60;

// Hand-operated, half automatic and full automatic machines each have their colour.
Color CardColor(int model) {
    // Model 10 fails this test and passes the next; 11 and above reach the last colour. Model
    // numbers must therefore stay grouped by kind.
    if (model <= 7)
        return 0xD5D8D9;
    if (model <= 10)
        return 0xE2DDBA;
    return 0xC5D9C4;
}

ControlSpec CardLabel(ControlName name, ControlName card, int left, int top,
                      const std::string& caption, int fontSize, bool bold) {
    return {.kind = Kind::Label,
            .name = name,
            .parent = card,
            .left = left,
            .top = top,
            .height = 15,
            .caption = caption,
            .fontSize = fontSize,
            .bold = bold,
            .autoSize = true};
}

// Until the first restock a card shows its list price, out of stock.
PageSpec Card(int model) {
    const ShopCard& card = CardOf(model);
    const MachineModel& machine = Models()[model];
    // Models count from 1, the grid from 0: model 7 has index 6, so column 6 % 5 = 1 and row 6 / 5
    // = 1, which is 196, 236.
    const int index = model - 1;
    PageSpec spec = {
        {.kind = Kind::Panel,
         .name = card.Panel,
         .left = CardLefts[static_cast<std::size_t>(index % CardsPerRow)],
         .top = CardTops[static_cast<std::size_t>(index / CardsPerRow)],
         .width = CardWidth,
         .height = CardHeight,
         .color = CardColor(model),
         .bevel = 2,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::Picture,
         .name = card.Picture,
         .parent = card.Panel,
         .left = 4,
         .top = 20,
         .width = 180,
         .height = 100,
         .picture = std::string(":/pictures/card/") + machine.Stem + ".jpg"},
        CardLabel(card.NameLabel, card.Panel, 8, 4, machine.ShopName, 12, true),
        {.kind = Kind::Label,
         .name = card.PriceLabel,
         .parent = card.Panel,
         .left = PriceRight - PriceWidth,
         .top = 4,
         .width = PriceWidth,
         .height = 15,
         .caption = "$" + FormatAmount(machine.Prices[3], 0),
         .bold = true,
         .align = Align::Right,
         .autoSize = true},
    };
    const std::array<std::string, 3> features = CardFeatures(model);
    for (int line = 0; line < 3; ++line) {
        const auto i = static_cast<std::size_t>(line);
        // The maintenance line is the longest: one pixel smaller so that it fits the card.
        spec.push_back(CardLabel(card.FeatureLabels[i], card.Panel, 4,
                                 FeatureTop + line * FeatureStep, features[i], line == 2 ? 11 : 12,
                                 false));
    }
    spec.push_back({.kind = Kind::Label,
                    .name = card.NotInStock,
                    .parent = card.Panel,
                    .left = 20,
                    .top = 60,
                    .width = 147,
                    .height = 24,
                    .caption = "NOT IN STOCK",
                    .fontSize = 21,
                    .bold = true,
                    .fontColor = Maroon,
                    .color = 0xFFEAAA,
                    .align = Align::Center,
                    .valign = VAlign::Center});
    // Disabled to agree with the NOT IN STOCK notice the card begins with. The tag carries the
    // model number, which differs from button to button.
    spec.push_back({.kind = Kind::ColorButton,
                    .name = card.BuyButton,
                    .parent = card.Panel,
                    .left = 132,
                    .top = 100,
                    .width = 49,
                    .height = 17,
                    .caption = "BUY",
                    .bold = true,
                    .color = 0xFFC004,
                    .bevel = 2,
                    .bevelStyle = BevelStyle::Raised,
                    .tag = model,
                    .enabled = false});
    return spec;
}

} // namespace

PageSpec ShopPage() {
    PageSpec spec = PageFurniture(page::Shop);
    for (int model = 1; model <= ModelCount; ++model)
        for (ControlSpec& row : Card(model))
            spec.push_back(std::move(row));
    return spec;
}

} // namespace rollopack::ui
