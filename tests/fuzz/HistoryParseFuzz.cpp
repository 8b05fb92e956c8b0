// SPDX-License-Identifier: GPL-3.0-or-later
// The history file reader, in memory: anything it accepts is a consistent
// history that encodes back to the very same bytes; anything else is refused
// with the game's error, never a crash.
#include "core/Errors.h"
#include "core/HistoryFile.h"

#include <cstdint>
#include <cstdlib>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    History h;
    try {
        h = DecodeHistory(bytes);
    } catch (const SaveFileError&) {
        return 0;
    }
    if (!Ledger::Valid(h.Start, h.Days, h.Running))
        std::abort();
    Ledger ledger;
    ledger.Restore(h.Start, h.Days, h.Running);
    if (EncodeHistory(ledger, h.Save) != bytes)
        std::abort();
    // A history taken back goes on like any other.
    ledger.Note(Reason::JobPaid, 485);
    ledger.EndDay(0, h.Running.Number);
    return 0;
}
