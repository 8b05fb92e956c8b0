#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rollopack {

// Reads a file, or at most maxBytes from its start. Throws FileError with the
// game's texts: "File not found", "File access denied".
std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// Writes path + ".tmp" and renames it over path only when it is complete, so a
// failure leaves the old file as it was. Throws FileError ("Invalid filename",
// "File access denied").
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace rollopack
