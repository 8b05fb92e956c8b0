// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogFile.h"

#include "core/Errors.h"
#include "core/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace rollopack {

namespace {

// Turns a message log into the bytes of a log file and back. EncodeLog writes a header, the
// entries and, last, a check value over everything before it. DecodeLog tests length, tag and
// check value before it reads a field, then bounds each value as it goes; the save's digest is
// handed on, not compared. The two must agree on the order and width of the fields, so a change to
// one needs the same change in the other.
constexpr std::array<uint8_t, 8> Tag = {'R', 'L', 'P', 'M', 'L', 'O', 'G', 'V'};
constexpr uint32_t Version = 1;
// Must be the highest Kind: a kind added after Notice would be written but refused on reading
// until this moves.
constexpr uint8_t LastKind = static_cast<uint8_t>(MessageLog::Kind::Notice);

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFileError("Invalid log file: " + why);
}

// Reads within the bytes it was given or refuses.
class Reader : public LittleEndianReader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : LittleEndianReader(bytes, "log") {}
};

void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    PutLittleEndian(out, v, bytes);
}

} // namespace

// Only the last extension goes: a.b.sav gives a.b.log, and a name without one gains .log.
std::string LogPathFor(const std::string& savePath) {
    return std::filesystem::path(savePath).replace_extension(".log").string();
}

std::vector<uint8_t> EncodeLog(const MessageLog& log, const SaveDigest& save) {
    std::vector<uint8_t> out(Tag.begin(), Tag.end());
    Put(out, Version, 4);
    Put(out, save.Size, 4);
    Put(out, save.Hash, 8);
    Put(out, log.Entries().size(), 4);
    for (const MessageLog::Entry& e : log.Entries()) {
        // The log bounds every text; cut here too, so a file never says more than it may.
        const std::size_t size = std::min(e.Text.size(), MessageLog::MaxTextBytes);
        // Through uint32_t a negative day is not widened to 64 bits: -1 becomes 0xFFFFFFFF, which
        // DecodeLog casts back to -1.
        Put(out, static_cast<uint32_t>(e.Day), 4);
        out.push_back(static_cast<uint8_t>(e.kind));
        out.push_back(e.Yes ? 1 : 0);
        Put(out, size, 2);
        out.insert(out.end(), e.Text.begin(), e.Text.begin() + static_cast<std::ptrdiff_t>(size));
    }
    // The hash is worked out before Put appends, so it covers only the bytes already there.
    Put(out, Fnv1a(out.data(), out.size()), 8);
    return out;
}

LogImage DecodeLog(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > MaxLogBytes)
        Refuse("too long");
    if (bytes.size() < Tag.size() + 8 || std::memcmp(bytes.data(), Tag.data(), Tag.size()) != 0)
        Refuse("no log file");
    // The check first: a damaged file says so, whatever else it got wrong.
    const std::size_t body = bytes.size() - 8;
    Reader tail(bytes);
    tail.Text(body);
    if (tail.Get(8) != Fnv1a(bytes.data(), body))
        Refuse("damaged");

    Reader r(bytes);
    r.Text(Tag.size());
    const uint32_t version = static_cast<uint32_t>(r.Get(4));
    if (version > Version)
        Refuse("written by a newer game");
    if (version < Version)
        Refuse("unknown version");
    LogImage image;
    image.Save.Size = static_cast<uint32_t>(r.Get(4));
    image.Save.Hash = r.Get(8);
    const uint64_t count = r.Get(4);
    if (count > MessageLog::MaxEntries)
        Refuse("too many entries");
    for (uint64_t i = 0; i < count; ++i) {
        MessageLog::Entry e;
        e.Day = static_cast<int32_t>(static_cast<uint32_t>(r.Get(4)));
        const uint64_t kind = r.Get(1);
        const uint64_t yes = r.Get(1);
        // Tested as plain numbers before the cast, so no entry gets a kind outside the enum.
        if (kind > LastKind || yes > 1)
            Refuse("an entry of no known kind");
        e.kind = static_cast<MessageLog::Kind>(kind);
        e.Yes = yes == 1;
        const uint64_t size = r.Get(2);
        if (size > MessageLog::MaxTextBytes)
            Refuse("an entry too long");
        e.Text = r.Text(static_cast<std::size_t>(size));
        image.Entries.push_back(std::move(e));
    }
    // r spans the check value too, so its end position is compared: one entry with 5 bytes of text
    // ends at 28 + 8 + 5 = 41, and body must be 41.
    if (r.At() != body)
        Refuse("wrong size");
    return image;
}

} // namespace rollopack
