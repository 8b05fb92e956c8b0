// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rollopack {

// Reads a file, or at most maxBytes from its start. Anything but a plain file
// (a folder, a FIFO, a device) is refused at once, never waited on. Throws
// FileError with the game's texts: "File not found", "File access denied",
// else the system's text.
std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// Replaces path with bytes so that a crash or a failure at any moment leaves
// either the old file or the whole new one: a fresh temporary file beside it,
// created exclusively (never through a link), written fully, flushed to disk,
// renamed over path, then the folder flushed. On failure the temporary file is
// removed and path is untouched. A path that is a link, a folder or a
// write-protected file is not replaced, whoever runs the game (root too: the
// file's mode decides). Temporary files of an earlier write that never ended
// are removed first. Throws FileError ("Invalid filename",
// "File access denied", "Disk full", else the system's text).
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace rollopack
