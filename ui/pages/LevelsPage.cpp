// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "display/Controls.h"
#include "game/LevelTable.h"
#include "ui/pages/PageFurniture.h"

#include <array>
#include <string>

namespace rollopack::ui {

namespace {

// Describes the page for choosing a level and a difficulty as a table of control rows. LevelsPage
// puts the full-size background first, so that it lies behind the rest, then a button and story
// for each level, the three difficulty pictures and the menu button. Names and stories come from
// the level table, positions are computed or listed here.
constexpr Color ButtonBrown = 0x712200;
constexpr int FirstLevelTop = 40;
constexpr int LevelStep = 44;

// Level n's button with its story beside it; the stories of levels 4 to 7 stand
// in the middle of their height.
PageSpec LevelRow(int level) {
    const LevelSetup& setup = LevelOf(level);
    // Levels count from 1: level 4 stands at 40 + 3 * 44 = 172. The controls are 37 high, so 7
    // pixels separate one level from the next.
    const int top = FirstLevelTop + (level - 1) * LevelStep;
    return {
        {.kind = Kind::ColorButton,
         .name = setup.Button,
         .left = 72,
         .top = top,
         .width = 93,
         .height = 37,
         .caption = "Level " + std::to_string(level),
         .fontSize = 19,
         .fontColor = Yellow,
         .color = ButtonBrown,
         .bevel = 3,
         .bevelStyle = BevelStyle::Raised},
        {.kind = Kind::Label,
         .name = setup.StoryLabel,
         .left = 172,
         .top = top,
         .width = 717,
         .height = 37,
         .caption = setup.Story,
         .fontSize = 13,
         .fontColor = Yellow,
         .valign = level >= 4 ? VAlign::Center : VAlign::Top,
         .wordWrap = true},
    };
}

// What differs between the difficulty pictures; SelectorPicture supplies the rest. The active one
// has its frames running from the start.
struct Selector {
    const char* picture;
    int top;
    bool active;
};

// EASY, NORMAL, HARD; NORMAL is the new game's difficulty.
constexpr std::array<Selector, 3> Selectors = {{
    {":/pictures/easy.jpg", 420, false},
    {":/pictures/normal.jpg", 448, true},
    {":/pictures/hard.jpg", 476, false},
}};

ControlSpec SelectorPicture(std::size_t i) {
    // Selectors is indexed from 0 and DifficultyPictures from 1, hence the + 1: i = 1, NORMAL,
    // takes name 2.
    return {.kind = Kind::Animation,
            .name = control::DifficultyPictures[static_cast<int>(i) + 1],
            .left = 432,
            .top = Selectors[i].top,
            .width = 120,
            .height = 26,
            .picture = Selectors[i].picture,
            .frames = 6,
            .active = Selectors[i].active};
}

} // namespace

PageSpec LevelsPage() {
    PageSpec spec = {
        {.kind = Kind::Picture,
         .name = "Image47",
         .width = PageWidth,
         .height = PageHeight,
         .fill = true,
         .picture = ":/pictures/title.ppm",
         .stretch = true},
    };
    // The table LevelRow returns lives until the inner loop ends, so its rows can be moved out.
    for (int level = 1; level <= LevelCount; ++level)
        for (ControlSpec& row : LevelRow(level))
            spec.push_back(std::move(row));
    for (std::size_t i = 0; i < Selectors.size(); ++i)
        spec.push_back(SelectorPicture(i));
    spec.push_back({.kind = Kind::ColorButton,
                    .name = control::LevelsMenuButton,
                    .left = 430,
                    .top = 532,
                    .width = 126,
                    .height = 34,
                    .caption = "MENU",
                    .fontSize = 16,
                    .bold = true,
                    .fontColor = Yellow,
                    .color = ButtonBrown,
                    .bevel = 4,
                    .bevelStyle = BevelStyle::Raised});
    return spec;
}

} // namespace rollopack::ui
