// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "core/Catalogs.h"
#include "core/GameState.h"
#include "display/Controls.h"
#include "display/FoilCells.h"
#include "display/Pages.h"
#include "ui/pages/PageFurniture.h"

#include <array>
#include <string>
#include <vector>

namespace rollopack::ui {

namespace {

// Describes the wrap roll shop as a flat table of control rows, without creating a widget.
// FoilShopPage starts from the shared furniture, adds the background picture and then appends the
// blocks for the stock, the sale by lots and the promotion. Row order is part of the layout: where
// controls overlap, the later row lies in front, so the background has to stay ahead of the
// blocks. Foil names and list prices are read from the foil catalogue, while the other captions
// are written out here.
constexpr Color ShopColor = 0xC4683C;
constexpr Color StockColor = 0xCE9B00;
constexpr const char* FoilRolls = ":/pictures/foilrolls.jpg";

// Each foil's name label in the stock table, two rows of four: F200..F500 above
// F600..F1200. Its value label sits 16 pixels below.
constexpr OneBased<Position, FoilCount> FoilCellPlaces = std::array<Position, FoilCount>{{
    {556, 4},
    {604, 4},
    {652, 4},
    {700, 4},
    {556, 40},
    {604, 40},
    {652, 40},
    {700, 40},
}};

// Takes the rows by value so that their strings can be moved, and keeps their order, on which both
// parents and overlaps depend.
void Append(PageSpec& spec, PageSpec rows) {
    for (ControlSpec& row : rows)
        spec.push_back(std::move(row));
}

ControlSpec BuyButton(ControlName name, int left, int top, int width, int height,
                      const char* caption, int tag) {
    // The caption is only text; the number belonging to a button travels in its tag. The lot
    // buttons carry their roll count there, the promotion's button 0.
    return {.kind = Kind::ColorButton,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .fontSize = 16,
            .bold = true,
            .color = ShopColor,
            .bevel = 4,
            .bevelStyle = BevelStyle::Raised,
            .tag = tag};
}

// The rolls in stock, the same table as on the main page but with yellow names.
PageSpec StockTable() {
    // The outline spans 445 to 747 across and 2 to 79 down, which leaves 3 pixels around the
    // picture on its left, upper and lower sides. Shapes have no fill, so the outline hides
    // nothing.
    PageSpec spec = {
        {.kind = Kind::Label,
         .name = "Label181",
         .left = 384,
         .top = 4,
         .caption = "Your stock",
         .fontColor = Yellow,
         .autoSize = true},
        {.kind = Kind::Shape, .name = "Shape2", .left = 445, .top = 2, .width = 302, .height = 77},
        {.kind = Kind::Picture,
         .name = "Image46",
         .left = 448,
         .top = 5,
         .width = 101,
         .height = 71,
         .picture = FoilRolls,
         .stretch = true},
    };
    for (int f = 1; f <= FoilCount; ++f) {
        // The shop's cells have control names of their own, apart from the main page's, because
        // the LazyPages constructor throws when a control name comes up twice.
        const FoilCell& cell = FoilCellOf(f);
        const Position at = FoilCellPlaces[f];
        spec.push_back({.kind = Kind::Label,
                        .name = cell.ShopName,
                        .left = at.left,
                        .top = at.top,
                        .width = 40,
                        .height = 15,
                        .caption = Foils()[f].Name,
                        .fontSize = 13,
                        .bold = true,
                        .fontColor = Yellow,
                        .align = Align::Center});
        // For foil 5 the name stands at 556, 40 and this value at 556, 56. Both are 15 high, so
        // one pixel stays free between them.
        spec.push_back({.kind = Kind::Label,
                        .name = cell.ShopValue,
                        .left = at.left,
                        .top = at.top + 16,
                        .width = 40,
                        .height = 15,
                        .caption = "0",
                        .color = StockColor,
                        .align = Align::Center});
    }
    return spec;
}

// One line per foil with its roll price: "F200 - $10".
std::vector<std::string> FoilLines() {
    std::vector<std::string> lines;
    for (int f = 1; f <= FoilCount; ++f)
        lines.push_back(std::string(Foils()[f].Name) + " - $" +
                        std::to_string(Foils()[f].StartPrice));
    return lines;
}

// The combo box's caption is written out, not taken from FoilLines, so a change to the first
// foil's name or price has to be made here too. The same holds for the "BUY 10x" captions and the
// roll counts in FoilLots, which is indexed from 0.
PageSpec LotSale() {
    return {
        {.kind = Kind::ComboBox,
         .name = control::FoilCombo,
         .left = 388,
         .top = 232,
         .width = 205,
         .height = 45,
         .caption = "F200 - $10",
         .fontSize = 32,
         .bold = true,
         .lineHeight = 37,
         .lines = FoilLines()},
        BuyButton(control::FoilLots[0].Button, 432, 284, 113, 29, "BUY 1x",
                  control::FoilLots[0].Rolls),
        BuyButton(control::FoilLots[1].Button, 432, 320, 113, 29, "BUY 10x",
                  control::FoilLots[1].Rolls),
        BuyButton(control::FoilLots[2].Button, 432, 356, 113, 29, "BUY 100x",
                  control::FoilLots[2].Rolls),
    };
}

// The heading overlaps the top of the picture and stays in front of it.
PageSpec Promotion() {
    // The heading runs from 440 to 464 and the picture starts at 460, so they share 4 pixels. The
    // offer's text and the button lie wholly on the picture and therefore follow it in the table.
    return {
        {.kind = Kind::Picture,
         .name = "Image38",
         .left = 412,
         .top = 460,
         .width = 150,
         .height = 113,
         .picture = FoilRolls},
        {.kind = Kind::Label,
         .name = "Label99",
         .left = 412,
         .top = 440,
         .width = 150,
         .height = 24,
         .caption = " PROMOTION ",
         .fontSize = 21,
         .bold = true,
         .fontColor = Red,
         .color = White,
         .align = Align::Center},
        {.kind = Kind::Label,
         .name = control::PromoLabel,
         .left = 428,
         .top = 476,
         .width = 117,
         .height = 41,
         .caption = "200 rolls F400 for $1,000",
         .fontSize = 13,
         .bold = true,
         .color = White,
         .align = Align::Center,
         .valign = VAlign::Center,
         .wordWrap = true},
        BuyButton(control::PromoBuyButton, 449, 544, 81, 25, "BUY", 0),
    };
}

} // namespace

PageSpec FoilShopPage() {
    PageSpec spec = PageFurniture(page::FoilShop);
    // The shop picture lies behind everything else.
    spec.push_back({.kind = Kind::Picture,
                    .name = "Image37",
                    .left = 36,
                    .top = 92,
                    .width = 900,
                    .height = 500,
                    .picture = ":/pictures/foilshop.jpg"});
    Append(spec, StockTable());
    Append(spec, LotSale());
    Append(spec, Promotion());
    return spec;
}

} // namespace rollopack::ui
