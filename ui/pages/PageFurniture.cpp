// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/PageFurniture.h"

#include "display/Controls.h"
#include "display/Pages.h"

#include <array>
#include <stdexcept>

namespace rollopack::ui {

namespace {

// Produces the controls that four pages have in common, differing in names, colours and title
// position. Each row of Furnitures describes one page; PageFurniture looks its row up through
// FurnitureOf and combines it with measurements that are the same for all four. The result is a
// plain table of specs, and no widget is created here.
struct Furniture {
    PageName page;
    const char* gradient;
    Color startColor;
    Color endColor;
    bool diagonal;
    const char* title;
    const char* caption;
    Color titleColor;
    Color farColor;
    int titleLeft;
    int titleTop;
    int titleWidth;
    ControlName balance;
    ControlName back;
    Color backFace;
};

constexpr std::array<Furniture, 4> Furnitures = {{
    {page::Shop, "VrGradient1", 0xFFC411, Black, true, "fcLabel1", "MACHINERY SHOP", 0x17B4FF,
     0xFFC20D, 8, 4, 290, control::ShopBalance, control::BackFromShopButton, 0xFFC004},
    {page::Publicity, "VrGradient2", 0xC0C28F, 0x292B17, false, "fcLabel2", "PUBLICITY", Yellow,
     0xC0C28F, 8, 4, 167, control::PublicityBalance, control::BackFromPublicityButton, 0xB8BC5C},
    {page::Building, "VrGradient3", 0xC9935C, Black, false, "fcLabel3", "BUILDING", Yellow,
     0xC0C28F, 36, 12, 170, control::BuildingBalance, control::BackFromBuildingButton, 0xD9B38C},
    {page::FoilShop, "VrGradient4", 0xC4683C, Black, true, "fcLabel4", "WRAP ROLLS SHOP", Yellow,
     0xC4683C, 36, 12, 290, control::FoilShopBalance, control::BackFromFoilShopButton, 0xC4683C},
}};

// A linear search through the four rows. A page without one throws std::invalid_argument, so the
// reference returned is always to a row of the constant table.
const Furniture& FurnitureOf(PageName page) {
    for (const Furniture& f : Furnitures)
        if (page == f.page)
            return f;
    throw std::invalid_argument(std::string("no page furniture for ") + page.c_str());
}

} // namespace

// The width given is a starting size, as autoSize lets the label follow its text.
ControlSpec BalanceLabel(ControlName name, int left, int top, int width) {
    return {.kind = Kind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 19,
            .caption = "BALANCE: $",
            .fontSize = 16,
            .bold = true,
            .fontColor = Yellow,
            .align = Align::Right,
            .autoSize = true};
}

PageSpec PageFurniture(PageName page) {
    const Furniture& f = FurnitureOf(page);
    // The gradient comes first because widgets built later lie above earlier siblings; placed
    // further down, it would cover the others. Its fill flag makes it follow the page's size, so
    // the width and height here are just its initial ones. No row names a parent, so all of them
    // sit directly on the page.
    return {
        {.kind = Kind::Gradient,
         .name = f.gradient,
         .width = PageWidth,
         .height = PageHeight,
         .fill = true,
         .color = f.startColor,
         .endColor = f.endColor,
         .diagonal = f.diagonal},
        {.kind = Kind::Title3D,
         .name = f.title,
         .left = f.titleLeft,
         .top = f.titleTop,
         .width = f.titleWidth,
         .height = 52,
         .caption = f.caption,
         .fontSize = 27,
         .bold = true,
         .fontColor = f.titleColor,
         .depth = 20,
         .farColor = f.farColor},
        BalanceLabel(f.balance, 832, 4, 124),
        {.kind = Kind::ColorButton,
         .name = f.back,
         .left = 772,
         .top = 28,
         .width = 185,
         .height = 25,
         .caption = "BACK TO THE WORKSHOP",
         .bold = true,
         .color = f.backFace,
         .bevel = 4,
         .bevelStyle = BevelStyle::Raised},
    };
}

} // namespace rollopack::ui
