/*
 * Builds the list that ties control names to the member functions of Form1 they run.
 * HandlerBindings starts with the controls that have a handler of their own or a fixed name, then
 * AddPanels and AddShopsAndLevels append the repeated controls, whose names come from the display
 * and level tables. Nothing is connected here and no state is kept: each call returns a new list
 * for the caller to use.
 */
#include "ui/HandlerTable.h"

#include "core/GameState.h"
#include "display/BuildingControls.h"
#include "display/Controls.h"
#include "display/PanelControls.h"
#include "display/ShopCards.h"
#include "game/LevelTable.h"
#include "ui/Form1.h"

namespace rollopack::ui {

namespace {

using F = Form1;

// These bindings carry no fixed argument, so the handler receives the button's tag, which must
// hold the place from 1 to PlaceCount.
void AddPanels(std::vector<HandlerBinding>& table) {
    for (int place = 1; place <= PlaceCount; ++place) {
        const PanelControls& c = PanelOf(place);
        table.push_back({c.Load, &F::SpeedButton13Click});
        table.push_back({c.Start, &F::SpeedButton14Click});
        table.push_back({c.Stop, &F::SpeedButton15Click});
        table.push_back({c.TakeBack, &F::ColorButton17Click});
        table.push_back({c.Repair, &F::ColorButton16Click});
        table.push_back({c.Sell, &F::ColorButton18Click});
        table.push_back({c.Destroy, &F::ColorButton19Click});
    }
}

void AddShopsAndLevels(std::vector<HandlerBinding>& table) {
    // The buy buttons, building pictures and lot buttons also rely on their tags for the model,
    // building and lot.
    for (int model = 1; model <= ModelCount; ++model)
        table.push_back({CardOf(model).BuyButton, &F::ColorButton55Click});
    for (int building = 1; building <= BuildingCount; ++building)
        table.push_back({BuildingControlsOf(building).Picture, &F::Image30Click});
    for (const char* lot : control::LotButtons)
        table.push_back({lot, &F::ColorButton12Click});
    // Here the number is stored in the binding, so the control's tag plays no part.
    for (int level = 1; level <= LevelCount; ++level)
        table.push_back({LevelOf(level).Button, &F::LevelButtonClick, level});
    // The array is read at 1 to 3, so it needs at least four entries, with index 0 not used here.
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        table.push_back({control::DifficultyPictures[difficulty], &F::VrAnimateClick, difficulty});
}

} // namespace

std::vector<HandlerBinding> HandlerBindings() {
    // The handler's signature picks the variant's alternative, and these all take no number.
    // ColorButton53 and ColorButton70 share one handler.
    std::vector<HandlerBinding> table = {
        {"ColorButton49", &F::ColorButton49Click}, {"ColorButton51", &F::ColorButton51Click},
        {"ColorButton50", &F::ColorButton50Click}, {"ColorButton54", &F::ColorButton54Click},
        {"ColorButton72", &F::ColorButton72Click}, {"ColorButton48", &F::ColorButton48Click},
        {"ColorButton1", &F::ColorButton1Click},   {"ColorButton3", &F::ColorButton3Click},
        {"ColorButton52", &F::ColorButton52Click}, {"ColorButton2", &F::ColorButton2Click},
        {"ColorButton53", &F::ColorButton53Click}, {"ColorButton70", &F::ColorButton53Click},
        {"ColorButton6", &F::ColorButton6Click},   {"ColorButton8", &F::ColorButton8Click},
        {"ColorButton10", &F::ColorButton10Click}, {"ColorButton11", &F::ColorButton11Click},
        {"SpeedButton25", &F::SpeedButton25Click}, {"SpeedButton26", &F::SpeedButton26Click},
        {"ColorButton4", &F::ColorButton4Click},   {control::StockList, &F::ListBox1MouseUp},
        {"ColorButton7", &F::ColorButton7Click},   {"ColorButton15", &F::ColorButton15Click},
        {"ColorButton9", &F::ColorButton9Click},
    };
    AddPanels(table);
    AddShopsAndLevels(table);
    return table;
}

} // namespace rollopack::ui
