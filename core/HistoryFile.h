// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ledger.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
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

// A history as a file holds it, over any list of reason names: what a game
// with other reasons than this one wrote, or would read.
struct HistoryImage {
    struct Day {
        int32_t Number = 0;
        int32_t Balance = 0;
        std::vector<int64_t> Sum; // one per reason of the list

        bool operator==(const Day&) const = default;
    };
    SaveDigest Save;
    int32_t Start = 0;
    std::vector<Day> Days;
    Day Running;
};

// What a file may name: reasons enough for any game to come, each name short.
inline constexpr std::size_t MaxFileReasons = 32;
inline constexpr std::size_t MaxReasonNameBytes = 24;
// A full history file of this game is about 100 KiB; a reader reads at most this much.
inline constexpr std::size_t MaxHistoryBytes = 36 + MaxFileReasons * (1 + MaxReasonNameBytes) +
                                               (8 + 8 * MaxFileReasons) * (Ledger::MaxDays + 1) + 8;

// The history file beside a save file: save/rlp.sav -> save/rlp.his.
std::string HistoryPathFor(const std::string& savePath);

// Little-endian: a tag and the format's version, the save's digest, the start
// balance, the count of ended days, the reasons by name, the ended days, the
// running day, and a check value over all of it. A day holds a sum for each
// reason named, in the order named.
std::vector<uint8_t> EncodeHistory(const Ledger& ledger, const SaveDigest& save);

// Refuses anything but a whole, consistent history file: throws SaveFileError.
// Also reads the first format, written before files named their reasons.
History DecodeHistory(const std::vector<uint8_t>& bytes);

// The same over a list of reason names in place of the game's table. A reason
// the file names and the list does not is refused unless it never moved the
// balance; one the list names and the file does not reads as nothing.
std::vector<uint8_t> EncodeHistoryImage(const HistoryImage& image,
                                        std::span<const std::string_view> reasons);
HistoryImage DecodeHistoryImage(const std::vector<uint8_t>& bytes,
                                std::span<const std::string_view> reasons);

// The game's reason names, in the table's order.
std::span<const std::string_view> ReasonNames();

} // namespace rollopack
