#include "shops/ShopCards.h"

#include "core/Errors.h"

#include <string>

// Placeholder until the table is written.

namespace rollopack {

const ShopCard& CardOf(int32_t model) {
    throw IndexError("model " + std::to_string(model));
}

} // namespace rollopack
