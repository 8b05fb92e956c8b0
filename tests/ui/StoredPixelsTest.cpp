// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/StoredPixels.h"

#include <gtest/gtest.h>

#include <string>

namespace rollopack::ui {
namespace {

// Writes a picture with PpmBytes, reads it back with PpmPixels and checks that pixels and memory
// are the same, then feeds PpmPixels malformed input that must give a null image. Checkers
// supplies the picture and Read adapts a byte array to the pointer and length the reader takes.
// The refusals run as one parameterised test, with a last test for a well-formed file of two
// pixels.
QImage Checkers(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // At 7 x 5 the reds run 0, 40 to 240 and the greens 0, 70, 140, 210, 24, so no two pixels are
    // equal and a shifted row or swapped channel shows.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) % 2 ? 255 : 0));
    return image;
}

// The image points into the array's memory, so the bytes must outlive it.
QImage Read(const QByteArray& bytes) {
    return PpmPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

TEST(StoredPixelsTest, ReadsBackTheSamePixelsWhereTheyAre) {
    const QImage picture = Checkers(7, 5); // odd width: rows of 21 bytes, unpadded
    const QByteArray bytes = PpmBytes(picture);
    EXPECT_TRUE(bytes.startsWith("P6\n7 5\n255\n"));
    const QImage stored = Read(bytes);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), picture);
    // No copy: the image reads the bytes it was given.
    EXPECT_EQ(stored.constBits(), reinterpret_cast<const uchar*>(bytes.constData()) + 11);
}

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct Refusal {
    const char* name;
    QByteArray bytes;
};

class StoredPixelsRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(StoredPixelsRefusalTest, GivesANullImage) {
    EXPECT_TRUE(Read(GetParam().bytes).isNull());
}

// Three bytes a pixel: 1, 2, 3 and then 4, 5, 6.
const QByteArray TwoPixels = QByteArray("\x01\x02\x03\x04\x05\x06", 6);

INSTANTIATE_TEST_SUITE_P(
    Bytes, StoredPixelsRefusalTest,
    testing::Values(Refusal{"Empty", QByteArray()}, Refusal{"Jpeg", QByteArray("\xff\xd8\xff\xe0")},
                    Refusal{"AsciiPpm", "P3\n2 1\n255\n1 2 3 4 5 6\n"},
                    Refusal{"ShortByOneByte", "P6\n2 1\n255\n" + TwoPixels.chopped(1)},
                    Refusal{"SixteenBitsAChannel", "P6\n2 1\n65535\n" + TwoPixels},
                    Refusal{"ZeroWidth", "P6\n0 1\n255\n" + TwoPixels},
                    Refusal{"WiderThan8192", "P6\n8193 1\n255\n" + TwoPixels},
                    Refusal{"HugeNumber", "P6\n99999999999999999999 1\n255\n" + TwoPixels},
                    Refusal{"NoBlankAfterHeader", "P6\n2 1\n255"},
                    Refusal{"MissingHeight", "P6\n2\n"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(StoredPixelsTest, AcceptsExactlyTheBytesOfItsPixels) {
    // Same header and pixels as the row that is one byte short, but complete: 2 x 1 x 3 = 6 bytes.
    EXPECT_EQ(Read("P6\n2 1\n255\n" + TwoPixels).pixel(1, 0), qRgb(4, 5, 6));
}

} // namespace
} // namespace rollopack::ui
