// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameState.h"
#include "core/OneBased.h"

#include <istream>
#include <string>

namespace rollopack {

// One product kind of the item catalogue.
struct CatalogItem {
    std::string Plural;
    std::string Name;
    std::string Kind;
    int32_t Width = 0;
};

// The item catalogue read from item/item.ini: at most 200 entries, 1-based.
class ItemCatalog {
public:
    // Reads a whole catalogue file. Throws FileError when it cannot be read and
    // ConversionError for a width that is not a whole number.
    static ItemCatalog ReadFile(const std::string& path);
    static ItemCatalog Parse(std::istream& in);

    int32_t Count() const { return count_; }
    // Entry i, or an entry with empty texts when i is 0 or beyond the count.
    const CatalogItem& At(int32_t i) const;

    // Adds a product line's fields; past 200 entries the line replaces entry 200.
    void Add(CatalogItem item);

private:
    OneBased<CatalogItem, MaxItems> items_;
    int32_t count_ = 0;
};

// The rules of one catalogue line, exposed for the tests.
bool IsProductLine(const std::string& line);
std::string PluralOf(const std::string& name);
// A signed decimal: leading blanks and a sign allowed, nothing after the digits.
int32_t ParseInteger(const std::string& text);

} // namespace rollopack
