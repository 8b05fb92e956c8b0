// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that the build left every picture of the game in its place and size:
// in the game folder, as compiled-in resources, and one for every item.
//
//   pictures_tests GAME_DIR ITEM_INI
#include "core/Catalogs.h"
#include "core/ItemCatalog.h"
#include "resources/PictureResources.h"
#include "ui/pictures/JpegLoader.h"
#include "ui/pictures/StoredPixels.h"

#include <QFile>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Google tests that measure the built pictures and check the item list. main puts the two
// command-line paths into gameDir and itemIni before the tests run, and the tests read them from
// there. Picture bytes come from disk through ReadFile or from Qt resources through ReadResource;
// JpegSize then decodes them and reports the size to compare. A file that cannot be read gives an
// empty string, hence no size, so absent and damaged pictures fail in the same way. The
// ItemCatalogue tests look at the text and entries of the item list instead.
std::string gameDir;
std::string itemIni;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints 180x100 and
// not the raw bytes of the struct.
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

// Width and height of a JPEG that decodes whole, or nothing when it does not.
std::optional<Size> JpegSize(const std::string& bytes) {
    tjhandle handle = tjInitDecompress();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    std::optional<Size> size;
    if (tjDecompressHeader3(handle, data, length, &width, &height, &subsampling, &colours) == 0) {
        // Three bytes per RGB pixel, so 180 by 100 needs 54000. The cast comes first so that the
        // product is computed in size_t, and the pitch of 0 below means rows without padding,
        // which matches this buffer.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
        // The size is set only after the whole decode succeeds; a readable header alone does not
        // count as a picture.
        if (tjDecompress2(handle, data, length, pixels.data(), width, 0, height, TJPF_RGB, 0) == 0)
            size = Size{width, height};
    }
    tjDestroy(handle);
    return size;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ReadResource(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

struct Expected {
    std::string path;
    Size size;
};

std::vector<Expected> GameFolderPictures() {
    std::vector<Expected> list = {{"60.jpg", {60, 60}}, {"180.jpg", {180, 100}}};
    const auto& models = rollopack::Models();
    // Catalogue entries are numbered from 1, so the loop includes Size itself.
    for (int m = 1; m <= models.Size; ++m)
        list.push_back({std::string("mach/") + models[m].Stem + ".jpg", {180, 100}});
    for (int b = 1; b <= 6; ++b)
        list.push_back({"pix/bh" + std::to_string(b) + ".jpg", {280, 210}});
    return list;
}

std::vector<Expected> EmbeddedPictures() {
    std::vector<Expected> list = {
        {"title.jpg", {900, 599}},      {"foilrolls.jpg", {150, 113}},
        {"foilshop.jpg", {900, 500}},   {"publicity1.jpg", {400, 343}},
        {"publicity2.jpg", {400, 343}}, {"easy.jpg", {120, 156}},
        {"normal.jpg", {120, 156}},     {"hard.jpg", {120, 156}},
    };
    const auto& models = rollopack::Models();
    for (int m = 1; m <= models.Size; ++m)
        list.push_back({std::string("card/") + models[m].Stem + ".jpg", {180, 100}});
    for (int b = 1; b <= 6; ++b)
        list.push_back({"house/bh" + std::to_string(b) + ".jpg", {213, 160}});
    return list;
}

TEST(Pictures, GameFolderHoldsEveryPictureInItsSize) {
    for (const Expected& e : GameFolderPictures()) {
        const auto size = JpegSize(ReadFile(gameDir + "/" + e.path));
        // ASSERT ends the test here because the next line dereferences size; a wrong size is only
        // an EXPECT, so the remaining pictures are still checked.
        ASSERT_TRUE(size.has_value()) << e.path << " is missing or no JPEG";
        EXPECT_EQ(*size, e.size) << e.path;
    }
}

TEST(Pictures, EmbeddedPicturesAreResourcesInTheirSize) {
    InitPictureResources();
    for (const Expected& e : EmbeddedPictures()) {
        const auto size = JpegSize(ReadResource(":/pictures/" + e.path));
        ASSERT_TRUE(size.has_value()) << ":/pictures/" << e.path << " is missing or no JPEG";
        EXPECT_EQ(*size, e.size) << e.path;
    }
}

// The title page's picture is also stored decoded, for a start without decoding:
// the same pixels as its JPEG gives the window.
TEST(Pictures, FirstFramePicturesAreStoredAsTheirJpegDecodes) {
    InitPictureResources();
    for (const std::string stem : {"title"}) {
        const QByteArray jpeg =
            QByteArray::fromStdString(ReadResource(":/pictures/" + stem + ".jpg"));
        const QByteArray ppm =
            QByteArray::fromStdString(ReadResource(":/pictures/" + stem + ".ppm"));
        const auto decoded = rollopack::ui::DecodeJpeg(jpeg);
        ASSERT_TRUE(decoded.has_value()) << stem;
        const QImage stored =
            rollopack::ui::PpmPixels(reinterpret_cast<const uchar*>(ppm.constData()), ppm.size());
        ASSERT_FALSE(stored.isNull()) << stem << ".ppm is missing or no PPM";
        // QImage equality also compares the pixel format, so the decoded picture is brought to
        // RGB888 first.
        EXPECT_EQ(stored, decoded->convertToFormat(QImage::Format_RGB888)) << stem;
    }
}

TEST(Pictures, EveryItemHasItsPicture) {
    const auto catalog = rollopack::ItemCatalog::ReadFile(gameDir + "/item/item.ini");
    // With an empty catalogue the loop would check nothing and the test would pass.
    ASSERT_GT(catalog.Count(), 0);
    for (int32_t i = 1; i <= catalog.Count(); ++i) {
        const rollopack::CatalogItem& item = catalog.At(i);
        const auto size = JpegSize(ReadFile(gameDir + "/item/" + item.Name + ".jpg"));
        ASSERT_TRUE(size.has_value()) << "no picture for " << item.Name;
        // The parentheses keep the macro from taking the comma inside the braces as an argument
        // separator.
        EXPECT_EQ(*size, (Size{80, 80})) << item.Name;
    }
}

TEST(ItemCatalogue, GameFolderHoldsTheSameFile) {
    EXPECT_EQ(ReadFile(gameDir + "/item/item.ini"), ReadFile(itemIni));
}

TEST(ItemCatalogue, OffersEveryKindOnEveryFoil) {
    const auto catalog = rollopack::ItemCatalog::ReadFile(itemIni);
    ASSERT_GE(catalog.Count(), 48);
    // The reader keeps at most 200: count the file's product lines themselves.
    std::ifstream in(itemIni);
    int productLines = 0;
    for (std::string line; std::getline(in, line);)
        productLines += rollopack::IsProductLine(line) ? 1 : 0;
    ASSERT_LE(productLines, 200);
    EXPECT_EQ(catalog.At(1).Width, 500) << "the standing offer needs foil F500";

    std::map<std::string, int> perKind;
    std::map<int, int> perWidth;
    std::set<std::string> names;
    for (int32_t i = 1; i <= catalog.Count(); ++i) {
        const rollopack::CatalogItem& item = catalog.At(i);
        // insert reports false for a name already in the set. Names must be unique because each
        // one is also the file name of the item's picture.
        EXPECT_TRUE(names.insert(item.Name).second) << "twice: " << item.Name;
        EXPECT_TRUE(std::all_of(item.Name.begin(), item.Name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        })) << item.Name;
        ++perKind[item.Kind];
        ++perWidth[item.Width];
    }
    // Looking up an absent kind adds it with a count of 0, which fails here. All four kinds are
    // therefore in the map afterwards, and a size above 4 means that some item has another kind.
    for (const char* kind : {"div", "food", "toy", "app"})
        EXPECT_GE(perKind[kind], 10) << kind;
    EXPECT_EQ(perKind.size(), 4u) << "a kind publicity does not know";
    const auto& foils = rollopack::Foils();
    int foilWidthsUsed = 0;
    // Adds up the items whose width belongs to a foil. With 50 items, one of them in a width that
    // no foil has, the sum is 49 and the comparison after the loop fails.
    for (int f = 1; f <= foils.Size; ++f) {
        EXPECT_GE(perWidth[foils[f].Width], 3) << foils[f].Name;
        foilWidthsUsed += perWidth[foils[f].Width];
    }
    EXPECT_EQ(foilWidthsUsed, catalog.Count()) << "a width no foil has";
}

TEST(ItemCatalogue, EveryOtherLineIsACommentTheReaderSkips) {
    std::ifstream in(itemIni);
    std::string line;
    while (std::getline(in, line)) {
        // An @ anywhere marks a product line; a line without one must be empty or start with #.
        const bool product = line.find('@') != std::string::npos;
        if (!product)
            EXPECT_TRUE(line.empty() || line[0] == '#') << line;
        else
            EXPECT_NE(line[0], '#') << "a comment holding an @: " << line;
    }
}

} // namespace

int main(int argc, char** argv) {
    // GoogleTest removes its own flags from argv, so the count is checked afterwards: a filter
    // flag and two paths still leave argc at 3.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::cerr << "usage: pictures_tests GAME_DIR ITEM_INI\n";
        return 2;
    }
    gameDir = argv[1];
    itemIni = argv[2];
    return RUN_ALL_TESTS();
}
