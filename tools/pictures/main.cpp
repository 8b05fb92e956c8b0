// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game.
//
//   rollopack-pictures ITEM_INI GAME_DIR EMBED_DIR [SHEET.png [FILTER]]
//
// GAME_DIR receives the pictures loaded beside the program, EMBED_DIR those
// compiled into it (the first frame's also decoded, as .ppm) together with their
// resource list pictures.qrc. A contact
// sheet of the pictures whose path holds FILTER (or one of its comma-separated
// parts) is written when asked for.
#include "ContactSheet.h"
#include "JpegFile.h"
#include "PictureTable.h"
#include "QrcFile.h"
#include "Render.h"
#include "core/ItemCatalog.h"
#include "ui/pictures/JpegLoader.h"
#include "ui/pictures/StoredPixels.h"

#include <QGuiApplication>

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// True when the path holds one of the comma-separated parts of the filter.
bool Matches(const std::string& path, const std::string& filter) {
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t end = std::min(filter.find(',', start), filter.size());
        if (path.find(filter.substr(start, end - start)) != std::string::npos)
            return true;
        start = end + 1;
    }
    return false;
}

// The pixels the window would get from decoding the JPEG, decoded by the same
// code, so that what the player sees does not depend on the form it is stored in.
void WriteDecoded(const std::string& jpeg, const std::string& path) {
    const auto image = rollopack::ui::DecodeJpeg(QByteArray::fromStdString(jpeg));
    if (!image)
        throw std::runtime_error("cannot decode the JPEG just written for " + path);
    pictures::WriteFile(rollopack::ui::PpmBytes(*image).toStdString(), path);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || args.size() > 5) {
        std::cerr << "usage: rollopack-pictures ITEM_INI GAME_DIR EMBED_DIR [SHEET.png [FILTER]]\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    try {
        // The catalogue read as the game reads it: the same items, or the same error.
        const rollopack::ItemCatalog catalog = rollopack::ItemCatalog::ReadFile(args[0]);
        std::vector<std::string> names;
        for (int32_t i = 1; i <= catalog.Count(); ++i)
            names.push_back(catalog.At(i).Name);
        const auto list = pictures::AllPictures(names);
        std::vector<std::pair<std::string, QImage>> drawn;
        for (const pictures::Picture& picture : list) {
            const QImage image = pictures::Render(picture);
            const std::string& folder =
                picture.Where == pictures::Place::BesideProgram ? args[1] : args[2];
            const std::string jpeg = pictures::WriteJpeg(image, folder + "/" + picture.Path);
            if (picture.Where == pictures::Place::EmbeddedDecoded)
                WriteDecoded(jpeg, folder + "/" + pictures::DecodedPath(picture));
            if (args.size() >= 4 && (args.size() < 5 || Matches(picture.Path, args[4])))
                drawn.emplace_back(picture.Path, image);
        }
        pictures::WriteQrc(list, args[2] + "/pictures.qrc");
        if (args.size() >= 4)
            pictures::WriteContactSheet(drawn, args[3]);
    } catch (const std::exception& error) {
        std::cerr << "rollopack-pictures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
