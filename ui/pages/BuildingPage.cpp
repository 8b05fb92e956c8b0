// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "core/GameState.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/Pages.h"
#include "ui/pages/PageFurniture.h"

#include <array>
#include <string>

namespace rollopack::ui {

namespace {

// Describes the building page as a flat list of control specs, which are data and not yet widgets.
// BuildingPage starts from the page's furniture, adds a picture and a mark for each building, then
// the detail panel with the controls inside it. Positions come from a table here and control names
// from BuildingControlsOf, both looked up by a building number that starts at 1. Controls are tied
// to the panel by its name alone.
constexpr Color DetailColor = 0xC9935C;
constexpr Color MarkColor = 0xD09F6F;
constexpr Color HireColor = 0xD9B38C;

// Each building's picture and its mark, three rows of two. The mark of building 6
// stands 4 pixels higher than that of 5.
struct BuildingPlace {
    // Both are counted from the same origin, the mark's not from its picture's corner: building
    // 1's mark at 88, 148 lies 52 right of and 72 below its picture at 36, 76.
    Position picture;
    Position mark;
};
// Read with building numbers from 1. Should BuildingCount grow past the rows given here, the array
// would still compile, with default positions for the new buildings.
constexpr OneBased<BuildingPlace, BuildingCount> BuildingPlaces =
    std::array<BuildingPlace, BuildingCount>{{
        {{36, 76}, {88, 148}},
        {{260, 76}, {312, 148}},
        {{36, 248}, {88, 316}},
        {{260, 248}, {312, 316}},
        {{36, 420}, {88, 496}},
        {{260, 420}, {312, 492}},
    }};

// Building b's picture (Tag b) with its NOT FREE mark over it, hidden until a
// level takes the building away.
PageSpec BuildingPicture(int building) {
    // Neither lookup is checked here; the caller passes only 1 to BuildingCount.
    const BuildingControls& c = BuildingControlsOf(building);
    const BuildingPlace& at = BuildingPlaces[building];
    return {
        {.kind = Kind::Picture,
         .name = c.Picture,
         .left = at.picture.left,
         .top = at.picture.top,
         .width = 213,
         .height = 160,
         .tag = building,
         .picture = ":/pictures/house/bh" + std::to_string(building) + ".jpg"},
        {.kind = Kind::Label,
         .name = c.Mark,
         .left = at.mark.left,
         .top = at.mark.top,
         .width = 117,
         .height = 24,
         .caption = " NOT FREE ",
         .fontSize = 21,
         .bold = true,
         .color = MarkColor,
         .align = Align::Center,
         .valign = VAlign::Center,
         .visible = false},
    };
}

// A text line of the detail panel. It gives no width or height and sets autoSize instead, as the
// texts change in length with the building.
ControlSpec DetailLabel(ControlName name, int left, int top, const char* caption, int fontSize) {
    return {.kind = Kind::Label,
            .name = name,
            .parent = "Panel28",
            .left = left,
            .top = top,
            .caption = caption,
            .fontSize = fontSize,
            .autoSize = true};
}

// The chosen building; its texts and picture are filled before the page is first seen.
PageSpec DetailPanel() {
    // Rows naming Panel28 as parent are placed from the panel's corner, which centres them on its
    // width of 433: the picture at (433 - 280) / 2 = 76, the button at (433 - 105) / 2 = 164.
    // Renaming the panel means changing the name in DetailLabel too.
    return {
        {.kind = Kind::Panel,
         .name = "Panel28",
         .left = 500,
         .top = 76,
         .width = 433,
         .height = 505,
         .fontSize = 16,
         .color = DetailColor,
         .bevel = 4,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::Picture,
         .name = control::HousePicture,
         .parent = "Panel28",
         .left = 76,
         .top = 56,
         .width = 280,
         .height = 210,
         .autoSize = true},
        DetailLabel(control::HousePlaces, 100, 300, "Room for 6 packaging machines", 16),
        DetailLabel(control::HouseStorage, 120, 328, "Magazin for 10,000 pieces", 16),
        DetailLabel(control::HouseRent, 132, 360, "$1,500 per month", 21),
        {.kind = Kind::ColorButton,
         .name = control::HireButton,
         .parent = "Panel28",
         .left = 164,
         .top = 448,
         .width = 105,
         .height = 25,
         .caption = "HIRE",
         .fontSize = 16,
         .bold = true,
         .color = HireColor,
         .bevel = 4,
         .bevelStyle = BevelStyle::Raised},
    };
}

} // namespace

PageSpec BuildingPage() {
    PageSpec spec = PageFurniture(page::Building);
    // The returned list lives until its inner loop ends, so its rows can be moved out instead of
    // copied. Six buildings add 12 rows, each picture just before its mark.
    for (int building = 1; building <= BuildingCount; ++building)
        for (ControlSpec& row : BuildingPicture(building))
            spec.push_back(std::move(row));
    // Adds six rows, the panel ahead of the controls that name it as parent.
    for (ControlSpec& row : DetailPanel())
        spec.push_back(std::move(row));
    return spec;
}

} // namespace rollopack::ui
