// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HistoryFile.h"

#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace rollopack {

namespace {

constexpr std::array<uint8_t, 8> Tag = {'R', 'L', 'P', 'H', 'I', 'S', 'T', '1'};
constexpr std::size_t HeaderBytes = 8 + 4 + 8 + 4 + 4; // tag, size, hash, start, count
constexpr std::size_t DayBytes = 4 + 4 + 8 * ReasonCount;
constexpr std::size_t CheckBytes = 8;
static_assert(MaxHistoryBytes == HeaderBytes + DayBytes * (Ledger::MaxDays + 1) + CheckBytes);

// FNV-1a, 64 bits: a name for a save and a check value, not a secret.
uint64_t Fnv1a(const uint8_t* data, std::size_t size) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

class Writer {
public:
    void Bytes(const uint8_t* data, std::size_t size) { out.insert(out.end(), data, data + size); }
    void U32(uint32_t v) { Put(v, 4); }
    void U64(uint64_t v) { Put(v, 8); }
    void I32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void I64(int64_t v) { Put(static_cast<uint64_t>(v), 8); }

    std::vector<uint8_t> out;

private:
    void Put(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// Reads within the bytes it was given or throws.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    uint32_t U32() { return static_cast<uint32_t>(Get(4)); }
    uint64_t U64() { return Get(8); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    int64_t I64() { return static_cast<int64_t>(Get(8)); }
    bool Matches(const std::array<uint8_t, 8>& tag) {
        Need(tag.size());
        const bool same = std::memcmp(bytes_.data() + at_, tag.data(), tag.size()) == 0;
        at_ += tag.size();
        return same;
    }
    std::size_t At() const { return at_; }

private:
    void Need(std::size_t n) const {
        if (n > bytes_.size() - at_)
            throw SaveFileError("Invalid history file: too short");
    }
    uint64_t Get(int n) {
        Need(static_cast<std::size_t>(n));
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | bytes_[at_ + static_cast<std::size_t>(i)];
        at_ += static_cast<std::size_t>(n);
        return v;
    }

    const std::vector<uint8_t>& bytes_;
    std::size_t at_ = 0;
};

void WriteDay(Writer& w, const Ledger::Day& day) {
    w.I32(day.Number);
    w.I32(day.Balance);
    for (const int64_t sum : day.Sum)
        w.I64(sum);
}

Ledger::Day ReadDay(Reader& r) {
    Ledger::Day day;
    day.Number = r.I32();
    day.Balance = r.I32();
    for (int64_t& sum : day.Sum)
        sum = r.I64();
    return day;
}

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFileError("Invalid history file: " + why);
}

} // namespace

SaveDigest DigestOf(const std::vector<uint8_t>& saveBytes) {
    return {static_cast<uint32_t>(std::min<std::size_t>(saveBytes.size(), UINT32_MAX)),
            Fnv1a(saveBytes.data(), saveBytes.size())};
}

std::string HistoryPathFor(const std::string& savePath) {
    return std::filesystem::path(savePath).replace_extension(".his").string();
}

std::vector<uint8_t> EncodeHistory(const Ledger& ledger, const SaveDigest& save) {
    Writer w;
    w.Bytes(Tag.data(), Tag.size());
    w.U32(save.Size);
    w.U64(save.Hash);
    w.I32(ledger.StartBalance());
    w.U32(static_cast<uint32_t>(ledger.Days().size()));
    for (const Ledger::Day& day : ledger.Days())
        WriteDay(w, day);
    WriteDay(w, ledger.Running());
    w.U64(Fnv1a(w.out.data(), w.out.size()));
    return std::move(w.out);
}

History DecodeHistory(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > MaxHistoryBytes)
        Refuse("too long");
    Reader r(bytes);
    if (!r.Matches(Tag))
        Refuse("no history file");
    History h;
    h.Save.Size = r.U32();
    h.Save.Hash = r.U64();
    h.Start = r.I32();
    const uint32_t count = r.U32();
    if (count > Ledger::MaxDays)
        Refuse("too many days");
    // The size follows from the count: nothing missing, nothing after.
    if (bytes.size() != HeaderBytes + DayBytes * (std::size_t{count} + 1) + CheckBytes)
        Refuse("wrong size");
    for (uint32_t i = 0; i < count; ++i)
        h.Days.push_back(ReadDay(r));
    h.Running = ReadDay(r);
    const uint64_t check = Fnv1a(bytes.data(), r.At());
    if (r.U64() != check)
        Refuse("damaged");
    if (!Ledger::Valid(h.Start, h.Days, h.Running))
        Refuse("days do not add up");
    return h;
}

} // namespace rollopack
