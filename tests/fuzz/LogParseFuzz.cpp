// SPDX-License-Identifier: GPL-3.0-or-later
// The message log file reader, in memory: anything it accepts is a bounded log
// that encodes and reads back to the very same entries; anything else is
// refused with the game's error, never a crash.
#include "core/Errors.h"
#include "core/LogFile.h"

#include <cstdint>
#include <cstdlib>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    LogImage image;
    try {
        image = DecodeLog(bytes);
    } catch (const SaveFileError&) {
        return 0;
    }
    if (image.Entries.size() > MessageLog::MaxEntries)
        std::abort();
    MessageLog log;
    log.Replace(image.Entries);
    if (log.Entries() != image.Entries)
        std::abort(); // a file can hold nothing the log would cut
    const LogImage again = DecodeLog(EncodeLog(log, image.Save));
    if (again.Save != image.Save || again.Entries != image.Entries)
        std::abort();
    // A log taken back goes on like any other.
    log.Add(0, MessageLog::Kind::Notice, "Game loaded!");
    return 0;
}
