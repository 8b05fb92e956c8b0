#pragma once

#include <cstdint>

namespace rollopack {

// One model card of the machinery shop page. The card of model m stands in
// column (m-1) mod 5 and row (m-1) div 5.
struct ShopCard {
    const char* Panel;
    const char* Picture;
    const char* NameLabel;
    const char* PriceLabel;
    const char* FeatureLabels[3];
    const char* Features[3]; // "- hand-operated (slow)", "- foil F200 - 400", ...
    const char* NotInStock;
    const char* BuyButton; // its Tag is the model number
};

// Model 1..15; any other model throws IndexError.
const ShopCard& CardOf(int32_t model);

} // namespace rollopack
