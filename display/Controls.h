#pragma once

#include "core/OneBased.h"

#include <array>
#include <cstdint>

// The names of the single controls the engine writes or reads, shared with the
// page tables that make them. Controls that repeat (machine panels, shop cards,
// foil cells, buildings) have their own tables beside this file.
namespace rollopack::control {

// The balance on the main page, the shop, publicity, building and foil shop pages.
inline constexpr const char* MainBalance = "Label143";
inline constexpr const char* ShopBalance = "Label81";
inline constexpr const char* PublicityBalance = "Label93";
inline constexpr const char* BuildingBalance = "Label97";
inline constexpr const char* FoilShopBalance = "Label98";
inline constexpr std::array<const char*, 5> BalanceLabels = {
    MainBalance, ShopBalance, PublicityBalance, BuildingBalance, FoilShopBalance};
inline constexpr const char* DayLabel = "Label144";
inline constexpr const char* DayGauge = "Gauge16";
inline constexpr const char* HintBox = "Memo1";

// Order board.
inline constexpr const char* OrderPanel = "Panel1";
inline constexpr const char* OrderQty = "Label2";
inline constexpr const char* OrderItem = "Label142";
inline constexpr const char* OrderPicture = "Image45";
inline constexpr const char* OrderDays = "Label3";
inline constexpr const char* OrderPrice = "Label4";
inline constexpr const char* OrderFoil = "Label5";

// Stock list and its selected entry.
inline constexpr const char* StockList = "ListBox1";
inline constexpr const char* SelectedPicture = "Image48";
inline constexpr const char* SelectedFoil = "Label190";

// The chosen building on the building page.
inline constexpr const char* HousePicture = "Image36";
inline constexpr const char* HousePlaces = "Label94";
inline constexpr const char* HouseStorage = "Label95";
inline constexpr const char* HouseRent = "Label96";

// Wrap roll shop.
inline constexpr const char* FoilCombo = "ComboBox1";
// The lot buttons and the rolls each buys (the button's tag).
struct FoilLot {
    const char* Button;
    int32_t Rolls;
};
inline constexpr std::array<FoilLot, 3> FoilLots = {
    {{"ColorButton12", 1}, {"ColorButton13", 10}, {"ColorButton14", 100}}};
inline constexpr const char* PromoLabel = "Label100";

// The buttons of the title page.
inline constexpr const char* NewGameButton = "ColorButton49";
inline constexpr const char* LoadButton = "ColorButton51";
inline constexpr const char* SaveButton = "ColorButton50";
inline constexpr const char* ContinueButton = "ColorButton54";
inline constexpr const char* FreeGameButton = "ColorButton72";
inline constexpr const char* ExitButton = "ColorButton48";

// The main page's way to the other pages, and back.
inline constexpr const char* FoilShopButton = "ColorButton1";
inline constexpr const char* MachineShopButton = "ColorButton3";
inline constexpr const char* PublicityButton = "ColorButton52";
inline constexpr const char* BuildingButton = "ColorButton2";
inline constexpr const char* MenuButton = "ColorButton53";
inline constexpr const char* LevelsMenuButton = "ColorButton70";
inline constexpr const char* BackFromShopButton = "ColorButton6";
inline constexpr const char* BackFromPublicityButton = "ColorButton8";
inline constexpr const char* BackFromBuildingButton = "ColorButton10";
inline constexpr const char* BackFromFoilShopButton = "ColorButton11";

// The order board's arrows and ACCEPT, publicity's EXECUTE, the building's HIRE,
// the foil shop's promotion BUY.
inline constexpr const char* PreviousOfferButton = "SpeedButton25";
inline constexpr const char* NextOfferButton = "SpeedButton26";
inline constexpr const char* AcceptButton = "ColorButton4";
inline constexpr const char* ExecuteButton = "ColorButton7";
inline constexpr const char* HireButton = "ColorButton9";
inline constexpr const char* PromoBuyButton = "ColorButton15";

// The difficulty selector pictures, EASY, NORMAL, HARD.
inline constexpr OneBased<const char*, 3> DifficultyPictures =
    std::array<const char*, 3>{"VrAnimate1", "VrAnimate2", "VrAnimate3"};

} // namespace rollopack::control
