// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "display/Controls.h"
#include "display/Pages.h"
#include "orders/PublicityOptions.h"
#include "ui/pages/PageFurniture.h"

#include <array>
#include <cstddef>

namespace rollopack::ui {

namespace {

// Builds the control list of the publicity page: the shared furniture, two pictures, one panel for
// each publicity option and the EXECUTE button. Each option becomes three rows, a panel with a
// check box and a price label inside it. Names and texts come from PublicityOptions(), positions
// from OptionPanels. The two tables are matched by index alone, so they must keep the same order.
constexpr Color OptionColor = 0xDFE1BD;
constexpr Color ButtonColor = 0xB8BC5C;
// The price labels keep their right edge here inside the option panel.
constexpr int PriceRight = 469;
// The label starts at 469 - 60 = 409 and ends 12 pixels short of the right edge of the 481-pixel
// panel.
constexpr int PriceWidth = 60;

// The option panels in the options' order, top to bottom: the print adverts, the
// banner, then radio and television each further to the right.
constexpr std::array<Position, PublicityOptionCount> OptionPanels = {{
    {104, 64},
    {104, 108},
    {104, 152},
    {180, 200},
    {268, 248},
    {268, 292},
    {268, 336},
    {376, 384},
    {376, 428},
    {376, 472},
}};

ControlSpec Decoration(const char* name, int left, int top, const char* picture) {
    return {.kind = Kind::Picture,
            .name = name,
            .left = left,
            .top = top,
            .width = 400,
            .height = 343,
            .picture = picture};
}

// The check box and the price label name the panel as their parent, so their offsets count from
// its corner: with the panel at 104, 64 the check box stands at 124, 76 on the page.
PageSpec OptionPanel(const PublicityOption& option, Position at) {
    return {
        {.kind = Kind::Panel,
         .name = option.Panel,
         .left = at.left,
         .top = at.top,
         .width = 481,
         .height = 41,
         .color = OptionColor,
         .bevel = 4,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::CheckBox,
         .name = option.CheckBox,
         .parent = option.Panel,
         .left = 20,
         .top = 12,
         .width = 401,
         .height = 17,
         .caption = option.Caption,
         .fontSize = 13,
         .bold = true},
        {.kind = Kind::Label,
         .name = option.PriceLabel,
         .parent = option.Panel,
         .left = PriceRight - PriceWidth,
         .top = 12,
         .width = PriceWidth,
         .height = 15,
         .caption = PriceText(option),
         .bold = true,
         .align = Align::Right,
         .autoSize = true},
    };
}

} // namespace

PageSpec PublicityPage() {
    PageSpec spec = PageFurniture(page::Publicity);
    // The pictures lie behind the option panels.
    spec.push_back(Decoration("Image28", 36, 232, ":/pictures/publicity1.jpg"));
    spec.push_back(Decoration("Image29", 544, 60, ":/pictures/publicity2.jpg"));
    // A new option also needs its entry in OptionPanels: std::array fills a missing one with a
    // default Position, and the code still compiles.
    for (std::size_t i = 0; i < PublicityOptionCount; ++i)
        for (ControlSpec& row : OptionPanel(PublicityOptions()[i], OptionPanels[i]))
            spec.push_back(std::move(row));
    // The last panel ends at 472 + 41 = 513, which leaves 15 pixels above the button.
    spec.push_back({.kind = Kind::ColorButton,
                    .name = control::ExecuteButton,
                    .left = 448,
                    .top = 528,
                    .width = 185,
                    .height = 37,
                    .caption = "EXECUTE",
                    .fontSize = 21,
                    .bold = true,
                    .color = ButtonColor,
                    .bevel = 6,
                    .bevelStyle = BevelStyle::Raised});
    return spec;
}

} // namespace rollopack::ui
