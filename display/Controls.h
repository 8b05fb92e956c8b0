// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "core/OneBased.h"

#include <array>
#include <cstdint>

// The names of the single controls the engine writes or reads, shared with the
// page tables that make them. Controls that repeat (machine panels, shop cards,
// foil cells, buildings) have their own tables beside this file.
namespace rollopack::control {

// The balance on the main page, the shop, publicity, building and foil shop pages.
inline constexpr ControlName MainBalance{"Label143"};
inline constexpr ControlName ShopBalance{"Label81"};
inline constexpr ControlName PublicityBalance{"Label93"};
inline constexpr ControlName BuildingBalance{"Label97"};
inline constexpr ControlName FoilShopBalance{"Label98"};
inline constexpr std::array<ControlName, 5> BalanceLabels = {
    MainBalance, ShopBalance, PublicityBalance, BuildingBalance, FoilShopBalance};
inline constexpr ControlName DayLabel{"Label144"};
inline constexpr ControlName DayGauge{"Gauge16"};
inline constexpr ControlName HintBox{"Memo1"};
// The main page's short line of the latest notice; a click opens the message log.
inline constexpr ControlName NoticeLine{"NoticeLine"};

// Order board.
inline constexpr ControlName OrderPanel{"Panel1"};
inline constexpr ControlName OrderQty{"Label2"};
inline constexpr ControlName OrderItem{"Label142"};
inline constexpr ControlName OrderPicture{"Image45"};
inline constexpr ControlName OrderDays{"Label3"};
inline constexpr ControlName OrderPrice{"Label4"};
inline constexpr ControlName OrderFoil{"Label5"};

// Stock list and its selected entry.
inline constexpr ControlName StockList{"ListBox1"};
inline constexpr ControlName SelectedPicture{"Image48"};
inline constexpr ControlName SelectedFoil{"Label190"};

// The chosen building on the building page.
inline constexpr ControlName HousePicture{"Image36"};
inline constexpr ControlName HousePlaces{"Label94"};
inline constexpr ControlName HouseStorage{"Label95"};
inline constexpr ControlName HouseRent{"Label96"};

// Wrap roll shop.
inline constexpr ControlName FoilCombo{"ComboBox1"};
// The lot buttons and the rolls each buys (the button's tag).
struct FoilLot {
    ControlName Button;
    int32_t Rolls;
};
inline constexpr std::array<FoilLot, 3> FoilLots = {{{ControlName{"ColorButton12"}, 1},
                                                     {ControlName{"ColorButton13"}, 10},
                                                     {ControlName{"ColorButton14"}, 100}}};
inline constexpr ControlName PromoLabel{"Label100"};

// The buttons of the title page.
inline constexpr ControlName NewGameButton{"ColorButton49"};
inline constexpr ControlName LoadButton{"ColorButton51"};
inline constexpr ControlName SaveButton{"ColorButton50"};
inline constexpr ControlName ContinueButton{"ColorButton54"};
inline constexpr ControlName FreeGameButton{"ColorButton72"};
inline constexpr ControlName ExitButton{"ColorButton48"};

// The main page's way to the other pages, and back.
inline constexpr ControlName FoilShopButton{"ColorButton1"};
inline constexpr ControlName MachineShopButton{"ColorButton3"};
inline constexpr ControlName PublicityButton{"ColorButton52"};
inline constexpr ControlName BuildingButton{"ColorButton2"};
inline constexpr ControlName MenuButton{"ColorButton53"};
inline constexpr ControlName LevelsMenuButton{"ColorButton70"};
inline constexpr ControlName BackFromShopButton{"ColorButton6"};
inline constexpr ControlName BackFromPublicityButton{"ColorButton8"};
inline constexpr ControlName BackFromBuildingButton{"ColorButton10"};
inline constexpr ControlName BackFromFoilShopButton{"ColorButton11"};

// The order board's arrows and ACCEPT, publicity's EXECUTE, the building's HIRE,
// the foil shop's promotion BUY.
inline constexpr ControlName PreviousOfferButton{"SpeedButton25"};
inline constexpr ControlName NextOfferButton{"SpeedButton26"};
inline constexpr ControlName AcceptButton{"ColorButton4"};
inline constexpr ControlName ExecuteButton{"ColorButton7"};
inline constexpr ControlName HireButton{"ColorButton9"};
inline constexpr ControlName PromoBuyButton{"ColorButton15"};

// The difficulty selector pictures, EASY, NORMAL, HARD.
inline constexpr OneBased<ControlName, 3> DifficultyPictures = std::array<ControlName, 3>{
    ControlName{"VrAnimate1"}, ControlName{"VrAnimate2"}, ControlName{"VrAnimate3"}};

} // namespace rollopack::control
