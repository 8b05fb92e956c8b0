// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/PaceStrip.h"

#include "game/Pace.h"

namespace rollopack::ui {

namespace {

// The strip's row: below the machine panels (they end at 601), right of the
// notice line.
constexpr int Top = 606;
constexpr int Height = 22;
// The strip runs left to right with small gaps: the state label covers 712 to 796, PAUSE 799 to
// 857, and the speed buttons start at 860. Widening one part means moving the Left of those after
// it.
constexpr int StateLeft = 712;
constexpr int StateWidth = 84;
constexpr int PauseLeft = 799;
constexpr int PauseWidth = 58;
constexpr int SpeedsLeft = 860;
constexpr int SpeedWidth = 26;
constexpr int Gap = 2;

constexpr Color StateBrown = 0x3C2606;
constexpr Color ButtonYellow = 0xFFDC71;

ControlSpec Button(std::string name, int left, int width, std::string caption) {
    return {.kind = Kind::ColorButton,
            .name = std::move(name),
            .left = left,
            .top = Top,
            .width = width,
            .height = Height,
            .caption = std::move(caption),
            .fontSize = 11,
            .bold = true,
            .color = ButtonYellow,
            .bevel = 2,
            .bevelStyle = BevelStyle::Raised};
}

} // namespace

std::string pace::SpeedButton(int32_t speed) {
    return "PaceSpeed" + std::to_string(speed);
}

PageSpec PaceStrip() {
    // These two rows have fixed places, while the speed buttons depend on PaceSpeeds and are
    // appended below. The caption is just what shows until something else is written to the label.
    PageSpec spec = {
        {.kind = Kind::Label,
         .name = pace::State,
         .left = StateLeft,
         .top = Top,
         .width = StateWidth,
         .height = Height,
         .caption = "RUNNING x1",
         .bold = true,
         .fontColor = Yellow,
         .color = StateBrown,
         .align = Align::Center,
         .valign = VAlign::Center},
        Button(pace::Pause, PauseLeft, PauseWidth, "PAUSE"),
    };
    int left = SpeedsLeft;
    for (const int32_t speed : PaceSpeeds) {
        // Names come from the speed, so PaceSpeeds must hold no value twice: BuildPage throws on a
        // repeated name.
        spec.push_back(
            Button(pace::SpeedButton(speed), left, SpeedWidth, "x" + std::to_string(speed)));
        // Each button starts 28 pixels after the last: 860, 888, 916 and so on.
        left += SpeedWidth + Gap;
    }
    return spec;
}

} // namespace rollopack::ui
