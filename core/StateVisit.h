// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <string>
#include <type_traits>

namespace rollopack {

// A field's name as the game speaks of it: "Saldo", "ShopChance[3]", "IdleOffer.Qty",
// "Slots[2].Running". index 0 means the field is no array element.
struct FieldName {
    const char* base;
    int index = 0;
    const char* member = nullptr;

    std::string ToString() const {
        std::string name = base;
        if (index > 0)
            name += "[" + std::to_string(index) + "]";
        if (member)
            name += std::string(".") + member;
        return name;
    }
};

inline constexpr int SaveWordCount = 1661;

namespace detail {

template <typename O, typename V> void VisitOrder(const char* base, int index, O& o, V& v) {
    v(FieldName{base, index, "Qty"}, o.Qty);
    v(FieldName{base, index, "Item"}, o.Item);
    v(FieldName{base, index, "Days"}, o.Days);
    v(FieldName{base, index, "Price"}, o.Price);
    v(FieldName{base, index, "Foil"}, o.Foil);
}

template <typename A, typename V> void VisitArray(const char* base, A& a, V& v) {
    for (int i = 1; i <= std::remove_cvref_t<A>::Size; ++i)
        v(FieldName{base, i}, a[i]);
}

template <typename M, typename V> void VisitSlot(int i, M& m, V& v) {
    v(FieldName{"Slots", i, "Model"}, m.Model);
    v(FieldName{"Slots", i, "Running"}, m.Running);
    v(FieldName{"Slots", i, "Condition"}, m.Condition);
    v(FieldName{"Slots", i, "Reserved"}, m.Reserved);
    v(FieldName{"Slots", i, "ToPack"}, m.ToPack);
    v(FieldName{"Slots", i, "Done"}, m.Done);
    v(FieldName{"Slots", i, "JobQty"}, m.JobQty);
    v(FieldName{"Slots", i, "JobItem"}, m.JobItem);
    v(FieldName{"Slots", i, "JobDays"}, m.JobDays);
    v(FieldName{"Slots", i, "JobPrice"}, m.JobPrice);
    v(FieldName{"Slots", i, "JobFoil"}, m.JobFoil);
}

} // namespace detail

// Visits every field of the state in the save file's order, one word each: the one
// description of the layout that writing, reading and the field names all walk.
// v is called as v(FieldName, int32_t&) and v(FieldName, bool&) (const for a const state).
template <typename State, typename V> void VisitState(State& s, V&& v) {
    static_assert(std::is_same_v<std::remove_const_t<State>, GameState>);
    v(FieldName{"Saldo"}, s.Saldo);
    detail::VisitArray("ShopChance", s.ShopChance, v);
    v(FieldName{"ShopRestockDays"}, s.ShopRestockDays);
    detail::VisitArray("HouseFree", s.HouseFree, v);
    v(FieldName{"ChosenHouse"}, s.ChosenHouse);
    detail::VisitArray("FoilStock", s.FoilStock, v);
    v(FieldName{"PromoDays"}, s.PromoDays);
    detail::VisitOrder("IdleOffer", 0, s.IdleOffer, v);
    for (int k = 1; k <= MaxOffers; ++k)
        detail::VisitOrder("Offers", k, s.Offers[k], v);
    v(FieldName{"OfferCount"}, s.OfferCount);
    v(FieldName{"OfferCursor"}, s.OfferCursor);
    v(FieldName{"PriceLevel"}, s.PriceLevel);
    v(FieldName{"TickInterval"}, s.TickInterval);
    v(FieldName{"TicksPerDay"}, s.TicksPerDay);
    v(FieldName{"Day"}, s.Day);
    v(FieldName{"DayTick"}, s.DayTick);
    v(FieldName{"Reserved1"}, s.Reserved1);
    v(FieldName{"Reserved2"}, s.Reserved2);
    v(FieldName{"Places"}, s.Places);
    v(FieldName{"House"}, s.House);
    for (int i = 1; i <= PlaceCount; ++i)
        detail::VisitSlot(i, s.Slots[i], v);
    detail::VisitArray("ShopPrice", s.ShopPrice, v);
    detail::VisitArray("FoilPrice", s.FoilPrice, v);
    v(FieldName{"PromoRolls"}, s.PromoRolls);
    v(FieldName{"PromoFoil"}, s.PromoFoil);
    v(FieldName{"PromoPrice"}, s.PromoPrice);
    v(FieldName{"StockTotal"}, s.StockTotal);
    for (int k = 1; k <= MaxStock; ++k)
        detail::VisitOrder("Stock", k, s.Stock[k], v);
    v(FieldName{"StockCount"}, s.StockCount);
    v(FieldName{"Level"}, s.Level);
}

} // namespace rollopack
