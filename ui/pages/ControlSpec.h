// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// BevelStyle (None, Raised, Lowered): the widget set's own bevel styles.
#include "ui/widgets/Bevel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack::ui {

// A colour as 0xRRGGBB.
using Color = uint32_t;

inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Yellow = 0xFFFF00;
inline constexpr Color Red = 0xFF0000;
inline constexpr Color Maroon = 0x800000;
inline constexpr Color Olive = 0x808000;
inline constexpr Color Green = 0x008000;
inline constexpr Color Lime = 0x00FF00;
inline constexpr Color Silver = 0xC0C0C0;

// What a control is; each kind maps to one widget class.
enum class Kind {
    Panel,       // bevelled panel (also a plain coloured page background with bevel 0)
    Label,       // static text
    Picture,     // embedded JPEG, or a file loaded by the game; hover hint
    ColorButton, // push button with a coloured face and a bevel
    SpeedButton, // flat button showing a glyph
    CheckBox,    // caption left of the box
    ComboBox,    // drop-down list with editable text
    ListBox,     // sorted single-selection list
    Memo,        // read-only multi-line text with a vertical scroll bar
    Gauge,       // progress bar without text
    Gradient,    // background filling its parent
    Title3D,     // extruded 3-D letters
    Shape,       // rectangle outline without fill
    Lamp,        // blinking LED
    Animation,   // strip of frames stepped by its own timer
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center };
enum class Glyph { None, ArrowLeft, ArrowRight, LoadArrow, StartLamp, StopLamp };

// One row of a page's layout table. Write rows with designated initializers in
// the member order below, naming only what differs from the defaults:
//   {.kind = Kind::Label, .name = "Label144", .left = 837, .top = 32, .width = 100,
//    .height = 19, .fontSize = 16, .bold = true, .fontColor = Yellow, .align = Align::Center}
// Rows are built in order, so a parent's row comes before its children's.
struct ControlSpec {
    Kind kind = Kind::Label;
    std::string name = {};   // objectName: the name the engine, the driver and the tests use
    std::string parent = {}; // name of the holding panel; empty = the page itself
    int left = 0;            // relative to the parent
    int top = 0;
    int width = 0; // 0 with autoSize: from the text or picture
    int height = 0;
    // Follows the whole area of its parent (page backgrounds); the size above is
    // the designed one.
    bool fill = false;

    std::string caption = {};
    int fontSize = 12; // character height in pixels, Arial
    bool bold = false;
    Color fontColor = Black;
    // Face, panel, label or gauge background colour, or a gradient's start colour;
    // empty = transparent (labels) or the widget's own default.
    std::optional<Color> color = {};
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = false;
    // Label: the size follows the text; with Align::Right the right edge stays at
    // left + width. Picture: the size follows the picture.
    bool autoSize = false;

    int bevel = 0; // width in pixels
    BevelStyle bevelStyle = BevelStyle::None;
    int tag = 0;
    bool visible = true;
    bool enabled = true;

    // Gauge: the filled part (color is the empty part); vertical ones fill from the bottom.
    Color barColor = Black;
    bool vertical = false;
    int gaugeMax = 100;
    int gaugePos = 0;
    // Gradient: end colour; diagonal runs from the top-left corner to the bottom-right.
    Color endColor = Black;
    bool diagonal = false;
    // Title3D: extrusion depth and shades, optional outline (fontColor is the face).
    int depth = 0;
    Color nearColor = Black;
    Color farColor = Black;
    std::optional<Color> outlineColor = {};
    // Lamp: the second colour it alternates with (color is the first) every 500 ms.
    Color blinkColor = Lime;

    // Picture and Animation: embedded resource (":/pictures/title.ppm"); empty = none.
    std::string picture = {};
    bool stretch = false;
    std::string hint = {};
    Glyph glyph = Glyph::None;
    // Animation: frames stacked in the strip, running at start.
    int frames = 1;
    bool active = false;

    // ListBox and ComboBox line height; ComboBox, Memo: their lines.
    int lineHeight = 0;
    std::vector<std::string> lines = {};
};

using PageSpec = std::vector<ControlSpec>;

} // namespace rollopack::ui
