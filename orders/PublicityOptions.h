// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <array>
#include <cstdint>
#include <string>

namespace rollopack {

// One publicity option, in processing order (also top to bottom on the page).
struct PublicityOption {
    ControlName CheckBox;
    ControlName Panel;
    const char* Caption; // exact, trailing blanks included
    ControlName PriceLabel;
    int32_t Cost;
    // Number of draws: FixedDraws when > 0, else R mod DrawMod + DrawAdd, R in 0..3332.
    int32_t FixedDraws;
    int32_t DrawMod;
    int32_t DrawAdd;
    // Kinds an item must have to make an offer; both null = any kind.
    const char* Kinds[2];
    int32_t QtyCount; // q in 0..QtyCount-1, Qty = (q + 1) * QtyStep
    int32_t QtyStep;
    int32_t DaysSpan; // Days = d + DaysFirst, d in 0..DaysSpan-1
    int32_t DaysFirst;
    int32_t Spread; // s in 0..Spread-1
    int32_t Addend;
};

inline constexpr int PublicityOptionCount = 10;
const std::array<PublicityOption, PublicityOptionCount>& PublicityOptions();

// The option's price as its label shows it: "$10", "$1,000", ...
std::string PriceText(const PublicityOption& option);

} // namespace rollopack
