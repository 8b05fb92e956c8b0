// SPDX-License-Identifier: GPL-3.0-or-later
// The readable state text of the scenario tool: text in, a state or a refusal
// naming the line; an accepted text writes back to text that reads as the same state.
#include "core/Errors.h"
#include "core/StateText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameState state;
    try {
        state = StateFromText(text);
    } catch (const GameError&) {
        return 0;
    }
    if (StateFromText(StateToText(state)) != state)
        std::abort();
    return 0;
}
