// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTable.h"

#include "Pictures.h"
#include "core/Catalogs.h"

namespace pictures {

namespace {

// Builds the list of pictures to make, each entry joining a relative path, a size and a place with
// the callback that draws it. Fixed pictures come first, then the helpers append machines,
// buildings and selector strips, and the caller's items close the list. Machines and buildings get
// two entries each, under different folders, that share one callback.
constexpr int MachineWidth = 180, MachineHeight = 100;
constexpr int ItemSize = 80;
constexpr int BuildingWidth = 280, BuildingHeight = 210;
constexpr int HouseWidth = 213, HouseHeight = 160;

void AddMachines(std::vector<Picture>& list) {
    const auto& models = rollopack::Models();
    // Models count from 1 to Size inclusive; DrawMachine takes the same number and subtracts one
    // only for its own table of looks.
    for (int m = 1; m <= models.Size; ++m) {
        const std::string stem = models[m].Stem;
        // The number is captured by value, since the callback is used after the loop has ended.
        auto draw = [m](QPainter& p, QSizeF size) { DrawMachine(p, size, m); };
        list.push_back(
            {"mach/" + stem + ".jpg", MachineWidth, MachineHeight, Place::BesideProgram, draw});
        list.push_back(
            {"card/" + stem + ".jpg", MachineWidth, MachineHeight, Place::Embedded, draw});
    }
}

void AddBuildings(std::vector<Picture>& list) {
    const auto& buildings = rollopack::Buildings();
    for (int b = 1; b <= buildings.Size; ++b) {
        const std::string file = "bh" + std::to_string(b) + ".jpg";
        // One drawing serves both sizes, 280 x 210 and 213 x 160, which have nearly the same 4:3
        // shape.
        auto draw = [b](QPainter& p, QSizeF size) { DrawBuilding(p, size, b); };
        list.push_back({"pix/" + file, BuildingWidth, BuildingHeight, Place::BesideProgram, draw});
        list.push_back({"house/" + file, HouseWidth, HouseHeight, Place::Embedded, draw});
    }
}

void AddSelectors(std::vector<Picture>& list) {
    struct Word {
        const char* file;
        const char* text;
    };
    for (const Word& word :
         {Word{"easy.jpg", "EASY"}, Word{"normal.jpg", "NORMAL"}, Word{"hard.jpg", "HARD"}}) {
        const QString text = word.text;
        list.push_back({word.file, 120, 6 * 26, Place::Embedded,
                        [text](QPainter& p, QSizeF size) { DrawSelectorStrip(p, size, text); }});
    }
}

} // namespace

// Swaps the ending after the last dot, so "title.jpg" gives "title.ppm". A path without a dot is
// kept whole and gets the ending added.
std::string DecodedPath(const Picture& picture) {
    const std::string& path = picture.Path;
    return path.substr(0, path.rfind('.')) + ".ppm";
}

std::vector<Picture> AllPictures(const std::vector<std::string>& itemNames) {
    std::vector<Picture> list = {
        {"60.jpg", 60, 60, Place::BesideProgram, DrawNoJob},
        {"180.jpg", 180, 100, Place::BesideProgram, DrawEmptyPlace},
        {"title.jpg", 900, 599, Place::EmbeddedDecoded, DrawTitle},
        {"foilrolls.jpg", 150, 113, Place::Embedded, DrawFoilRolls},
        {"foilshop.jpg", 900, 500, Place::Embedded, DrawFoilShop},
        {"publicity1.jpg", 400, 343, Place::Embedded, DrawNewspaper},
        {"publicity2.jpg", 400, 343, Place::Embedded, DrawRadioAndTv},
    };
    AddMachines(list);
    AddBuildings(list);
    AddSelectors(list);
    // The callback holds its own copy of the name, so it doesn't depend on the caller's vector
    // staying alive.
    for (const std::string& name : itemNames)
        list.push_back({"item/" + name + ".jpg", ItemSize, ItemSize, Place::BesideProgram,
                        [name](QPainter& p, QSizeF size) { DrawItem(p, size, name); }});
    return list;
}

} // namespace pictures
