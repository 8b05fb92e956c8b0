// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/OneBased.h"

#include <cstdint>

namespace rollopack {

// One order: an offer from publicity, an entry of the stock list, or the standing offer.
struct Order {
    int32_t Qty = 0;
    int32_t Item = 0;
    int32_t Days = 0;
    int32_t Price = 0;
    int32_t Foil = 0;

    bool operator==(const Order&) const = default;
};

// One machine place of the workshop.
struct MachineSlot {
    int32_t Model = 0; // 0 = empty place
    bool Running = false;
    int32_t Condition = 0;
    int32_t Reserved = 0; // only carried through the save file
    int32_t ToPack = 0;
    int32_t Done = 0;
    int32_t JobQty = 0;  // 0 = no job
    int32_t JobItem = 0; // 0 = no job
    int32_t JobDays = 0;
    int32_t JobPrice = 0;
    int32_t JobFoil = 0;

    bool operator==(const MachineSlot&) const = default;
};

inline constexpr int ModelCount = 15;
inline constexpr int BuildingCount = 6;
inline constexpr int FoilCount = 8;
inline constexpr int PlaceCount = 8;
inline constexpr int MaxOffers = 200;
inline constexpr int MaxStock = 99;
inline constexpr int MaxItems = 200;

// Everything the save file holds, in the save file's field order.
struct GameState {
    int32_t Saldo = 0;
    OneBased<int32_t, ModelCount> ShopChance;
    int32_t ShopRestockDays = 0;
    OneBased<int32_t, BuildingCount> HouseFree;
    int32_t ChosenHouse = 0;
    OneBased<int32_t, FoilCount> FoilStock;
    int32_t PromoDays = 0;
    Order IdleOffer;
    OneBased<Order, MaxOffers> Offers;
    int32_t OfferCount = 0;
    int32_t OfferCursor = 0;
    int32_t PriceLevel = 0;
    int32_t TickInterval = 0;
    int32_t TicksPerDay = 0;
    int32_t Day = 0;
    int32_t DayTick = 0;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = 0;
    int32_t Places = 0;
    int32_t House = 0;
    OneBased<MachineSlot, PlaceCount> Slots;
    OneBased<int32_t, ModelCount> ShopPrice;
    OneBased<int32_t, FoilCount> FoilPrice;
    int32_t PromoRolls = 0;
    int32_t PromoFoil = 0;
    int32_t PromoPrice = 0;
    int32_t StockTotal = 0;
    OneBased<Order, MaxStock> Stock;
    int32_t StockCount = 0;
    int32_t Level = 0;

    bool operator==(const GameState&) const = default;
};

} // namespace rollopack
