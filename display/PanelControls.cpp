// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/PanelControls.h"

#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

using namespace control_literals;

// The controls of the eight machine panels. The names are the game's own,
// irregular as they are.
// clang-format off
constexpr OneBased<PanelControls, PlaceCount> Panels = std::array<PanelControls, PlaceCount>{{
    // panel     machine    gauge      load             start            stop             LED            repair           sell             destroy          job picture label       to-do       done        job gauge  take back
    {"Panel29"_control, "Image41"_control, "Gauge18"_control, "SpeedButton13"_control, "SpeedButton14"_control, "SpeedButton15"_control, "VrBlinkLed1"_control, "ColorButton16"_control, "ColorButton18"_control, "ColorButton19"_control, "Image39"_control, "Label101"_control, "Label102"_control, "Label103"_control, "Gauge2"_control,  "ColorButton17"_control},
    {"Panel30"_control, "Image2"_control,  "Gauge3"_control,  "SpeedButton1"_control,  "SpeedButton2"_control,  "SpeedButton3"_control,  "VrBlinkLed2"_control, "ColorButton20"_control, "ColorButton22"_control, "ColorButton23"_control, "Image1"_control,  "Label104"_control, "Label105"_control, "Label106"_control, "Gauge1"_control,  "ColorButton21"_control},
    {"Panel31"_control, "Image4"_control,  "Gauge5"_control,  "SpeedButton4"_control,  "SpeedButton5"_control,  "SpeedButton6"_control,  "VrBlinkLed3"_control, "ColorButton24"_control, "ColorButton26"_control, "ColorButton27"_control, "Image3"_control,  "Label107"_control, "Label108"_control, "Label109"_control, "Gauge4"_control,  "ColorButton25"_control},
    {"Panel32"_control, "Image6"_control,  "Gauge7"_control,  "SpeedButton7"_control,  "SpeedButton8"_control,  "SpeedButton9"_control,  "VrBlinkLed4"_control, "ColorButton28"_control, "ColorButton30"_control, "ColorButton31"_control, "Image5"_control,  "Label110"_control, "Label111"_control, "Label112"_control, "Gauge6"_control,  "ColorButton29"_control},
    {"Panel33"_control, "Image8"_control,  "Gauge9"_control,  "SpeedButton10"_control, "SpeedButton11"_control, "SpeedButton12"_control, "VrBlinkLed5"_control, "ColorButton32"_control, "ColorButton34"_control, "ColorButton35"_control, "Image7"_control,  "Label113"_control, "Label114"_control, "Label115"_control, "Gauge8"_control,  "ColorButton33"_control},
    {"Panel34"_control, "Image10"_control, "Gauge11"_control, "SpeedButton16"_control, "SpeedButton17"_control, "SpeedButton18"_control, "VrBlinkLed6"_control, "ColorButton36"_control, "ColorButton38"_control, "ColorButton39"_control, "Image9"_control,  "Label116"_control, "Label117"_control, "Label118"_control, "Gauge10"_control, "ColorButton37"_control},
    {"Panel35"_control, "Image12"_control, "Gauge13"_control, "SpeedButton19"_control, "SpeedButton20"_control, "SpeedButton21"_control, "VrBlinkLed7"_control, "ColorButton40"_control, "ColorButton42"_control, "ColorButton43"_control, "Image11"_control, "Label119"_control, "Label120"_control, "Label121"_control, "Gauge12"_control, "ColorButton41"_control},
    {"Panel36"_control, "Image42"_control, "Gauge15"_control, "SpeedButton22"_control, "SpeedButton23"_control, "SpeedButton24"_control, "VrBlinkLed8"_control, "ColorButton44"_control, "ColorButton46"_control, "ColorButton47"_control, "Image40"_control, "Label122"_control, "Label123"_control, "Label124"_control, "Gauge14"_control, "ColorButton45"_control},
}};
// clang-format on

} // namespace

// Rows count from 1: place 1 is Panel29 and place 8 is Panel36. Panel and LED numbers rise with
// the place, but most others don't: place 1 has SpeedButton13 to SpeedButton15 while place 2 has
// SpeedButton1 to SpeedButton3, so a name must be looked up here and not computed. The rows are
// filled by position, in the order of the column heads, and each entry is the same kind of
// literal; two swapped entries would still compile and would drive the wrong control. The machine
// display tests IsPlace before it calls this.
const PanelControls& PanelOf(int32_t place) {
    return Panels[place];
}

} // namespace rollopack
