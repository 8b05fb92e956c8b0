/*
 * Turns the text of an item catalogue into name, kind and width strings, one entry per matching
 * line in file order, passing over the others without a message.
 */
#include "ItemList.h"

#include <fstream>
#include <stdexcept>

namespace pictures {

std::vector<ItemLine> ReadItemLines(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<ItemLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto at = line.find('@');
        const auto hash = line.find('#');
        if (at == std::string::npos || hash == std::string::npos || at < 1 || hash < 3)
            continue;
        // With the hash first, the length wraps to npos and Kind runs to the line's end: abc#d@e
        // gives abc#d, e and d@e.
        const auto kindEnd = hash > at ? hash : at;
        lines.push_back(
            {line.substr(0, at), line.substr(at + 1, kindEnd - at - 1), line.substr(hash + 1)});
    }
    return lines;
}

} // namespace pictures
