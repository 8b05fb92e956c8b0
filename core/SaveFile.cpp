// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveFile.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/StateVisit.h"

#include <type_traits>

namespace rollopack {

namespace {

// Converts the game state to the fixed-size save file and back, and keeps values the game cannot
// index with out of both directions. VisitState alone sets which word belongs to which field, so
// EncodeSave and DecodeSave stay in step as long as both go through it. DecodeSave takes values as
// they are; ReadSaveFile therefore runs ValidateSave before it hands a state on, and WriteSaveFile
// runs it before it writes.
static_assert(SaveFileBytes == SaveWordCount * 4);

// In the visitors decltype(field) is a reference, const when encoding; both must come off before
// the comparison with bool.
template <typename Field> constexpr bool IsFlag = std::is_same_v<std::remove_cvref_t<Field>, bool>;

// Little-endian whatever the host is.
void PutWord(std::vector<uint8_t>& bytes, int32_t value) {
    // Shifting the unsigned form keeps the bit pattern of negative values: -2 is stored as FE FF
    // FF FF.
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(u >> shift));
}

// Takes the highest byte first, the reverse of PutWord. The caller must have four bytes from
// offset on, which is why DecodeSave tests the length before its first word.
int32_t WordAt(const std::vector<uint8_t>& bytes, std::size_t offset) {
    uint32_t u = 0;
    for (int b = 3; b >= 0; --b)
        u = (u << 8) | bytes[offset + static_cast<std::size_t>(b)];
    return static_cast<int32_t>(u);
}

// "Invalid save file: Slots[3].Model is 99" for the first value outside its range.
class Checker {
public:
    void InRange(const std::string& field, int32_t value, int32_t lo, int32_t hi) const {
        if (value < lo || value > hi)
            throw SaveFileError("Invalid save file: " + field + " is " + std::to_string(value));
    }

    // An order in use must name a foil and an item the game can look up.
    void OrderInUse(const std::string& name, const Order& order) const {
        InRange(name + ".Item", order.Item, 1, MaxItems);
        InRange(name + ".Foil", order.Foil, 1, FoilCount);
    }
};

std::string Element(const char* base, int index) {
    return FieldName{base, index}.ToString();
}

} // namespace

std::vector<uint8_t> EncodeSave(const GameState& state) {
    std::vector<uint8_t> bytes;
    bytes.reserve(SaveFileBytes);
    VisitState(state, [&](const FieldName&, const auto& field) {
        if constexpr (IsFlag<decltype(field)>)
            PutWord(bytes, field ? 1 : 0);
        else
            PutWord(bytes, field);
    });
    return bytes;
}

GameState DecodeSave(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < SaveFileBytes)
        throw FileError("Read beyond end of file");
    GameState state;
    std::size_t offset = 0;
    VisitState(state, [&](const FieldName&, auto& field) {
        const int32_t word = WordAt(bytes, offset);
        offset += 4;
        if constexpr (IsFlag<decltype(field)>)
            field = word == 1; // any other word is false
        else
            field = word;
    });
    return state;
}

void ValidateSave(const GameState& s) {
    const Checker check;
    check.InRange("ChosenHouse", s.ChosenHouse, 1, BuildingCount);
    check.OrderInUse("IdleOffer", s.IdleOffer);
    check.InRange("OfferCount", s.OfferCount, 0, MaxOffers);
    // The upper limit is the count just checked: with 3 offers the cursor may be 0 to 3.
    check.InRange("OfferCursor", s.OfferCursor, 0, s.OfferCount);
    for (int k = 1; k <= s.OfferCount; ++k)
        check.OrderInUse(Element("Offers", k), s.Offers[k]);
    check.InRange("TickInterval", s.TickInterval, 1, INT32_MAX);
    // Zero is allowed here, unlike for ChosenHouse: a new game starts with House at 0.
    check.InRange("House", s.House, 0, BuildingCount);
    for (int i = 1; i <= PlaceCount; ++i) {
        const MachineSlot& slot = s.Slots[i];
        const std::string name = Element("Slots", i);
        // Model 0 is a place without a machine, as EmptyPlaces leaves it.
        check.InRange(name + ".Model", slot.Model, 0, ModelCount);
        // Only a machine holds a job: the job fields of an empty place index nothing.
        if (slot.Model > 0 && slot.JobItem > 0) {
            // The condition let only positive items in, so this catches those above MaxItems.
            check.InRange(name + ".JobItem", slot.JobItem, 1, MaxItems);
            check.InRange(name + ".JobFoil", slot.JobFoil, 1, FoilCount);
        }
    }
    check.InRange("PromoFoil", s.PromoFoil, 1, FoilCount);
    // Checked before the loop below, which uses it as its limit, so k never passes MaxStock.
    check.InRange("StockCount", s.StockCount, 0, MaxStock);
    for (int k = 1; k <= s.StockCount; ++k)
        check.OrderInUse(Element("Stock", k), s.Stock[k]);
}

GameState ReadSaveFile(const std::string& path) {
    GameState state = DecodeSave(ReadFileBytes(path, SaveFileBytes));
    ValidateSave(state);
    return state;
}

void WriteSaveFile(const std::string& path, const GameState& state) {
    // A file the game would refuse to load must not replace a good one.
    ValidateSave(state);
    // The bytes are complete before the call begins, so encoding never happens halfway through a
    // write.
    WriteFileAtomically(path, EncodeSave(state));
}

} // namespace rollopack
