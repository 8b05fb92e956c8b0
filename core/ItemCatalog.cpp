// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ItemCatalog.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ParseNumber.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

namespace rollopack {

namespace {

// 1-based position of the first c in line, 0 when there is none.
std::size_t PositionOf(const std::string& line, char c) {
    // Counting from 1 leaves 0 free to mean "absent", which lets callers compare positions without
    // a separate test for npos.
    const std::size_t at = line.find(c);
    return at == std::string::npos ? 0 : at + 1;
}

// The line must have passed IsProductLine, or at - 1 could wrap. For "box@C#12", at is 4 and hash
// is 6: the name is "box", the kind "C" and the width 12. A 1-based position is also the 0-based
// index of the character after it.
CatalogItem ItemOf(const std::string& line) {
    const std::size_t at = PositionOf(line, '@');
    const std::size_t hash = PositionOf(line, '#');
    CatalogItem item;
    item.Name = line.substr(0, at - 1);
    item.Plural = PluralOf(item.Name);
    // A "#" before the "@" leaves no kind; its width text then holds the "@".
    if (hash > at)
        item.Kind = line.substr(at, hash - at - 1);
    item.Width = ParseInteger(line.substr(hash));
    return item;
}

} // namespace

ItemCatalog ItemCatalog::ReadFile(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return Parse(in);
}

ItemCatalog ItemCatalog::Parse(std::istream& in) {
    ItemCatalog catalog;
    std::string line;
    while (std::getline(in, line)) {
        // Files written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (IsProductLine(line))
            catalog.Add(ItemOf(line));
    }
    return catalog;
}

const CatalogItem& ItemCatalog::At(int32_t i) const {
    // Static, so the reference handed out for a bad index stays valid after the call.
    static const CatalogItem empty;
    return i >= 1 && i <= count_ ? items_[i] : empty;
}

void ItemCatalog::Add(CatalogItem item) {
    if (count_ < MaxItems)
        ++count_;
    items_[count_] = std::move(item);
}

bool IsProductLine(const std::string& line) {
    // The name needs at least one character before the "@". "ab@#5" passes with an empty kind,
    // while "a@#5" fails because its "#" is third.
    return PositionOf(line, '@') >= 2 && PositionOf(line, '#') >= 4;
}

std::string PluralOf(const std::string& name) {
    std::string plural = name + "s";
    // Hyphens become blanks in the plural only: "wrap-roll" gives "wrap rolls", and the name keeps
    // its hyphen.
    for (char& c : plural)
        if (c == '-')
            c = ' ';
    return plural;
}

int32_t ParseInteger(const std::string& text) {
    // Only blanks are skipped, not tabs. Empty or all-blank text has no first character and ends
    // in the ConversionError below.
    const std::size_t first = text.find_first_not_of(' ');
    const std::optional<int32_t> value =
        first == std::string::npos ? std::nullopt
                                   : ParseWhole<int32_t>(std::string_view(text).substr(first));
    if (!value)
        throw ConversionError(text);
    return *value;
}

} // namespace rollopack
