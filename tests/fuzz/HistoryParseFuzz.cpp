// SPDX-License-Identifier: GPL-3.0-or-later
// The history file reader, in memory: anything it accepts is a consistent
// history that encodes and reads back to the very same history (a file of
// the first format, or one naming its reasons in another order, is written
// anew in the game's); anything else is refused with the game's error, never
// a crash.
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
    const History again = DecodeHistory(EncodeHistory(ledger, h.Save));
    if (again.Save != h.Save || again.Start != h.Start || again.Days != h.Days ||
        again.Running != h.Running)
        std::abort();
    // A history taken back goes on like any other.
    ledger.Note(Reason::JobPaid, 485);
    ledger.EndDay(0, h.Running.Number);
    return 0;
}
