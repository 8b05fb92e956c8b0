#pragma once

#include <string>
#include <vector>

namespace pictures {

// One product line of the item catalogue file.
struct ItemLine {
    std::string Name;
    std::string Kind;
    std::string WidthText;
};

// Reads the product lines of an item catalogue, by the game's own rule: the
// first "@" at position 2 or later and the first "#" at position 4 or later.
// Throws std::runtime_error when the file cannot be read.
std::vector<ItemLine> ReadItemLines(const std::string& path);

} // namespace pictures
