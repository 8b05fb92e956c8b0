// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameWon.h"
#include "core/RecordsFile.h"
#include "replay/MirroredRecording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack::replay {

// The records file's name in the records folder, and where a file it refused goes.
inline constexpr const char* RecordsFileName = "records.rlr";
inline constexpr const char* RefusedRecordsName = "records.rlr.refused";

// A record a win has just set.
struct NewRecord {
    Record record;
    std::optional<Record> beaten; // the record it replaced
    std::string trouble;          // what could not be written, or empty
};

// The player's records and the recording of each record's game: the records
// file in a folder of the player's, and beside it a folder per record named by
// its place ("free", "level3-d2", ...), a recording the game replays. With no
// folder the records live in memory for the run (the script driver).
class RecordBook {
public:
    // Reads the records file, a stranger's file: one it refuses is moved aside
    // and the records start afresh (Refusal() says so).
    explicit RecordBook(std::string folder = {});

    const std::vector<Record>& Records() const { return records_; }
    // Counts the records set: a viewer reads again when it moves.
    uint64_t Version() const { return version_; }
    // One line: why the records file was refused and what became of it; empty
    // when it was read or there was none.
    const std::string& Refusal() const { return refusal_; }

    // A won game: its record when it set one, written with the recording of
    // its game up to the win (when there is one) before the file names it.
    std::optional<NewRecord> Win(const GameWon& win, int64_t now,
                                 const std::optional<RecordingCopy>& recording);

    // The folder of a record's recording, or empty when none is kept.
    std::string RecordingOf(const Record& record) const;

private:
    void Read();
    std::string KeepRecording(const Record& record, const std::optional<RecordingCopy>& recording);

    std::string folder_;
    std::vector<Record> records_;
    std::string refusal_;
    bool writable_ = true; // false: a refused file could not be moved aside
    uint64_t version_ = 0;
};

// A record as one plain line, without its date: "level 3 NORMAL: 12 days",
// "free game: 240 days, Ctrl+F9", "level 1 EASY: 3 days, loaded".
std::string RecordText(const Record& record);

} // namespace rollopack::replay
