// SPDX-License-Identifier: GPL-3.0-or-later
#include "QrcFile.h"

#include <fstream>
#include <stdexcept>

namespace pictures {

// Lists the embedded pictures in a Qt resource file, first the pictures themselves and then the
// decoded copies of those marked EmbeddedDecoded.
void WriteQrc(const std::vector<Picture>& pictures, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/pictures\">\n";
    for (const Picture& picture : pictures)
        if (picture.Where != Place::BesideProgram)
            out << "    <file>" << picture.Path << "</file>\n";
    for (const Picture& picture : pictures)
        if (picture.Where == Place::EmbeddedDecoded)
            out << "    <file>" << DecodedPath(picture) << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // A stream stays failed after an error, so this one check also catches a file that could not
    // be opened.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace pictures
