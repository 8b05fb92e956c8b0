// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "display/Controls.h"
#include "ui/pages/PageFurniture.h"

#include <array>

namespace rollopack::ui {

namespace {

// Builds the control list of the title page: a panel for the whole page, then the picture, the
// title and text lines, the menu buttons and the line of keys. It takes no rows from
// PageFurniture(). Every row after the panel names it as parent, so positions count from the
// panel's corner. The menu buttons differ only in name, top and caption, so they are kept in a
// table that MenuButtonRow() turns into rows.
constexpr Color TitleBrown = 0x712200;
// Also the color of the goal and keys labels, so a change here reaches the panel and both of them.
constexpr Color PanelColor = 0x150600;
constexpr Color KeysYellow = 0xD8C070;

struct MenuButton {
    ControlName name;
    // Counted from the top of Panel37. Buttons are 37 pixels high, so the step of 40 from LOAD to
    // SAVE leaves a gap of 3.
    int top;
    // Held as a bare pointer, so the text must outlive the table; string literals do, as they last
    // for the whole program.
    const char* caption;
};

// FREE GAME sits below the goal line, the others in one column.
constexpr std::array<MenuButton, 6> MenuButtons = {{
    {control::NewGameButton, 300, "NEW GAME"},
    {control::LoadButton, 352, "LOAD"},
    {control::SaveButton, 392, "SAVE"},
    {control::ContinueButton, 432, "CONTINUE"},
    {control::FreeGameButton, 500, "FREE GAME"},
    {control::ExitButton, 544, "EXIT"},
}};

ControlSpec MenuButtonRow(const MenuButton& b) {
    return {.kind = Kind::ColorButton,
            .name = b.name,
            .parent = "Panel37",
            .left = 392,
            .top = b.top,
            .width = 189,
            .height = 37,
            .caption = b.caption,
            .fontSize = 24,
            .bold = true,
            .fontColor = Yellow,
            .color = TitleBrown,
            .bevel = 6,
            .bevelStyle = BevelStyle::Raised};
}

} // namespace

PageSpec TitlePage() {
    // The name Panel37 is repeated as text in each child row, in MenuButtonRow() and in the keys
    // line: change it in all of them together.
    PageSpec spec = {
        {.kind = Kind::Panel,
         .name = "Panel37",
         .width = PageWidth,
         .height = PageHeight,
         .fill = true,
         .color = PanelColor},
        {.kind = Kind::Picture,
         .name = "Image43",
         .parent = "Panel37",
         .left = 35,
         .top = 1,
         .width = 900,
         .height = 599,
         .picture = ":/pictures/title.ppm"},
        {.kind = Kind::Title3D,
         .name = "fcLabel5",
         .parent = "Panel37",
         .left = 112,
         .top = 16,
         .width = 767,
         .height = 97,
         .caption = "Rollopack",
         .fontSize = 64,
         .bold = true,
         .fontColor = Yellow,
         .align = Align::Center,
         .depth = 20,
         .nearColor = Maroon,
         .outlineColor = Red},
        {.kind = Kind::Title3D,
         .name = "fcLabel6",
         .parent = "Panel37",
         .left = 380,
         .top = 124,
         .width = 215,
         .height = 38,
         .caption = "by the Rollopack crew",
         .fontSize = 21,
         .fontColor = Yellow,
         .align = Align::Center,
         .depth = 12,
         .nearColor = Maroon,
         .outlineColor = Red},
        {.kind = Kind::Label,
         .name = "Label183",
         .parent = "Panel37",
         .left = 424,
         .top = 216,
         .caption = "version 1.0",
         .fontSize = 16,
         .bold = true,
         .fontColor = Yellow,
         .autoSize = true},
        {.kind = Kind::Label,
         .name = "Label185",
         .parent = "Panel37",
         .left = 392,
         .top = 484,
         .caption = "Try to reach a balance of 100,000",
         .bold = true,
         .fontColor = Olive,
         .color = PanelColor,
         .autoSize = true},
    };
    // CONTINUE ends at 432 + 37 = 469 and FREE GAME starts at 500, which leaves room for the goal
    // line at 484 between them.
    for (const MenuButton& b : MenuButtons)
        spec.push_back(MenuButtonRow(b));
    // Where a new player looks first, below the picture: the keys, and where
    // all of them are told.
    spec.push_back({.kind = Kind::Label,
                    .name = "TitleKeys",
                    .parent = "Panel37",
                    .left = 35,
                    .top = 606,
                    .width = 900,
                    .height = 18,
                    .caption = "Keys: Space or P pauses the game, + and - change its speed, "
                               "C the chart, L the log, R the records, F1 lists every key",
                    .bold = true,
                    .fontColor = KeysYellow,
                    .color = PanelColor,
                    .align = Align::Center,
                    .valign = VAlign::Center});
    return spec;
}

} // namespace rollopack::ui
