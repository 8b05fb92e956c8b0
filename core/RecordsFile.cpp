// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordsFile.h"

#include "core/Errors.h"
#include "core/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace rollopack {

namespace {

// Keeps the table of best wins and turns it into file bytes and back. A win goes through RecordOf,
// which drops games that have no place, and then Improve, which decides whether it enters the
// table. EncodeRecords and DecodeRecords carry the table to and from bytes. All of them lean on
// one key, Order: the table must stay sorted by it with no key twice, because DecodeRecords
// refuses anything else.
constexpr std::array<uint8_t, 8> Tag = {'R', 'L', 'P', 'R', 'E', 'C', 'O', 'R'};
constexpr uint32_t Version = 1;
constexpr uint8_t MarkCtrlF9 = 1;
constexpr uint8_t MarkLoaded = 2;

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFileError("Invalid records file: " + why);
}

class Reader : public LittleEndianReader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : LittleEndianReader(bytes, "records") {}
};

void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    PutLittleEndian(out, v, bytes);
}

// RecordOf and DecodeRecords share this test, so a level and difficulty accepted from a win are
// accepted again from a file.
bool ValidPlace(int32_t level, int32_t difficulty) {
    if (level == 0)
        return difficulty == 0;
    return level >= 1 && level <= RecordLevels && difficulty >= 1 &&
           difficulty <= RecordDifficulties;
}

// The one key for matching, sorting and checking. As false sorts before true, level 3 at
// difficulty 2 comes just before its helped twin. Which of the two marks made a game helped makes
// no difference to its place.
auto Order(const Record& r) {
    return std::make_tuple(r.Level, r.Difficulty, r.Helped());
}

} // namespace

bool SamePlace(const Record& a, const Record& b) {
    return Order(a) == Order(b);
}

std::string PlaceName(const Record& record) {
    std::string name = record.Level == 0 ? std::string("free")
                                         : "level" + std::to_string(record.Level) + "-d" +
                                               std::to_string(record.Difficulty);
    return record.Helped() ? name + "-helped" : name;
}

std::optional<Record> RecordOf(const GameWon& win, int64_t now) {
    if (!ValidPlace(win.Level, win.Difficulty) || win.Days < 0)
        return std::nullopt;
    // The clamp holds the date inside the range DecodeRecords accepts: a clock set before 1970
    // gives 0.
    return Record{.Level = win.Level,
                  .Difficulty = win.Difficulty,
                  .Days = win.Days,
                  .CtrlF9 = win.CtrlF9,
                  .Loaded = win.Loaded,
                  .SetAt = std::clamp<int64_t>(now, 0, LatestRecordDate)};
}

bool Improve(std::vector<Record>& records, const Record& record) {
    const auto at = std::find_if(records.begin(), records.end(),
                                 [&](const Record& r) { return SamePlace(r, record); });
    // On equal days the older record stays: against 40 days, another 40 returns false and 39 takes
    // the place.
    if (at != records.end()) {
        if (at->Days <= record.Days)
            return false;
        *at = record;
        // Old and new share the same key, so the table is still in order without a sort.
        return true;
    }
    records.push_back(record);
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return Order(a) < Order(b); });
    return true;
}

// Writes the records as they come, without sorting them: the caller passes a table in the order
// Improve leaves it.
std::vector<uint8_t> EncodeRecords(const std::vector<Record>& records) {
    std::vector<uint8_t> out(Tag.begin(), Tag.end());
    Put(out, Version, 4);
    Put(out, records.size(), 4);
    for (const Record& r : records) {
        Put(out, static_cast<uint32_t>(r.Level), 4);
        Put(out, static_cast<uint32_t>(r.Difficulty), 4);
        Put(out, static_cast<uint32_t>(r.Days), 4);
        // One byte for both marks: Ctrl+F9 alone is 1, loaded alone 2, both 3.
        Put(out, (r.CtrlF9 ? MarkCtrlF9 : 0) | (r.Loaded ? MarkLoaded : 0), 1);
        Put(out, static_cast<uint64_t>(r.SetAt), 8);
    }
    Put(out, Fnv1a(out.data(), out.size()), 8);
    return out;
}

std::vector<Record> DecodeRecords(const std::vector<uint8_t>& bytes) {
    constexpr std::size_t HeaderBytes = Tag.size() + 4 + 4;
    if (bytes.size() > MaxRecordsBytes)
        Refuse("too long");
    if (bytes.size() < HeaderBytes + 8 || std::memcmp(bytes.data(), Tag.data(), Tag.size()) != 0)
        Refuse("no records file");
    Reader r(bytes);
    r.Get(Tag.size());
    const uint32_t version = static_cast<uint32_t>(r.Get(4));
    if (version > Version)
        Refuse("written by a newer game");
    if (version < Version)
        Refuse("unknown version");
    const uint32_t count = static_cast<uint32_t>(r.Get(4));
    if (count > MaxRecords)
        Refuse("too many records");
    // Once the size fits the count exactly, the reads below cannot run short: two records need 16
    // + 2 * 21 + 8 = 66 bytes.
    if (bytes.size() != HeaderBytes + std::size_t{count} * RecordBytes + 8)
        Refuse("wrong size");
    const std::size_t end = bytes.size() - 8;
    uint64_t check = 0;
    // The check value's last byte is its highest, so it is taken first. Reading it by index leaves
    // r at the first record.
    for (int i = 7; i >= 0; --i)
        check = (check << 8) | bytes[end + static_cast<std::size_t>(i)];
    if (check != Fnv1a(bytes.data(), end))
        Refuse("damaged");
    std::vector<Record> records;
    for (uint32_t i = 0; i < count; ++i) {
        Record rec;
        rec.Level = r.I32();
        rec.Difficulty = r.I32();
        rec.Days = r.I32();
        const auto marks = static_cast<uint8_t>(r.Get(1));
        rec.SetAt = static_cast<int64_t>(r.Get(8));
        if (!ValidPlace(rec.Level, rec.Difficulty))
            Refuse("a record of no game");
        if (rec.Days < 0 || rec.SetAt < 0 || rec.SetAt > LatestRecordDate ||
            (marks & ~(MarkCtrlF9 | MarkLoaded)) != 0)
            Refuse("a record out of range");
        rec.CtrlF9 = (marks & MarkCtrlF9) != 0;
        rec.Loaded = (marks & MarkLoaded) != 0;
        // The key must rise strictly, which also rules out two records for one place.
        if (!records.empty() && !(Order(records.back()) < Order(rec)))
            Refuse("records out of order");
        records.push_back(rec);
    }
    return records;
}

} // namespace rollopack
