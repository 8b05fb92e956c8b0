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

// The same inside the open folder folderFd: name (a plain name in it) is
// replaced by a new file of mode, written whole before it is renamed into place,
// so that whatever lies at name (a link too) is replaced, never written
// through. 0, or the errno of the failure; the temporary file is then gone.
int WriteFileAtomicallyAt(int folderFd, const std::string& name, const std::vector<uint8_t>& bytes,
                          unsigned mode = 0644);

// Writes all size bytes to fd at offset, or at its position when offset is
// negative: a short write goes on with the rest, an interrupted one is
// retried. 0, or the errno of the failure (EIO when the file takes no more
// and says nothing); some of the bytes may then be written.
int WriteFully(int fd, const void* data, std::size_t size, long long offset = -1);

// Reads fd to its end or to maxBytes, whichever comes first, into bytes.
// 0, or the errno of the failure.
int ReadUpTo(int fd, std::size_t maxBytes, std::string& bytes);

} // namespace rollopack
