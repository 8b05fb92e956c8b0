// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HistoryFile.h"

#include "core/Errors.h"
#include "core/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <numeric>

namespace rollopack {

namespace {

// The first format, without a version: twelve reasons in a fixed order.
constexpr std::array<uint8_t, 8> FirstTag = {'R', 'L', 'P', 'H', 'I', 'S', 'T', '1'};
// A first-format day holds one sum for each of these, at the same position, so the order and
// length must stay as they are. "foil-back" is not in the game's table: Mapped lets it through
// only where its sum is 0.
constexpr std::array<std::string_view, 12> FirstReasons = {
    "jobs", "rent", "penalty",   "publicity", "machine", "repair",
    "sale", "foil", "foil-back", "promotion", "start",   "ctrl-f9",
};

// Since then: a version word, and the reasons named in the file.
constexpr std::array<uint8_t, 8> Tag = {'R', 'L', 'P', 'H', 'I', 'S', 'T', 'V'};
// ReadFile accepts exactly this number after the tag, so raising it turns away files written
// before unless a branch is added to read them.
constexpr uint32_t Version = 2;
// tag, version, size, hash, start, count of days, count of reasons
constexpr std::size_t HeaderBytes = 8 + 4 + 4 + 8 + 4 + 4 + 4;
constexpr std::size_t CheckBytes = 8;
// The header spells the 36 out in MaxHistoryBytes; this assertion makes a change of layout show up
// there too.
static_assert(HeaderBytes == 36);
// ReadFile refuses a file naming more reasons than this, so a longer table would let the game
// write histories it could not load.
static_assert(ReasonCount <= MaxFileReasons);

// Number and balance take 4 bytes each and every sum 8: a day with 11 reasons is 96 bytes, one of
// the first format with 12 is 104.
constexpr std::size_t DayBytes(std::size_t reasons) {
    return 4 + 4 + 8 * reasons;
}

// Filled from the table at compile time, so a position here equals Reason::Index(). ImageOf and
// LedgerDayOf copy sums by position and depend on that.
constexpr std::array<std::string_view, ReasonCount> GameReasons = [] {
    std::array<std::string_view, ReasonCount> names{};
    for (std::size_t i = 0; i < ReasonCount; ++i)
        names[i] = ReasonTable[i].Name;
    return names;
}();

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFileError("Invalid history file: " + why);
}

class Writer {
public:
    void Bytes(const uint8_t* data, std::size_t size) { out.insert(out.end(), data, data + size); }
    void U8(uint8_t v) { out.push_back(v); }
    void U32(uint32_t v) { Put(v, 4); }
    void U64(uint64_t v) { Put(v, 8); }
    void I32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void I64(int64_t v) { Put(static_cast<uint64_t>(v), 8); }

    std::vector<uint8_t> out;

private:
    void Put(uint64_t v, int bytes) { PutLittleEndian(out, v, bytes); }
};

// Reads within the bytes it was given or throws.
class Reader : public LittleEndianReader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : LittleEndianReader(bytes, "history") {}
};

// Always writes exactly DayBytes(reasons) bytes: missing sums become 0 and surplus ones are left
// out. ReadDays computes the file's size from that fixed width.
void WriteDay(Writer& w, const HistoryImage::Day& day, std::size_t reasons) {
    w.I32(day.Number);
    w.I32(day.Balance);
    for (std::size_t r = 0; r < reasons; ++r)
        w.I64(r < day.Sum.size() ? day.Sum[r] : 0);
}

HistoryImage::Day ReadDay(Reader& r, std::size_t reasons) {
    HistoryImage::Day day;
    day.Number = r.I32();
    day.Balance = r.I32();
    day.Sum.resize(reasons);
    for (int64_t& sum : day.Sum)
        sum = r.I64();
    return day;
}

// A name that passes can be put into an error message as it stands, which Mapped does.
bool NameReadable(std::string_view name) {
    if (name.empty() || name.size() > MaxReasonNameBytes)
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// The days as the file holds them, each with a sum per reason the file names.
struct FileDays {
    HistoryImage image; // sums in the file's order
    std::vector<std::string> reasons;
    bool first = false; // the first format
};

// The save it belongs to, the starting balance and the count of ended days.
uint32_t ReadHeader(Reader& r, HistoryImage& image) {
    image.Save.Size = r.U32();
    image.Save.Hash = r.U64();
    image.Start = r.I32();
    const uint32_t count = r.U32();
    if (count > Ledger::MaxDays)
        Refuse("too many days");
    return count;
}

// The ended days, the day in progress and the check. The size follows from the
// count: nothing missing, nothing after.
void ReadDays(Reader& r, const std::vector<uint8_t>& bytes, uint32_t count, std::size_t reasons,
              HistoryImage& image) {
    // Tested before any day is read, so the count cannot ask for more days than the file has bytes
    // for. With 2 ended days and 11 reasons, 96 * 3 + 8 = 296 bytes must follow the names.
    if (bytes.size() != r.At() + DayBytes(reasons) * (std::size_t{count} + 1) + CheckBytes)
        Refuse("wrong size");
    for (uint32_t i = 0; i < count; ++i)
        image.Days.push_back(ReadDay(r, reasons));
    image.Running = ReadDay(r, reasons);
    // The check covers everything from the first byte of the tag to the end of the running day. It
    // has to be computed before U64 below moves the position past the stored value.
    const uint64_t check = Fnv1a(bytes.data(), r.At());
    if (r.U64() != check)
        Refuse("damaged");
}

// Expects the tag to have been matched by ReadFile. This layout has neither a version word nor a
// count of reasons, so the days follow straight after the count of days.
FileDays ReadFirstFormat(const std::vector<uint8_t>& bytes) {
    Reader r(bytes);
    r.Skip(FirstTag.size());
    FileDays f;
    f.first = true;
    f.reasons.assign(FirstReasons.begin(), FirstReasons.end());
    const uint32_t count = ReadHeader(r, f.image);
    ReadDays(r, bytes, count, FirstReasons.size(), f.image);
    return f;
}

// Reads either format into the file's own order of reasons. It checks form, size and check value
// only; whether the sums agree with the balances is left to the callers, after Mapped.
FileDays ReadFile(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > MaxHistoryBytes)
        Refuse("too long");
    Reader r(bytes);
    if (r.Matches(FirstTag))
        return ReadFirstFormat(bytes);
    if (!r.Matches(Tag))
        Refuse("no history file");
    r.Skip(Tag.size());
    const uint32_t version = r.U32();
    if (version > Version)
        Refuse("written by a newer game");
    if (version < Version)
        Refuse("unknown version");
    FileDays f;
    const uint32_t count = ReadHeader(r, f.image);
    const uint32_t reasons = r.U32();
    if (reasons == 0 || reasons > MaxFileReasons)
        Refuse("wrong count of reasons");
    for (uint32_t i = 0; i < reasons; ++i) {
        // The length byte can say up to 255. Text throws if that runs past the end of the file,
        // and NameReadable then holds the name to MaxReasonNameBytes.
        std::string name = r.Text(r.U8());
        if (!NameReadable(name))
            Refuse("a reason without a readable name");
        // Two columns of one name would land in the same place in Mapped, the later sum
        // overwriting the earlier.
        if (std::find(f.reasons.begin(), f.reasons.end(), name) != f.reasons.end())
            Refuse("a reason named twice");
        f.reasons.push_back(std::move(name));
    }
    ReadDays(r, bytes, count, reasons, f.image);
    return f;
}

// The file's sums moved to the places of `reasons`.
HistoryImage Mapped(const FileDays& f, std::span<const std::string_view> reasons) {
    // The copy keeps the digest, the start, and each day's number and balance; only the sums are
    // rebuilt, read from the untouched original in f.
    HistoryImage image = f.image;
    // Finds the place of each sum by name: with "foil", "foil-back", "promotion" holding 7, 0, 9
    // and a list of "foil", "promotion", the result is 7, 9. Had "foil-back" held 8, dropping it
    // would leave the day short of its change of balance, so the file is refused instead.
    const auto move = [&](HistoryImage::Day& day, const HistoryImage::Day& from) {
        day.Sum.assign(reasons.size(), 0);
        for (std::size_t j = 0; j < f.reasons.size(); ++j) {
            const auto at = std::find(reasons.begin(), reasons.end(), f.reasons[j]);
            if (at != reasons.end())
                day.Sum[static_cast<std::size_t>(at - reasons.begin())] = from.Sum[j];
            else if (from.Sum[j] != 0)
                Refuse("a reason this game does not know: " + f.reasons[j]);
        }
    };
    for (std::size_t i = 0; i < image.Days.size(); ++i)
        move(image.Days[i], f.image.Days[i]);
    move(image.Running, f.image.Running);
    return image;
}

bool SumsInRange(const std::vector<int64_t>& sums) {
    return std::all_of(sums.begin(), sums.end(),
                       [](int64_t s) { return s <= Ledger::MaxSum && s >= -Ledger::MaxSum; });
}

// Bounded sums of at most MaxFileReasons reasons cannot overflow their total.
int64_t Total(const std::vector<int64_t>& sums) {
    // 32 sums of at most 2^56 reach 2^61, well inside 64 bits. Callers therefore test SumsInRange
    // first.
    return std::accumulate(sums.begin(), sums.end(), int64_t{0});
}

// Each ended day must account for the step from the balance before it: from a start of 0, sums of
// 5000 and 485 require a balance of 5485, and the next day is measured from there. The running
// day's balance is the one it began with, so it must equal the last ended day's; its sums have no
// end balance to be compared with.
void RefuseUnlessItAddsUp(const HistoryImage& image) {
    int64_t before = image.Start;
    for (const HistoryImage::Day& day : image.Days) {
        if (!SumsInRange(day.Sum) || Total(day.Sum) != int64_t{day.Balance} - before)
            Refuse("days do not add up");
        before = day.Balance;
    }
    if (!SumsInRange(image.Running.Sum) || image.Running.Balance != before)
        Refuse("days do not add up");
}

HistoryImage::Day ImageOf(const Ledger::Day& day) {
    return {day.Number, day.Balance, {day.Sum.begin(), day.Sum.end()}};
}

// Copies ReasonCount sums without looking at the vector's size, so the day must already have been
// mapped to ReasonNames().
Ledger::Day LedgerDayOf(const HistoryImage::Day& day) {
    Ledger::Day out{.Number = day.Number, .Balance = day.Balance, .Sum = {}};
    std::copy_n(day.Sum.begin(), ReasonCount, out.Sum.begin());
    return out;
}

} // namespace

// A size beyond 32 bits is held at UINT32_MAX rather than wrapped; the hash still runs over all
// the bytes.
SaveDigest DigestOf(const std::vector<uint8_t>& saveBytes) {
    return {static_cast<uint32_t>(std::min<std::size_t>(saveBytes.size(), UINT32_MAX)),
            Fnv1a(saveBytes.data(), saveBytes.size())};
}

// Only the last extension is replaced, and a path without one gains it: save/rlp becomes
// save/rlp.his.
std::string HistoryPathFor(const std::string& savePath) {
    return std::filesystem::path(savePath).replace_extension(".his").string();
}

std::span<const std::string_view> ReasonNames() {
    return GameReasons;
}

// The order of the writes is the order ReadFile reads in, so both must change together. Nothing is
// checked here: the names have to meet the reader's rules, and the length of each goes into a
// single byte.
std::vector<uint8_t> EncodeHistoryImage(const HistoryImage& image,
                                        std::span<const std::string_view> reasons) {
    Writer w;
    w.Bytes(Tag.data(), Tag.size());
    w.U32(Version);
    w.U32(image.Save.Size);
    w.U64(image.Save.Hash);
    w.I32(image.Start);
    w.U32(static_cast<uint32_t>(image.Days.size()));
    w.U32(static_cast<uint32_t>(reasons.size()));
    for (const std::string_view name : reasons) {
        w.U8(static_cast<uint8_t>(name.size()));
        w.Bytes(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    }
    for (const HistoryImage::Day& day : image.Days)
        WriteDay(w, day, reasons.size());
    WriteDay(w, image.Running, reasons.size());
    // The hash is taken before U64 appends it, so it covers all the bytes in front of itself.
    w.U64(Fnv1a(w.out.data(), w.out.size()));
    return std::move(w.out);
}

// Unlike DecodeHistory, this leaves the starting balance of a first-format file in Start and does
// not book it as a reason.
HistoryImage DecodeHistoryImage(const std::vector<uint8_t>& bytes,
                                std::span<const std::string_view> reasons) {
    HistoryImage image = Mapped(ReadFile(bytes), reasons);
    RefuseUnlessItAddsUp(image);
    return image;
}

std::vector<uint8_t> EncodeHistory(const Ledger& ledger, const SaveDigest& save) {
    HistoryImage image{.Save = save, .Start = ledger.StartBalance(), .Days = {}, .Running = {}};
    image.Days.reserve(ledger.Days().size());
    for (const Ledger::Day& day : ledger.Days())
        image.Days.push_back(ImageOf(day));
    image.Running = ImageOf(ledger.Running());
    return EncodeHistoryImage(image, ReasonNames());
}

History DecodeHistory(const std::vector<uint8_t>& bytes) {
    const FileDays file = ReadFile(bytes);
    HistoryImage image = Mapped(file, ReasonNames());
    // The file's own figures are tested before the start is moved below, while they still have the
    // form they were written in.
    RefuseUnlessItAddsUp(image);
    // The first format kept the starting balance beside the days rather than
    // booked as `start`; unless the oldest days made room, it is the game's start.
    if (file.first && image.Days.size() < Ledger::MaxDays && image.Start != 0) {
        // With a start of 5000 and a first day of 485 for jobs ending at 5485, the day gains 5000
        // under `start` and now adds up from 0. If no day has ended, the running day takes the
        // 5000 and its opening balance drops to 0, the same state Ledger::Begin sets up.
        HistoryImage::Day& first = image.Days.empty() ? image.Running : image.Days.front();
        first.Sum[Reason::Start.Index()] += image.Start;
        if (image.Days.empty())
            image.Running.Balance = 0;
        image.Start = 0;
    }
    History h;
    h.Save = image.Save;
    h.Start = image.Start;
    for (const HistoryImage::Day& day : image.Days)
        h.Days.push_back(LedgerDayOf(day));
    h.Running = LedgerDayOf(image.Running);
    // Booking the start can push a sum past MaxSum, so the result is tested again, by the rule
    // Ledger::Restore requires.
    if (!Ledger::Valid(h.Start, h.Days, h.Running))
        Refuse("days do not add up");
    return h;
}

} // namespace rollopack
