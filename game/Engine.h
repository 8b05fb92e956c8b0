#pragma once

#include "core/GameContext.h"

#include <string>
#include <vector>

namespace rollopack {

// The buttons that only move between pages (and start or stop the clock).
enum class NavButton {
    Continue,          // ColorButton54, Title
    NewGame,           // ColorButton49, Title
    Exit,              // ColorButton48, Title
    Menu,              // ColorButton53 (Main) and ColorButton70 (Levels)
    MachineryShop,     // ColorButton3, Main
    Publicity,         // ColorButton52, Main
    Building,          // ColorButton2, Main
    WrapRollShop,      // ColorButton1, Main
    BackFromShop,      // ColorButton6
    BackFromPublicity, // ColorButton8
    BackFromBuilding,  // ColorButton10
    BackFromFoilShop,  // ColorButton11
};

// The game, as the window sees it: one entry point per event, over one game
// context. New game, the tick, load and save, levels and page flow are the
// game layer's own (game/); the other operations hand over to the subsystems'
// actions (orders/, machines/, shops/) and to the display operations (display/).
class Engine {
public:
    Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir);

    GameState& State() { return game_.state; }
    const GameState& State() const { return game_.state; }
    const ItemCatalog& Catalog() const { return game_.catalog; }
    int32_t Difficulty() const { return game_.difficulty; }
    // The balance day by day, for the chart.
    const Ledger& BalanceHistory() const { return game_.ledger; }
    // Program folder with a trailing "/".
    const std::string& AppDir() const { return game_.appDir; }
    // The save file's full path; by default save/rlp.sav in AppDir. The window
    // moves it when the program folder is not the player's to write.
    std::string SaveFile() const;
    void SetSaveFile(std::string path) { saveFile_ = std::move(path); }
    // The locale's thousands separator for the amount formats.
    void SetThousandsSeparator(std::string separator) { game_.separator = std::move(separator); }
    std::string Amount(int64_t value, int width) const { return game_.Amount(value, width); }

    // Pictures that could not be read since the last call; each becomes an error box.
    std::vector<std::string> TakePictureErrors();
    // Shows and forgets the pending picture errors (the window's handler boundary).
    void ReportPictureErrors();

    // ---- start-up and new game (game/NewGame.cpp)
    void FormCreate(); // title page
    void NewGame();    // FormActivate; also FREE GAME's second step

    // ---- day clock (game/DayClock.cpp)
    void Tick(); // Timer1Timer
    void ShowSaldo();
    void ShowDay(); // Label144 and Gauge16 from Day, TicksPerDay, DayTick
    void FormKeyUp(bool isF9, bool ctrl, bool shift, bool alt);

    // ---- save file (game/SaveGame.cpp)
    void SaveButton(); // ColorButton50Click
    void LoadButton(); // ColorButton51Click
    // Reads relPath (relative to AppDir) into the state and refreshes every display.
    void LoadGame(const std::string& relPath);
    void LoadGameFile(const std::string& path); // the same with a full path

    // ---- page flow (game/PageFlow.cpp)
    void Navigate(NavButton button);
    void ShowMainAndRun(); // main page, clock on: BUY, HIRE, EXECUTE, LOAD, level starts

    // ---- levels (game/Levels.cpp)
    void FreeGame();                  // ColorButton72Click
    void StartLevel(int32_t n);       // ColorButton5Click ... ColorButton77Click
    void ChooseDifficulty(int32_t d); // VrAnimate1Click ... VrAnimate3Click
    void ShowDifficulty();            // the active selector picture follows Difficulty

    // ---- publicity (orders/Publicity.cpp)
    void Execute(); // ColorButton7Click
    void GetNewOrders();
    static int32_t WidthToFoilnr(int32_t width);

    // ---- order board and stock list (orders/, display/OrderDisplay.cpp)
    void ShowOrders();
    void PreviousOffer(); // SpeedButton25Click
    void NextOffer();     // SpeedButton26Click
    void Accept();        // ColorButton4Click
    std::string StockLine(int32_t k) const;
    void RebuildStockList();
    void StockListMouseUp();   // ListBox1MouseUp
    void ResetSelectedEntry(); // Image48 "60.jpg", Label190 "-"

    // ---- machine panels (display/MachineDisplay.cpp)
    void ShowMachine(int32_t place);
    void ShowMachineItem(int32_t place);
    void BlinkerOnOff(int32_t place, bool on);

    // ---- jobs on machines (machines/Jobs.cpp)
    void LoadJob(int32_t place);      // SpeedButton13Click
    void StartMachine(int32_t place); // SpeedButton14Click
    void StopMachine(int32_t place);  // SpeedButton15Click
    void TakeBack(int32_t place);     // ColorButton17Click
    // Returns the job to the stock list; false when the list was full and the job was dropped.
    bool ItemTakeBack(int32_t place);
    void DeleteItemVisual(int32_t place);

    // ---- machine service (machines/MachineService.cpp)
    void Repair(int32_t place);  // ColorButton16Click
    void Sell(int32_t place);    // ColorButton18Click
    void Destroy(int32_t place); // ColorButton19Click
    void DeleteMachine(int32_t place);
    static int32_t RepairCost(int32_t model, int32_t condition);
    static int32_t SalePrice(int32_t model, int32_t condition);

    // ---- machinery shop (shops/MachineShop.cpp)
    void CreateShop();
    void Buy(int32_t model); // ColorButton55Click
    void ShowPlaces();

    // ---- wrap roll shop (shops/RollShop.cpp)
    void ShowYourFoil();
    void BuyFoilLot(int32_t lot); // ColorButton12Click
    void BuyPromo();              // ColorButton15Click
    void NewFoilPromo();
    void ShowPromo(); // Label100 from the current promotion

    // ---- buildings (shops/Buildings.cpp)
    void ShowHouse();
    void HousesOnOff();
    void ChooseHouse(int32_t building); // Image30Click
    void Hire();                        // ColorButton9Click

    // Pictures (display/Pictures.h): a failure is noted for the error box.
    void ShowPicture(const std::string& control, const std::string& relPath);
    void ShowNamedPicture(const std::string& control, const std::string& folder,
                          const std::string& name);
    void ShowItemPicture(const std::string& control, int32_t item);

    Screen& screen;
    Clock& clock;
    Dialogs& dialogs;
    Random& random;

private:
    GameContext game_;
    std::string saveFile_; // empty: save/rlp.sav in AppDir
};

} // namespace rollopack
