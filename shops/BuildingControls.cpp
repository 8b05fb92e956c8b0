#include "shops/BuildingControls.h"

#include "core/Errors.h"

#include <string>

// Placeholder until the table is written.

namespace rollopack {

const BuildingControls& BuildingControlsOf(int32_t building) {
    throw IndexError("building " + std::to_string(building));
}

} // namespace rollopack
