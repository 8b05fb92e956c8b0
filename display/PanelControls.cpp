#include "display/PanelControls.h"

#include "core/GameState.h"

#include <array>
#include <string>

namespace rollopack {

namespace {

// The controls of the eight machine panels. The names are the game's own,
// irregular as they are.
// clang-format off
constexpr OneBased<PanelControls, PlaceCount> Panels = std::array<PanelControls, PlaceCount>{{
    // panel     machine    gauge      load             start            stop             LED            repair           sell             destroy          job picture label       to-do       done        job gauge  take back
    {"Panel29", "Image41", "Gauge18", "SpeedButton13", "SpeedButton14", "SpeedButton15", "VrBlinkLed1", "ColorButton16", "ColorButton18", "ColorButton19", "Image39", "Label101", "Label102", "Label103", "Gauge2",  "ColorButton17"},
    {"Panel30", "Image2",  "Gauge3",  "SpeedButton1",  "SpeedButton2",  "SpeedButton3",  "VrBlinkLed2", "ColorButton20", "ColorButton22", "ColorButton23", "Image1",  "Label104", "Label105", "Label106", "Gauge1",  "ColorButton21"},
    {"Panel31", "Image4",  "Gauge5",  "SpeedButton4",  "SpeedButton5",  "SpeedButton6",  "VrBlinkLed3", "ColorButton24", "ColorButton26", "ColorButton27", "Image3",  "Label107", "Label108", "Label109", "Gauge4",  "ColorButton25"},
    {"Panel32", "Image6",  "Gauge7",  "SpeedButton7",  "SpeedButton8",  "SpeedButton9",  "VrBlinkLed4", "ColorButton28", "ColorButton30", "ColorButton31", "Image5",  "Label110", "Label111", "Label112", "Gauge6",  "ColorButton29"},
    {"Panel33", "Image8",  "Gauge9",  "SpeedButton10", "SpeedButton11", "SpeedButton12", "VrBlinkLed5", "ColorButton32", "ColorButton34", "ColorButton35", "Image7",  "Label113", "Label114", "Label115", "Gauge8",  "ColorButton33"},
    {"Panel34", "Image10", "Gauge11", "SpeedButton16", "SpeedButton17", "SpeedButton18", "VrBlinkLed6", "ColorButton36", "ColorButton38", "ColorButton39", "Image9",  "Label116", "Label117", "Label118", "Gauge10", "ColorButton37"},
    {"Panel35", "Image12", "Gauge13", "SpeedButton19", "SpeedButton20", "SpeedButton21", "VrBlinkLed7", "ColorButton40", "ColorButton42", "ColorButton43", "Image11", "Label119", "Label120", "Label121", "Gauge12", "ColorButton41"},
    {"Panel36", "Image42", "Gauge15", "SpeedButton22", "SpeedButton23", "SpeedButton24", "VrBlinkLed8", "ColorButton44", "ColorButton46", "ColorButton47", "Image40", "Label122", "Label123", "Label124", "Gauge14", "ColorButton45"},
}};
// clang-format on

} // namespace

const PanelControls& PanelOf(int32_t place) {
    return Panels[place];
}

} // namespace rollopack
