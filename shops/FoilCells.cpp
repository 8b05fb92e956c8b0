#include "shops/FoilCells.h"

#include "core/Errors.h"

#include <string>

// Placeholder until the table is written.

namespace rollopack {

const FoilCell& FoilCellOf(int32_t foil) {
    throw IndexError("foil " + std::to_string(foil));
}

} // namespace rollopack
