// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <string>
#include <vector>

namespace pictures {

enum class Place {
    BesideProgram, // loaded from the game folder at run time
    Embedded,      // compiled into the program as a resource
    // Compiled in as a resource, and beside it the JPEG's decoded pixels, so
    // that the window shows it without decoding: the pictures of the first frame.
    EmbeddedDecoded,
};

struct Picture {
    std::string Path; // relative, with "/" between folders
    int Width;
    int Height;
    Place Where;
    std::function<void(QPainter&, QSizeF)> Draw;
};

// Where a picture's decoded pixels go: its path with ".ppm" for ".jpg".
std::string DecodedPath(const Picture& picture);

// Every picture of the game, the product pictures for the given item names included.
std::vector<Picture> AllPictures(const std::vector<std::string>& itemNames);

} // namespace pictures
