// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/HistoryFile.h"
#include "core/MessageLog.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rollopack {

// What a log file holds: the entries of the game as it was saved, naming the save.
struct LogImage {
    SaveDigest Save;
    std::deque<MessageLog::Entry> Entries;
};

// The most a log file of this game can be; a reader reads at most this much.
inline constexpr std::size_t MaxLogBytes =
    8 + 4 + 4 + 8 + 4 + MessageLog::MaxEntries * (4 + 1 + 1 + 2 + MessageLog::MaxTextBytes) + 8;

// The log file beside a save file: save/rlp.sav -> save/rlp.log.
std::string LogPathFor(const std::string& savePath);

// Little-endian: a tag and the format's version, the save's digest, the count
// of entries, each entry (day, kind, answer, text's length, text), and a check
// value over all of it.
std::vector<uint8_t> EncodeLog(const MessageLog& log, const SaveDigest& save);

// Refuses anything but a whole, consistent log file: throws SaveFileError
// ("Invalid log file: ...").
LogImage DecodeLog(const std::vector<uint8_t>& bytes);

} // namespace rollopack
