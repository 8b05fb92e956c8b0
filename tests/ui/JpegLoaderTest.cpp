// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/JpegLoader.h"
#include "tests/ui/JpegFixtures.h"
#include "tests/ui/RenderHelpers.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <turbojpeg.h>

namespace rollopack::ui::test {
namespace {

// Checks the decoding of JPEG bytes with DecodeJpeg and the reading of files from a program folder
// with LoadJpegFile. Test pictures are encoded on the spot, by Encode through TurboJPEG or by
// MakeJpeg where a particular kind of file is wanted. The decoding tests cover colours, damaged
// data and size limits; the file tests build a folder tree with pictures inside and outside and
// check which names and links may reach them.
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// 32 x 16, red on the left half and blue on the right.
QImage TwoColours() {
    // The colours meet at column 16, on a block boundary even with halved chroma, and the tests
    // read pixels well away from it.
    QImage img(32, 16, QImage::Format_RGB888);
    QPainter p(&img);
    p.fillRect(0, 0, 16, 16, Red);
    p.fillRect(16, 0, 16, 16, Blue);
    return img;
}

// Compresses at quality 95 with the given chroma subsampling. It returns an empty array on
// failure, which callers can check before they blame the decoder.
QByteArray Encode(const QImage& rgb888, int subsamp) {
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc =
        tjCompress2(tj, rgb888.constBits(), rgb888.width(), static_cast<int>(rgb888.bytesPerLine()),
                    rgb888.height(), TJPF_RGB, &out, &size, subsamp, 95, 0);
    QByteArray bytes =
        rc == 0 ? QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size))
                : QByteArray();
    // TurboJPEG allocated the buffer, so it must free it, and only after the bytes are copied.
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

TEST(DecodeJpegTest, DecodesAColourPicture) {
    const QByteArray jpeg = Encode(TwoColours(), TJSAMP_444);
    ASSERT_FALSE(jpeg.isEmpty());
    const auto img = DecodeJpeg(jpeg);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(32, 16));
    EXPECT_TRUE(Near(img->pixelColor(4, 8), Red, 12));
    EXPECT_TRUE(Near(img->pixelColor(28, 8), Blue, 12));
}

TEST(DecodeJpegTest, DecodesAGreyPictureAsGrey) {
    QImage grey(24, 24, QImage::Format_RGB888);
    grey.fill(QColor(0x80, 0x80, 0x80));
    // TJSAMP_GRAY stores brightness alone, so the decoder meets a file with one component, not a
    // colour file that happens to be grey.
    const auto img = DecodeJpeg(Encode(grey, TJSAMP_GRAY));
    ASSERT_TRUE(img.has_value());
    EXPECT_TRUE(Near(img->pixelColor(12, 12), QColor(0x80, 0x80, 0x80), 2));
}

TEST(DecodeJpegTest, RefusesWhatIsNoWholeJpeg) {
    const QByteArray jpeg = Encode(TwoColours(), TJSAMP_420);
    ASSERT_FALSE(jpeg.isEmpty());
    // The last case lacks only the two bytes of the end marker: even with all the picture data
    // there, a file cut short is refused.
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture at all"), jpeg.left(20),
                                jpeg.left(jpeg.size() / 2), jpeg.left(jpeg.size() - 2)};
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(DecodeJpeg(bytes).has_value()) << bytes.size() << " bytes";
}

// Red, grey and blue bands: the grey shows whether black ink is read right.
QImage ThreeBands() {
    QImage img(48, 16, QImage::Format_RGB888);
    QPainter p(&img);
    p.fillRect(0, 0, 16, 16, Red);
    p.fillRect(16, 0, 16, 16, QColor(0x80, 0x80, 0x80));
    p.fillRect(32, 0, 16, 16, Blue);
    return img;
}

struct KindCase {
    const char* name;
    JpegKind kind;
    // False where the file stores no colour, so that grey levels are expected in place of red and
    // blue.
    bool colour;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(JpegKindTest, DecodesToRgb) {
    const QByteArray jpeg = MakeJpeg(ThreeBands(), GetParam().kind);
    ASSERT_FALSE(jpeg.isEmpty());
    const auto img = DecodeJpeg(jpeg);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->size(), QSize(48, 16));
    const QColor grey(0x80, 0x80, 0x80);
    // Grey must survive in every kind. In the Adobe kinds its colour inks are stored as 255 for
    // none; read the other way round, they would turn the band black.
    EXPECT_TRUE(Near(img->pixelColor(24, 8), grey, 6))
        << img->pixelColor(24, 8).name().toStdString();
    if (GetParam().colour) {
        EXPECT_TRUE(Near(img->pixelColor(8, 8), Red, 16))
            << img->pixelColor(8, 8).name().toStdString();
        EXPECT_TRUE(Near(img->pixelColor(40, 8), Blue, 16))
            << img->pixelColor(40, 8).name().toStdString();
    } else {
        // The same formula the encoder's Row uses: 255 * 11 / 32 gives 87 for pure red.
        const int red = qGray(Red.rgb());
        EXPECT_TRUE(Near(img->pixelColor(8, 8), QColor(red, red, red), 6));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegKindTest,
                         ::testing::Values(KindCase{"Baseline", JpegKind::Baseline, true},
                                           KindCase{"Progressive", JpegKind::Progressive, true},
                                           KindCase{"Grayscale", JpegKind::Grayscale, false},
                                           KindCase{"AdobeCmyk", JpegKind::AdobeCmyk, true},
                                           KindCase{"AdobeYcck", JpegKind::AdobeYcck, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Up to 8192 pixels a side is a picture; more is a forged or absurd header.
TEST(DecodeJpegTest, RefusesASideOver8192Pixels) {
    // The other side is only 8 pixels, so that nothing but the long side can be the reason for a
    // refusal.
    auto plain = [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB888);
        img.fill(Red);
        return MakeJpeg(img, JpegKind::Grayscale);
    };
    EXPECT_TRUE(DecodeJpeg(plain(8192, 8)).has_value());
    EXPECT_TRUE(DecodeJpeg(plain(8, 8192)).has_value());
    EXPECT_FALSE(DecodeJpeg(plain(8193, 8)).has_value());
    EXPECT_FALSE(DecodeJpeg(plain(8, 8193)).has_value());
}

// A small file whose header claims 65000 x 65000 pixels: refused at once.
TEST(DecodeJpegTest, RefusesAHugeHeaderWithoutDecoding) {
    QByteArray jpeg = MakeJpeg(ThreeBands(), JpegKind::Baseline);
    // FF C0 starts the frame header of a baseline file; a progressive one uses another marker,
    // hence the kind chosen above.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // After the two marker bytes come two of length and one of precision, so the height is at
    // offset 5 and the width at 7. 0xFDE8 is 253 * 256 + 232 = 65000.
    for (int at : {5, 7}) { // height, then width, big-endian
        jpeg[sof + at] = char(0xFD);
        jpeg[sof + at + 1] = char(0xE8);
    }
    EXPECT_FALSE(DecodeJpeg(jpeg).has_value());
}

// A program folder with pictures, and a picture beside it that it must not reach.
class LoadJpegFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        app = root.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app/item")));
        // The name begins with "app", so a check that merely compares the start of the paths as
        // text would take this folder for part of app.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("appx")));
        const QByteArray jpeg = Encode(TwoColours(), TJSAMP_444);
        Write(app + QStringLiteral("/60.jpg"), jpeg);
        Write(app + QStringLiteral("/item/Radio.jpg"), jpeg);
        // Where a backslash is an ordinary character, this is a file of that name directly in app.
        // The refusal of such a name is then not just a missing file.
        Write(app + QStringLiteral("/item\\Radio.jpg"), jpeg);
        Write(root.filePath(QStringLiteral("outside.jpg")), jpeg);
        Write(root.filePath(QStringLiteral("appx/evil.jpg")), jpeg);
        Write(app + QStringLiteral("/broken.jpg"), jpeg.left(jpeg.size() / 2));
    }
    // Makes a link in the app folder under the given name. The targets passed in are absolute
    // paths.
    void Link(const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, app + QLatin1Char('/') + name));
    }
    QTemporaryDir root;
    QString app;
};

TEST_F(LoadJpegFileTest, ReadsPicturesInsideTheFolder) {
    // A leading ./ stays inside the folder and is allowed, unlike names with .. in them.
    for (const char* name : {"60.jpg", "item/Radio.jpg", "./item/Radio.jpg"}) {
        const auto img = LoadJpegFile(app, QString::fromLatin1(name));
        ASSERT_TRUE(img.has_value()) << name;
        EXPECT_EQ(img->size(), QSize(32, 16)) << name;
    }
    EXPECT_TRUE(LoadJpegFile(app + QLatin1Char('/'), QStringLiteral("60.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, FailsOnMissingOrBrokenFiles) {
    // The third name is a directory. The last has a file name that exists in app but under a
    // directory that does not.
    for (const char* name : {"item/None.jpg", "broken.jpg", "item", "nothing/60.jpg"})
        EXPECT_FALSE(LoadJpegFile(app, QString::fromLatin1(name)).has_value()) << name;
    EXPECT_FALSE(LoadJpegFile(QString(), QStringLiteral("60.jpg")).has_value());
    EXPECT_FALSE(
        LoadJpegFile(root.filePath(QStringLiteral("gone")), QStringLiteral("60.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, RefusesNamesLeavingTheFolder) {
    // The second and fifth names lead to 60.jpg, a good picture inside the folder, and are still
    // refused: an absolute path or a .. is enough.
    const QString names[] = {
        root.filePath(QStringLiteral("outside.jpg")),
        app + QStringLiteral("/60.jpg"),
        QStringLiteral("../outside.jpg"),
        QStringLiteral("item/../../outside.jpg"),
        QStringLiteral("item/../60.jpg"),
        QStringLiteral("item\\Radio.jpg"),
        QStringLiteral("..\\outside.jpg"),
        QStringLiteral(".."),
        QString(),
    };
    for (const QString& name : names)
        EXPECT_FALSE(LoadJpegFile(app, name).has_value()) << name.toStdString();
}

TEST_F(LoadJpegFileTest, FollowsNoLinkOutOfTheFolder) {
    Link(root.filePath(QStringLiteral("outside.jpg")), QStringLiteral("out.jpg"));
    Link(root.filePath(QStringLiteral("appx/evil.jpg")), QStringLiteral("sibling.jpg"));
    // Links a directory, so the way out is in the middle of the name up/outside.jpg and not in its
    // last part.
    Link(root.path(), QStringLiteral("up"));
    Link(app + QStringLiteral("/item/Radio.jpg"), QStringLiteral("in.jpg"));
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("out.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("sibling.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("up/outside.jpg")).has_value());
    // Links are not refused as such; this one ends inside the folder and is read.
    EXPECT_TRUE(LoadJpegFile(app, QStringLiteral("in.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, ProgramFolderReachedThroughALink) {
    const QString linked = root.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QFile::link(app, linked));
    // The folder must be resolved too before a file is compared with it, or every picture reached
    // through the link would seem to lie outside.
    EXPECT_TRUE(LoadJpegFile(linked, QStringLiteral("item/Radio.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(linked, QStringLiteral("../outside.jpg")).has_value());
}

} // namespace
} // namespace rollopack::ui::test
