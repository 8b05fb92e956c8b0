// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameWon.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack {

// The fewest days to a goal: one for each level and difficulty and one for the
// free game, and beside each another for the games that were helped (Ctrl+F9,
// or played on from a save whose start is unknown). A helped win never takes an
// honest record's place, nor is compared with it.
struct Record {
    int32_t Level = 0;      // 0: the free game
    int32_t Difficulty = 0; // 1..3 for a level, 0 for the free game
    int32_t Days = 0;
    bool CtrlF9 = false;
    bool Loaded = false;
    int64_t SetAt = 0; // seconds since 1970, UTC

    bool Helped() const { return CtrlF9 || Loaded; }
    bool operator==(const Record&) const = default;
};

// Every place a record can take, so that a file cannot hold more.
inline constexpr int32_t RecordLevels = 7;
inline constexpr int32_t RecordDifficulties = 3;
inline constexpr std::size_t MaxRecords = (1 + RecordLevels * RecordDifficulties) * 2;
// tag, version, count; per record level, difficulty, days, marks, date; check.
inline constexpr std::size_t RecordBytes = 4 + 4 + 4 + 1 + 8;
inline constexpr std::size_t MaxRecordsBytes = 8 + 4 + 4 + MaxRecords * RecordBytes + 8;
// The last second of the year 9999: no date a file may give lies beyond it.
inline constexpr int64_t LatestRecordDate = 253402300799;

// Whether two records compete for one place: same game, both honest or both helped.
bool SamePlace(const Record& a, const Record& b);

// The place's name, for the folder of its recording: "free", "level3-d2", and
// "-helped" behind it for the helped ones. Ours, never a file's.
std::string PlaceName(const Record& record);

// The record a win would set, if it is a game a record can be kept for (a
// level's difficulty known).
std::optional<Record> RecordOf(const GameWon& win, int64_t now);

// Puts record in its place when it has none or this one took fewer days; a
// slower or equal win changes nothing. Whether it was put.
bool Improve(std::vector<Record>& records, const Record& record);

// Little-endian: a tag and the format's version, the count, the records, and a
// check value over all of it. Records are written in the order of their places.
std::vector<uint8_t> EncodeRecords(const std::vector<Record>& records);

// Refuses anything but a whole, consistent records file: throws SaveFileError
// with one line of why.
std::vector<Record> DecodeRecords(const std::vector<uint8_t>& bytes);

} // namespace rollopack
