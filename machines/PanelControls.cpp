#include "machines/PanelControls.h"

#include "core/Errors.h"

#include <string>

// Placeholder until the table is written.

namespace rollopack {

const PanelControls& PanelOf(int32_t place) {
    throw IndexError("place " + std::to_string(place));
}

} // namespace rollopack
