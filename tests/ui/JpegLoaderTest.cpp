#include "ui/widgets/JpegLoader.h"
#include "tests/ui/RenderHelpers.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <turbojpeg.h>

namespace rollopack::ui::test {
namespace {

const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// 32 x 16, red on the left half and blue on the right.
QImage TwoColours() {
    QImage img(32, 16, QImage::Format_RGB888);
    QPainter p(&img);
    p.fillRect(0, 0, 16, 16, Red);
    p.fillRect(16, 0, 16, 16, Blue);
    return img;
}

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
    const auto img = DecodeJpeg(Encode(grey, TJSAMP_GRAY));
    ASSERT_TRUE(img.has_value());
    EXPECT_TRUE(Near(img->pixelColor(12, 12), QColor(0x80, 0x80, 0x80), 2));
}

TEST(DecodeJpegTest, RefusesWhatIsNoWholeJpeg) {
    const QByteArray jpeg = Encode(TwoColours(), TJSAMP_420);
    ASSERT_FALSE(jpeg.isEmpty());
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture at all"), jpeg.left(20),
                                jpeg.left(jpeg.size() / 2), jpeg.left(jpeg.size() - 2)};
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(DecodeJpeg(bytes).has_value()) << bytes.size() << " bytes";
}

// A program folder with pictures, and a picture beside it that it must not reach.
class LoadJpegFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        app = root.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app/item")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("appx")));
        const QByteArray jpeg = Encode(TwoColours(), TJSAMP_444);
        Write(app + QStringLiteral("/60.jpg"), jpeg);
        Write(app + QStringLiteral("/item/Radio.jpg"), jpeg);
        Write(app + QStringLiteral("/item\\Radio.jpg"), jpeg);
        Write(root.filePath(QStringLiteral("outside.jpg")), jpeg);
        Write(root.filePath(QStringLiteral("appx/evil.jpg")), jpeg);
        Write(app + QStringLiteral("/broken.jpg"), jpeg.left(jpeg.size() / 2));
    }
    void Link(const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, app + QLatin1Char('/') + name));
    }
    QTemporaryDir root;
    QString app;
};

TEST_F(LoadJpegFileTest, ReadsPicturesInsideTheFolder) {
    for (const char* name : {"60.jpg", "item/Radio.jpg", "./item/Radio.jpg"}) {
        const auto img = LoadJpegFile(app, QString::fromLatin1(name));
        ASSERT_TRUE(img.has_value()) << name;
        EXPECT_EQ(img->size(), QSize(32, 16)) << name;
    }
    EXPECT_TRUE(LoadJpegFile(app + QLatin1Char('/'), QStringLiteral("60.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, FailsOnMissingOrBrokenFiles) {
    for (const char* name : {"item/None.jpg", "broken.jpg", "item", "nothing/60.jpg"})
        EXPECT_FALSE(LoadJpegFile(app, QString::fromLatin1(name)).has_value()) << name;
    EXPECT_FALSE(LoadJpegFile(QString(), QStringLiteral("60.jpg")).has_value());
    EXPECT_FALSE(
        LoadJpegFile(root.filePath(QStringLiteral("gone")), QStringLiteral("60.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, RefusesNamesLeavingTheFolder) {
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
    Link(root.path(), QStringLiteral("up"));
    Link(app + QStringLiteral("/item/Radio.jpg"), QStringLiteral("in.jpg"));
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("out.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("sibling.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(app, QStringLiteral("up/outside.jpg")).has_value());
    EXPECT_TRUE(LoadJpegFile(app, QStringLiteral("in.jpg")).has_value());
}

TEST_F(LoadJpegFileTest, ProgramFolderReachedThroughALink) {
    const QString linked = root.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QFile::link(app, linked));
    EXPECT_TRUE(LoadJpegFile(linked, QStringLiteral("item/Radio.jpg")).has_value());
    EXPECT_FALSE(LoadJpegFile(linked, QStringLiteral("../outside.jpg")).has_value());
}

} // namespace
} // namespace rollopack::ui::test
