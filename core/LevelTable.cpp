#include "core/LevelTable.h"

#include "core/Errors.h"

// Placeholder until the level table is written.

namespace rollopack {

const LevelSetup& LevelOf(int32_t level) {
    throw IndexError("level " + std::to_string(level));
}

} // namespace rollopack
