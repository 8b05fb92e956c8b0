// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/DecodedPictures.h"
#include "tests/ui/JpegFixtures.h"
#include "tests/ui/RenderHelpers.h"
#include "ui/pictures/JpegLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace rollopack::ui::test {
namespace {

// Loads small JPEG files through DecodedPictures and checks when two requests share one decoded
// image and when the file is decoded anew. Sharing is told by QImage::cacheKey(), which copies of
// an image have in common and a separately decoded image does not. The tests steer the memo by how
// long they hold a returned image: a kept optional counts as shown, a temporary does not. Each
// test starts with a fresh temporary folder, filled in SetUp, and then rewrites, removes or links
// files between loads.
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// Gives a 24 x 16 JPEG of one colour. Encoding the same colour again gives the same bytes, which
// the tests on sharing rely on. JPEG is lossy, so colours read back are compared with a tolerance.
QByteArray Plain(const QColor& c) {
    QImage img(24, 16, QImage::Format_RGB888);
    img.fill(c);
    return MakeJpeg(img, JpegKind::Baseline);
}

// A game folder with a red picture under two names, and a picture beside it.
class DecodedPicturesTest : public ::testing::Test {
protected:
    // If an ASSERT fails here, googletest skips the test body, so no test runs on a half-made
    // folder.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        app = root.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app/item")));
        Write(QStringLiteral("180.jpg"), Plain(Red));
        Write(QStringLiteral("item/Copy.jpg"), Plain(Red));
        // Lies next to the app folder, not in it, and holds the same red picture as 180.jpg. The
        // tests on links and on names leaving the folder aim at it.
        QFile out(root.filePath(QStringLiteral("outside.jpg")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Plain(Red));
    }
    // Replaces the whole file. It is closed when f goes out of scope, so the bytes are on their
    // way to the file system before the next load. A failed ASSERT ends only this helper, not the
    // test that called it.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(app + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Uses the fixture's memo, which is built without a byte bound. The caller decides by keeping
    // or dropping the result whether the picture still counts as shown.
    std::optional<QImage> Load(const char* name) {
        return pictures.Load(app, QString::fromLatin1(name));
    }
    // Deletes the folder and all that is in it when the fixture is destroyed.
    QTemporaryDir root;
    QString app;
    DecodedPictures pictures;
};

TEST_F(DecodedPicturesTest, SameFileOnTwoControlsSharesOneImage) {
    const auto first = Load("180.jpg");
    const auto second = Load("180.jpg");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(first->cacheKey(), second->cacheKey());
    // constBits() never makes a deep copy, so asking for the address cannot itself part the two
    // images.
    EXPECT_EQ(first->constBits(), second->constBits());
    // Compares the pixels with a decode made outside the memo, so a shared but wrong picture would
    // fail too.
    EXPECT_EQ(*first, *LoadJpegFile(app, QStringLiteral("180.jpg")));
    EXPECT_EQ(pictures.Held(), 1);
}

// Matched by the bytes read, not by the name.
TEST_F(DecodedPicturesTest, SameBytesUnderAnotherNameShareOneImage) {
    const auto first = Load("180.jpg");
    const auto copy = Load("item/Copy.jpg");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(copy.has_value());
    // SetUp wrote the same red picture to both paths, so only the names differ.
    EXPECT_EQ(first->cacheKey(), copy->cacheKey());
}

TEST_F(DecodedPicturesTest, FileRewrittenWithAnotherPictureIsDecodedAfresh) {
    const auto before = Load("180.jpg");
    ASSERT_TRUE(before.has_value());
    Write(QStringLiteral("180.jpg"), Plain(Blue));
    const auto after = Load("180.jpg");
    ASSERT_TRUE(after.has_value());
    // The old picture is still held at this point, so the memo has it at hand and must notice that
    // the file no longer matches.
    EXPECT_NE(before->cacheKey(), after->cacheKey());
    EXPECT_TRUE(Near(after->pixelColor(12, 8), Blue, 12));
    // Whoever still shows the old picture keeps its pixels; the new decode must not write into the
    // shared image.
    EXPECT_TRUE(Near(before->pixelColor(12, 8), Red, 12));
}

// One way to ruin a file. The name becomes the test's suffix, and spoil gets the full path of a
// picture that was good until then.
struct SpoilCase {
    const char* name;
    std::function<void(const QString& path)> spoil;
};

// googletest finds this by argument-dependent lookup and prints the name in failure messages, not
// the raw bytes of the struct.
void PrintTo(const SpoilCase& c, std::ostream* os) {
    *os << c.name;
}

class SpoiledFileTest : public DecodedPicturesTest,
                        public ::testing::WithParamInterface<SpoilCase> {};

// A picture decoded before gives nothing once its file went bad, and the
// failure is not kept: the file mended loads again.
TEST_P(SpoiledFileTest, FailsOnceTheFileWentBad) {
    // Held to the end of the test, so the good picture is still in the memo while its file is bad.
    const auto shown = Load("180.jpg");
    ASSERT_TRUE(shown.has_value());
    GetParam().spoil(app + QStringLiteral("/180.jpg"));
    EXPECT_FALSE(Load("180.jpg").has_value());
    // The one picture counted is the red one still shown; the failed load has added nothing.
    EXPECT_EQ(pictures.Held(), 1);
    Write(QStringLiteral("180.jpg"), Plain(Red));
    const auto mended = Load("180.jpg");
    ASSERT_TRUE(mended.has_value());
    // The mended file has the same bytes as at first and the first picture is still held, so the
    // old image comes back without a new decode.
    EXPECT_EQ(mended->cacheKey(), shown->cacheKey());
}

INSTANTIATE_TEST_SUITE_P(Spoils, SpoiledFileTest,
                         ::testing::Values(SpoilCase{"Truncated",
                                                     [](const QString& path) {
                                                         QFile f(path);
                                                         // ReadWrite leaves the content in place, whereas
                                                         // WriteOnly alone would empty the file and leave
                                                         // nothing to halve.
                                                         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                                                         ASSERT_TRUE(f.resize(f.size() / 2));
                                                     }},
                                           SpoilCase{"Garbage",
                                                     [](const QString& path) {
                                                         QFile f(path);
                                                         // WriteOnly without Append empties the file first,
                                                         // so nothing of the old JPEG remains behind the
                                                         // text.
                                                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                                         f.write("not a picture at all");
                                                     }},
                                           SpoilCase{"Vanished",
                                                     [](const QString& path) {
                                                         ASSERT_TRUE(QFile::remove(path));
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The memo keeps no picture that nobody shows.
TEST_F(DecodedPicturesTest, DropsPicturesNoLongerHeld) {
    Write(QStringLiteral("60.jpg"), Plain(Blue));
    Write(QStringLiteral("item/Other.jpg"), Plain(QColor(0x00, 0xFF, 0x00)));
    std::optional<QImage> red = Load("180.jpg");
    const auto blue = Load("60.jpg");
    ASSERT_TRUE(red.has_value());
    ASSERT_TRUE(blue.has_value());
    EXPECT_EQ(pictures.Held(), 2);
    // Only the number is kept, because a copy of the image would count as a holder and keep the
    // picture in the memo.
    const qint64 redKey = red->cacheKey();
    red.reset();
    const auto green = Load("item/Other.jpg");
    ASSERT_TRUE(green.has_value());
    // Red was let go before green was loaded, so the two are blue and green.
    EXPECT_EQ(pictures.Held(), 2);
    // Still held, so still shared.
    EXPECT_EQ(Load("60.jpg")->cacheKey(), blue->cacheKey());
    // Dropped, so decoded again.
    const auto again = Load("180.jpg");
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(again->cacheKey(), redKey);
    // Blue, green and the newly decoded red, all held by this test.
    EXPECT_EQ(pictures.Held(), 3);
}

// Kept when nobody shows them, up to the bytes asked for: the same pictures
// shown again and again are decoded once.
TEST_F(DecodedPicturesTest, KeepsUnshownPicturesUpToItsBound) {
    Write(QStringLiteral("60.jpg"), Plain(Blue));
    Write(QStringLiteral("item/Other.jpg"), Plain(QColor(0x00, 0xFF, 0x00)));
    // The bound counts decoded bytes, not file bytes. All three pictures are 24 x 16 in colour, so
    // this leaves room for one of them.
    const qsizetype one = Load("180.jpg")->sizeInBytes();
    DecodedPictures kept(one);
    // The returned image is a temporary that dies at the end of the statement, so the picture is
    // unshown from then on. The same goes for blue.
    const qint64 red = kept.Load(app, QStringLiteral("180.jpg"))->cacheKey();
    const qint64 blue = kept.Load(app, QStringLiteral("60.jpg"))->cacheKey();
    // Both pictures are unshown by now and together exceed the bound, yet both are still there:
    // the bound is applied when a picture is loaded, not when one is let go.
    EXPECT_EQ(kept.Held(), 2);
    // Room for one unshown picture: the one asked for longest ago goes.
    ASSERT_TRUE(kept.Load(app, QStringLiteral("item/Other.jpg")).has_value());
    EXPECT_EQ(kept.Held(), 2);
    // Blue was asked for after red, so it outlived the load of the third picture. Red went, and
    // gets a new key on the next line.
    EXPECT_EQ(kept.Load(app, QStringLiteral("60.jpg"))->cacheKey(), blue);
    EXPECT_NE(kept.Load(app, QStringLiteral("180.jpg"))->cacheKey(), red);
}

TEST_F(DecodedPicturesTest, AnUnshownPictureKeptIsReadAfreshWhenItsFileChanged) {
    // Far more than these pictures need: at four bytes a pixel, one takes 24 * 16 * 4 = 1536
    // bytes. Nothing is dropped for want of room, so a new decode can only come from the changed
    // file.
    DecodedPictures kept(1024 * 1024);
    const qint64 red = kept.Load(app, QStringLiteral("180.jpg"))->cacheKey();
    EXPECT_EQ(kept.Load(app, QStringLiteral("180.jpg"))->cacheKey(), red);
    Write(QStringLiteral("180.jpg"), Plain(Blue));
    const auto rewritten = kept.Load(app, QStringLiteral("180.jpg"));
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_TRUE(Near(rewritten->pixelColor(12, 8), Blue, 12));
    // Another file renamed over it, as an editor saves.
    Write(QStringLiteral("new.jpg"), Plain(Red));
    // QFile::rename() does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(app + QStringLiteral("/180.jpg")));
    ASSERT_TRUE(QFile::rename(app + QStringLiteral("/new.jpg"), app + QStringLiteral("/180.jpg")));
    const auto renamed = kept.Load(app, QStringLiteral("180.jpg"));
    ASSERT_TRUE(renamed.has_value());
    EXPECT_TRUE(Near(renamed->pixelColor(12, 8), Red, 12));
}

// Where a name led is remembered, but a link put there since is still refused.
TEST_F(DecodedPicturesTest, ALinkPutWhereAPictureWasLeadsNowhere) {
    ASSERT_TRUE(Load("180.jpg").has_value());
    ASSERT_TRUE(QFile::remove(app + QStringLiteral("/180.jpg")));
    // The link's target has the same bytes as the picture loaded before, so a match by content
    // would succeed; it is the place the link leads to that must be refused.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside.jpg")),
                            app + QStringLiteral("/180.jpg")));
    EXPECT_FALSE(Load("180.jpg").has_value());
}

// A known picture does not open a way past the folder's checks.
TEST_F(DecodedPicturesTest, RefusesNamesLeavingTheFolderEvenForAKnownPicture) {
    const auto shown = Load("180.jpg");
    ASSERT_TRUE(shown.has_value());
    // Two of these, item/../180.jpg and the absolute path to 180.jpg, lead to a good picture
    // inside the folder. They are refused for their form, wherever they end up.
    const QString names[] = {
        QStringLiteral("../outside.jpg"),
        QStringLiteral("item/../180.jpg"),
        QStringLiteral("item\\Copy.jpg"),
        app + QStringLiteral("/180.jpg"),
        root.filePath(QStringLiteral("outside.jpg")),
        QString(),
    };
    for (const QString& name : names)
        EXPECT_FALSE(pictures.Load(app, name).has_value()) << name.toStdString();
    EXPECT_FALSE(pictures.Load(QString(), QStringLiteral("180.jpg")).has_value());
    // Only the picture loaded at the start is held; no refused name has left an entry.
    EXPECT_EQ(pictures.Held(), 1);
}

// A picture missing from those stored with the window is no picture, and is not kept.
TEST_F(DecodedPicturesTest, AMissingStoredPictureIsNotKept) {
    // Embedded() returns a plain QImage, so failure shows as a null image and not as an empty
    // optional. The prefix :/ marks a path in Qt's resource system.
    EXPECT_TRUE(pictures.Embedded(QStringLiteral(":/pictures/none.ppm")).isNull());
    EXPECT_TRUE(pictures.Embedded(QStringLiteral(":/pictures/none.jpg")).isNull());
    EXPECT_EQ(pictures.Held(), 0);
}

} // namespace
} // namespace rollopack::ui::test
