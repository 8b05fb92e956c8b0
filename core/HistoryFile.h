// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rollopack {

// Names one save file by its bytes: a history belongs to the save it names.
struct SaveDigest {
    uint32_t Size = 0;
    uint64_t Hash = 0;

    bool operator==(const SaveDigest&) const = default;
};

SaveDigest DigestOf(const std::vector<uint8_t>& saveBytes);

// What a history file holds: the ledger of the game as it was saved.
struct History {
    SaveDigest Save;
    int32_t Start = 0;
    std::deque<Ledger::Day> Days;
    Ledger::Day Running;
};

// A full history file is about 100 KiB; a reader reads at most this much.
inline constexpr std::size_t MaxHistoryBytes = 28 + 104 * (Ledger::MaxDays + 1) + 8;

// The history file beside a save file: save/rlp.sav -> save/rlp.his.
std::string HistoryPathFor(const std::string& savePath);

// Little-endian: a tag, the save's digest, the start balance, the ended days,
// the running day, and a check value over all of it.
std::vector<uint8_t> EncodeHistory(const Ledger& ledger, const SaveDigest& save);

// Refuses anything but a whole, consistent history file: throws SaveFileError.
History DecodeHistory(const std::vector<uint8_t>& bytes);

} // namespace rollopack
