// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <cstdint>

namespace rollopack {

// Place and model numbers come from button tags and from files: every use
// checks them before it indexes anything.
inline bool IsPlace(int32_t place) {
    return place >= 1 && place <= PlaceCount;
}
inline bool IsModel(int32_t model) {
    return model >= 1 && model <= ModelCount;
}

} // namespace rollopack
