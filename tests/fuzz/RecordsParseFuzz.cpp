// SPDX-License-Identifier: GPL-3.0-or-later
// The records file reader, in memory: anything it accepts is a set of records,
// each in a place of its own and in range, that encodes to the very same bytes;
// anything else is refused with the game's error, never a crash.
#include "core/Errors.h"
#include "core/RecordsFile.h"

#include <cstdint>
#include <cstdlib>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::vector<Record> records;
    try {
        records = DecodeRecords(bytes);
    } catch (const SaveFileError&) {
        return 0;
    }
    if (records.size() > MaxRecords || EncodeRecords(records) != bytes)
        std::abort();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.Days < 0 || r.SetAt < 0 || r.SetAt > LatestRecordDate || PlaceName(r).empty())
            std::abort();
        for (std::size_t j = 0; j < i; ++j)
            if (SamePlace(records[j], r))
                std::abort();
    }
    // Records taken back take a new win like any others.
    Improve(
        records,
        Record{
            .Level = 1, .Difficulty = 2, .Days = 0, .CtrlF9 = false, .Loaded = false, .SetAt = 1});
    return 0;
}
