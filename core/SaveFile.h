// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rollopack {

inline constexpr std::size_t SaveFileBytes = 6644; // 1661 little-endian int32 words

// The save file's bytes for a state: every field in the order of VisitState.
std::vector<uint8_t> EncodeSave(const GameState& state);

// A state from a save file's bytes; bytes after the 6644th are ignored. Throws
// FileError("Read beyond end of file") when there are fewer. Checks no value.
GameState DecodeSave(const std::vector<uint8_t>& bytes);

// Throws SaveFileError naming the first field whose value would make the game
// index outside an array or a catalogue.
void ValidateSave(const GameState& state);

// Reads, decodes and validates a whole file before anything uses it.
// Throws FileError ("File not found", ...) or SaveFileError.
GameState ReadSaveFile(const std::string& path);

// Writes a new file beside the old one and renames it over the old one only when
// it is complete, so a failed save never destroys the last good one. A state that
// ValidateSave refuses is not written at all.
void WriteSaveFile(const std::string& path, const GameState& state);

} // namespace rollopack
