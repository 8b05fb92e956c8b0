// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <array>
#include <cstdint>
#include <string>

namespace rollopack {

// One model card of the machinery shop page. The card of model m stands in
// column (m-1) mod 5 and row (m-1) div 5.
struct ShopCard {
    ControlName Panel;
    ControlName Picture;
    ControlName NameLabel;
    ControlName PriceLabel;
    ControlName FeatureLabels[3];
    ControlName NotInStock;
    ControlName BuyButton; // its Tag is the model number
};

// Model 1..15; any other model throws IndexError.
const ShopCard& CardOf(int32_t model);

// The three feature lines of model's card, from the catalogue: "- hand-operated
// (slow)", "- foil F200 - 400", "- maintenance every 1,000 packs".
std::array<std::string, 3> CardFeatures(int32_t model);

} // namespace rollopack
