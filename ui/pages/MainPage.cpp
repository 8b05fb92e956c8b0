// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Pages.h"

#include "core/Catalogs.h"
#include "core/GameState.h"
#include "display/Controls.h"
#include "display/FoilCells.h"
#include "display/PanelControls.h"
#include "ui/pages/PaceStrip.h"
#include "ui/pages/PageFurniture.h"

#include <array>

namespace rollopack::ui {

namespace {

// Lays out the main game page as one flat table of control rows, from which the widgets are built
// later. MainPage joins the blocks in a fixed order: header, stock, order board, foil table, the
// machine places, then the hint box, the notice line and the pace control. That order matters
// twice: a parent's row must come before its children's, and of two overlapping controls the later
// one lies in front. Small helpers fill in what similar controls share. Captions such as "Day 0"
// or "-" are only starting values.
constexpr Color HeaderYellow = 0xFFDC71;
constexpr Color StockBlue = 0xDCEEF8;
constexpr Color PanelGrey = 0xE9E9E9;
constexpr Color ButtonGrey = 0xE4E4E4;

// Each foil's name label in the foil table, two rows of four: F200..F500 above
// F600..F1200. Its value label sits 16 pixels below.
constexpr OneBased<Position, FoilCount> FoilCellPlaces = std::array<Position, FoilCount>{{
    {520, 12},
    {568, 12},
    {616, 12},
    {664, 12},
    {520, 48},
    {568, 48},
    {616, 48},
    {664, 48},
}};

// The eight machine panels in two columns and four rows, odd places on the left.
constexpr OneBased<Position, PlaceCount> MachinePanelPlaces = std::array<Position, PlaceCount>{{
    {176, 108},
    {572, 108},
    {176, 232},
    {572, 232},
    {176, 356},
    {572, 356},
    {176, 480},
    {572, 480},
}};

// Empties the block it is given, which is its own copy, and leaves the rows already in the table
// untouched at the front.
void Append(PageSpec& spec, PageSpec rows) {
    for (ControlSpec& row : rows)
        spec.push_back(std::move(row));
}

// The height is fixed at 22, and the header places its four shop buttons 24 apart, at 8, 32, 56
// and 80, so 2 pixels stay free between them. A taller button needs wider steps there.
ControlSpec NavButton(ControlName name, int left, int top, int width, const char* caption) {
    return {.kind = Kind::ColorButton,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 22,
            .caption = caption,
            .fontSize = 11,
            .bold = true,
            .color = HeaderYellow,
            .bevel = 3,
            .bevelStyle = BevelStyle::Raised};
}

// The gradient has to be the first row: it fills the page and would cover whatever came before it.
// The day gauge counts to 20 instead of the default 100 and starts at 0, so at first only its
// background colour shows.
PageSpec Header() {
    return {
        {.kind = Kind::Gradient,
         .name = "VrGradient5",
         .width = PageWidth,
         .height = PageHeight,
         .fill = true,
         .color = 0xEECA93,
         .endColor = 0x704A12,
         .diagonal = true},
        NavButton(control::FoilShopButton, 177, 8, 136, "WRAP ROLL SHOP"),
        NavButton(control::MachineShopButton, 177, 32, 136, "MACHINERY SHOP"),
        NavButton(control::PublicityButton, 177, 56, 136, "MAKE PUBLICITY"),
        NavButton(control::BuildingButton, 177, 80, 136, "ANOTHER BUIDING"),
        NavButton(control::MenuButton, 824, 76, 126, "MENU"),
        BalanceLabel(control::MainBalance, 809, 4, 147),
        {.kind = Kind::Label,
         .name = control::DayLabel,
         .left = 837,
         .top = 32,
         .width = 100,
         .height = 19,
         .caption = "Day 0",
         .fontSize = 16,
         .bold = true,
         .fontColor = Yellow,
         .align = Align::Center},
        {.kind = Kind::Gauge,
         .name = control::DayGauge,
         .left = 838,
         .top = 54,
         .width = 100,
         .height = 10,
         .color = 0xA68037,
         .barColor = Yellow,
         .gaugeMax = 20},
    };
}

// The heading and the list have Panel2 as parent, so their positions count from its corner: the
// list at 4, 19 stands at 8, 127 on the page. Together they fill the space inside the 4 pixel
// bevel exactly, 169 - 8 = 161 across and 15 + 222 = 245 - 8 = 237 down. A change to one of these
// sizes has to be carried into the others.
PageSpec StockList() {
    return {
        {.kind = Kind::Picture,
         .name = control::SelectedPicture,
         .left = 60,
         .top = 32,
         .width = 60,
         .height = 60,
         .stretch = true},
        {.kind = Kind::Label,
         .name = control::SelectedFoil,
         .left = 60,
         .top = 92,
         .width = 61,
         .height = 15,
         .caption = "-",
         .bold = true,
         .align = Align::Center},
        {.kind = Kind::Panel,
         .name = "Panel2",
         .left = 4,
         .top = 108,
         .width = 169,
         .height = 245,
         .color = StockBlue,
         .bevel = 4,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::Label,
         .name = "Label141",
         .parent = "Panel2",
         .left = 4,
         .top = 4,
         .width = 161,
         .height = 15,
         .caption = "STOCK",
         .bold = true,
         .color = HeaderYellow,
         .align = Align::Center},
        {.kind = Kind::ListBox,
         .name = control::StockList,
         .parent = "Panel2",
         .left = 4,
         .top = 19,
         .width = 161,
         .height = 222,
         .color = White,
         .lineHeight = 15},
    };
}

// A label without a caption, blank until a text is written to it. It has no background colour
// either, so the panel's silver shows through. The panel's row must already be in the table.
ControlSpec BoardLabel(ControlName name, int left, int top, int width, int height, int fontSize,
                       bool bold) {
    return {.kind = Kind::Label,
            .name = name,
            .parent = control::OrderPanel,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .fontSize = fontSize,
            .bold = bold,
            .align = Align::Center};
}

// Shares its top and height with the ACCEPT button, so that the three controls form one line;
// moving one of them means changing both places.
ControlSpec Arrow(ControlName name, int left, Glyph glyph) {
    return {.kind = Kind::SpeedButton,
            .name = name,
            .parent = control::OrderPanel,
            .left = left,
            .top = 204,
            .width = 33,
            .height = 33,
            .glyph = glyph};
}

// The bottom line leaves little room across: the left arrow covers 9 to 42, ACCEPT 43 to 125 and
// the right arrow 125 to 158. It ends at 204 + 33 = 237, just where the lower bevel of the 241
// high panel begins. The order's picture takes its size from the picture it is given, so the 80 by
// 80 here is only the designed size.
PageSpec OrderBoard() {
    return {
        {.kind = Kind::Panel,
         .name = control::OrderPanel,
         .left = 4,
         .top = 360,
         .width = 169,
         .height = 241,
         .color = Silver,
         .bevel = 4,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::Label,
         .name = "Label1",
         .parent = control::OrderPanel,
         .left = 4,
         .top = 4,
         .width = 161,
         .height = 16,
         .caption = "ORDER",
         .fontSize = 13,
         .bold = true,
         .color = HeaderYellow,
         .align = Align::Center},
        BoardLabel(control::OrderQty, 4, 24, 161, 15, 12, true),
        BoardLabel(control::OrderItem, 4, 40, 161, 15, 12, true),
        {.kind = Kind::Picture,
         .name = control::OrderPicture,
         .parent = control::OrderPanel,
         .left = 44,
         .top = 60,
         .width = 80,
         .height = 80,
         .autoSize = true},
        BoardLabel(control::OrderDays, 16, 144, 135, 15, 12, true),
        BoardLabel(control::OrderPrice, 16, 160, 135, 25, 19, true),
        BoardLabel(control::OrderFoil, 16, 184, 135, 15, 12, false),
        Arrow(control::PreviousOfferButton, 9, Glyph::ArrowLeft),
        {.kind = Kind::ColorButton,
         .name = control::AcceptButton,
         .parent = control::OrderPanel,
         .left = 43,
         .top = 204,
         .width = 82,
         .height = 33,
         .caption = "ACCEPT",
         .fontSize = 11,
         .bold = true,
         .fontColor = Green,
         .color = StockBlue,
         .bevel = 4,
         .bevelStyle = BevelStyle::Raised},
        Arrow(control::NextOfferButton, 125, Glyph::ArrowRight),
    };
}

// The same arrangement as the shop page's stock table, moved 36 pixels to the left and 8 down.
// Picture, outline and FoilCellPlaces each hold page positions of their own, so the table can only
// be moved by changing all three.
PageSpec FoilTable() {
    PageSpec spec = {
        {.kind = Kind::Picture,
         .name = "Image44",
         .left = 412,
         .top = 13,
         .width = 101,
         .height = 71,
         .picture = ":/pictures/foilrolls.jpg",
         .stretch = true},
        {.kind = Kind::Shape, .name = "Shape1", .left = 409, .top = 10, .width = 302, .height = 77},
    };
    for (int f = 1; f <= FoilCount; ++f) {
        // Uses the cell's names for the main page; the shop page takes the other pair, since a
        // control name may stand in just one table.
        const FoilCell& cell = FoilCellOf(f);
        const Position at = FoilCellPlaces[f];
        spec.push_back({.kind = Kind::Label,
                        .name = cell.MainName,
                        .left = at.left,
                        .top = at.top,
                        .width = 40,
                        .height = 15,
                        .caption = Foils()[f].Name,
                        .fontSize = 13,
                        .bold = true,
                        .align = Align::Center});
        // Foil 6, for example, has its name at 568, 48 and its value at 568, 64. The value has a
        // background colour, unlike the name above it.
        spec.push_back({.kind = Kind::Label,
                        .name = cell.MainValue,
                        .left = at.left,
                        .top = at.top + 16,
                        .width = 40,
                        .height = 15,
                        .caption = "0",
                        .color = 0xCE9B00,
                        .align = Align::Center});
    }
    return spec;
}

// Starts disabled, because a place begins blank and there is nothing yet to repair, sell or take
// back. The tag holds the place's number, which tells the otherwise equal buttons of the panels
// apart.
ControlSpec PanelButton(const PanelControls& c, ControlName name, int left, int top, int width,
                        const char* caption, int fontSize, Color fontColor, int place) {
    return {.kind = Kind::ColorButton,
            .name = name,
            .parent = c.Panel,
            .left = left,
            .top = top,
            .width = width,
            .height = 17,
            .caption = caption,
            .fontSize = fontSize,
            .fontColor = fontColor,
            .color = ButtonGrey,
            .bevel = 2,
            .bevelStyle = BevelStyle::Raised,
            .tag = place,
            .enabled = false};
}

// Starts hidden, unlike the text buttons, which are visible but disabled. The place's number goes
// into the tag here as well.
ControlSpec LampButton(const PanelControls& c, ControlName name, int left, int top, int width,
                       int height, Glyph glyph, int place) {
    return {.kind = Kind::SpeedButton,
            .name = name,
            .parent = c.Panel,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tag = place,
            .visible = false,
            .glyph = glyph};
}

// The two counts stand on either side of the job gauge, which runs from 149 to 245. The left one
// ends at 104 + 41 = 145 and is aligned right, the other starts at 248 and is aligned left, so the
// digits stay close to the gauge however many there are.
ControlSpec PieceLabel(const PanelControls& c, ControlName name, int left, Align align) {
    return {.kind = Kind::Label,
            .name = name,
            .parent = c.Panel,
            .left = left,
            .top = 104,
            .width = 41,
            .height = 15,
            .caption = "0",
            .fontSize = 11,
            .align = align};
}

// One machine place; it starts as a blank place without a job.
PageSpec MachinePanel(int place) {
    // The place runs from 1 to PlaceCount and selects both the set of control names and the
    // panel's position.
    const PanelControls& c = PanelOf(place);
    // The panel's row comes first because the other rows name it as parent and are placed from its
    // corner: for place 4, at 572, 232, the repair button at 300, 60 appears at 872, 292 on the
    // page. Both gauges start at 100 with the default maximum of 100, so they show only their bar
    // colours, Maroon and Green, until another position is written.
    return {
        {.kind = Kind::Panel,
         .name = c.Panel,
         .left = MachinePanelPlaces[place].left,
         .top = MachinePanelPlaces[place].top,
         .width = 393,
         .height = 121,
         .color = PanelGrey,
         .bevel = 2,
         .bevelStyle = BevelStyle::Lowered},
        {.kind = Kind::Picture,
         .name = c.MachinePicture,
         .parent = c.Panel,
         .left = 103,
         .top = 2,
         .width = 180,
         .height = 100,
         .color = Silver},
        {.kind = Kind::Gauge,
         .name = c.ConditionGauge,
         .parent = c.Panel,
         .left = 285,
         .top = 2,
         .width = 8,
         .height = 100,
         .color = Red,
         .barColor = Maroon,
         .vertical = true,
         .gaugePos = 100},
        LampButton(c, c.Load, 2, 18, 36, 35, Glyph::LoadArrow, place),
        {.kind = Kind::Picture,
         .name = c.JobPicture,
         .parent = c.Panel,
         .left = 39,
         .top = 10,
         .width = 60,
         .height = 60,
         .color = Silver,
         .stretch = true},
        {.kind = Kind::Label,
         .name = c.FoilLabel,
         .parent = c.Panel,
         .left = 40,
         .top = 76,
         .width = 61,
         .height = 15,
         .caption = "-",
         .bold = true,
         .align = Align::Center},
        PanelButton(c, c.TakeBack, 44, 100, 57, "take back", 11, Black, place),
        PieceLabel(c, c.ToDo, 104, Align::Right),
        {.kind = Kind::Gauge,
         .name = c.JobGauge,
         .parent = c.Panel,
         .left = 149,
         .top = 106,
         .width = 96,
         .height = 10,
         .color = Lime,
         .barColor = Green,
         .gaugePos = 100},
        PieceLabel(c, c.Done, 248, Align::Left),
        LampButton(c, c.Start, 300, 8, 37, 37, Glyph::StartLamp, place),
        LampButton(c, c.Stop, 344, 8, 37, 37, Glyph::StopLamp, place),
        {.kind = Kind::Lamp,
         .name = c.Led,
         .parent = c.Panel,
         .left = 304,
         .top = 45,
         .width = 73,
         .height = 14,
         .color = Silver,
         .blinkColor = Lime},
        PanelButton(c, c.Repair, 300, 60, 81, "repair", 12, Green, place),
        PanelButton(c, c.Sell, 300, 80, 81, "sell", 12, Black, place),
        PanelButton(c, c.Destroy, 300, 100, 81, "destroy", 12, Maroon, place),
    };
}

// Covers 227 to 916 across and 484 to 597 down, which is the area of the two lowest machine
// panels. It is therefore hidden at the start and has to follow the panels in the table to lie
// over them when shown.
ControlSpec HintMemo() {
    return {.kind = Kind::Memo,
            .name = control::HintBox,
            .left = 227,
            .top = 484,
            .width = 689,
            .height = 113,
            .fontColor = Yellow,
            .color = 0x704A12,
            .visible = false};
}

// The latest notice, in the free strip below the panels, left of the pace control.
ControlSpec NoticeLine() {
    // Without a caption nothing is seen until a notice is written. The lowest panels end at 480 +
    // 121 = 601, which leaves 5 pixels above the line; its fixed width ends it at 700.
    return {.kind = Kind::Label,
            .name = control::NoticeLine,
            .left = 180,
            .top = 606,
            .width = 520,
            .height = 22,
            .fontColor = 0x402000, // dark on the gradient's light and mid browns
            .valign = VAlign::Center};
}

} // namespace

PageSpec MainPage() {
    PageSpec spec = Header();
    Append(spec, StockList());
    Append(spec, OrderBoard());
    Append(spec, FoilTable());
    // Places count from 1, as PanelOf and MachinePanelPlaces expect. The panels do not overlap:
    // they are 393 by 121 on steps of 396 and 124, so 3 pixels stay free between neighbours.
    for (int place = 1; place <= PlaceCount; ++place)
        Append(spec, MachinePanel(place));
    spec.push_back(HintMemo());
    spec.push_back(NoticeLine());
    Append(spec, PaceStrip());
    return spec;
}

} // namespace rollopack::ui
