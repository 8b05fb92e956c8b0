// SPDX-License-Identifier: GPL-3.0-or-later
// The item catalogue reader alone, in memory: at most 200 entries, each from a
// product line, or the conversion error.
#include "core/Errors.h"
#include "core/ItemCatalog.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace rollopack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const ItemCatalog catalog = ItemCatalog::Parse(in);
        if (catalog.Count() < 0 || catalog.Count() > MaxItems)
            std::abort();
        for (int32_t i = 1; i <= catalog.Count(); ++i) {
            const CatalogItem& item = catalog.At(i);
            if (item.Name.find('\n') != std::string::npos || PluralOf(item.Name) != item.Plural)
                std::abort();
        }
        // Numbers beyond the count (stale ones from a file) give an empty entry.
        if (!catalog.At(0).Name.empty() || !catalog.At(catalog.Count() + 1).Name.empty())
            std::abort();
    } catch (const ConversionError&) {
    }
    return 0;
}
