#include "core/ItemCatalog.h"

// Placeholder until the catalogue reader is written.

namespace rollopack {

ItemCatalog ItemCatalog::ReadFile(const std::string&) { return {}; }
ItemCatalog ItemCatalog::Parse(std::istream&) { return {}; }
const CatalogItem& ItemCatalog::At(int32_t i) const {
    static const CatalogItem empty;
    return i >= 1 && i <= count_ ? items_[i] : empty;
}
void ItemCatalog::Add(CatalogItem) {}
bool IsProductLine(const std::string&) { return false; }
std::string PluralOf(const std::string& name) { return name; }
int32_t ParseInteger(const std::string&) { return 0; }

} // namespace rollopack
