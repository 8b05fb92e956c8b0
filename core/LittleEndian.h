// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rollopack {

// The game's own binary files (history, log, records) are little-endian words
// closed by a check value; these are their common parts.

// FNV-1a, 64 bits: a check value that finds damage, not forgery.
uint64_t Fnv1a(const uint8_t* data, std::size_t size);

// Appends the low `bytes` bytes of v, lowest first.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t v, int bytes);

// Reads within the bytes it was given: a read past their end throws
// SaveFileError "Invalid <kind> file: too short".
class LittleEndianReader {
public:
    LittleEndianReader(const std::vector<uint8_t>& bytes, std::string kind)
        : bytes_(bytes), kind_(std::move(kind)) {}

    uint64_t Get(int n);
    uint8_t U8() { return static_cast<uint8_t>(Get(1)); }
    uint32_t U32() { return static_cast<uint32_t>(Get(4)); }
    uint64_t U64() { return Get(8); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    int64_t I64() { return static_cast<int64_t>(Get(8)); }
    std::string Text(std::size_t n);
    void Skip(std::size_t n);
    // Whether the next bytes are the tag; reads nothing.
    bool Matches(const std::array<uint8_t, 8>& tag) const;
    std::size_t At() const { return at_; }

private:
    void Need(std::size_t n) const;

    const std::vector<uint8_t>& bytes_;
    std::string kind_;
    std::size_t at_ = 0;
};

} // namespace rollopack
