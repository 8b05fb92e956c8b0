// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LittleEndian.h"

#include "core/Errors.h"

#include <cstring>

namespace rollopack {

// Each byte is mixed in before the multiplication, which is what makes it the 1a variant.
// Histories store the result, so any change makes existing files read as damaged.
uint64_t Fnv1a(const uint8_t* data, std::size_t size) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

void PutLittleEndian(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Takes 1 to 8 bytes, going from the last to the first: 34 12 gives 0x12, then 0x1234.
uint64_t LittleEndianReader::Get(int n) {
    Need(static_cast<std::size_t>(n));
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | bytes_[at_ + static_cast<std::size_t>(i)];
    at_ += static_cast<std::size_t>(n);
    return v;
}

std::string LittleEndianReader::Text(std::size_t n) {
    Need(n);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
    return text;
}

void LittleEndianReader::Skip(std::size_t n) {
    Need(n);
    at_ += n;
}

bool LittleEndianReader::Matches(const std::array<uint8_t, 8>& tag) const {
    // The length is tested first, so memcmp stays inside the bytes.
    return bytes_.size() - at_ >= tag.size() &&
           std::memcmp(bytes_.data() + at_, tag.data(), tag.size()) == 0;
}

void LittleEndianReader::Need(std::size_t n) const {
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + n could for a huge
    // n.
    if (n > bytes_.size() - at_)
        throw SaveFileError("Invalid " + kind_ + " file: too short");
}

} // namespace rollopack
