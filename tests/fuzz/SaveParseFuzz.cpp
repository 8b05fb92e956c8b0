// SPDX-License-Identifier: GPL-3.0-or-later
// The save file reader alone, in memory: decode and check. A short file is
// refused, any other decodes to a state that encodes back to the same words.
#include "core/Errors.h"
#include "core/SaveFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    GameState state;
    try {
        state = DecodeSave(bytes);
    } catch (const FileError& e) {
        if (size >= SaveFileBytes || std::string(e.what()) != "Read beyond end of file")
            std::abort();
        return 0;
    }
    if (size < SaveFileBytes || !(DecodeSave(EncodeSave(state)) == state))
        std::abort();
    try {
        ValidateSave(state);
    } catch (const SaveFileError&) {
    }
    return 0;
}
