// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Gradient.h"
#include "tests/ui/RenderHelpers.h"

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

// Paints a red to blue gradient in two directions and compares pixels at the ends, in the middle
// and along a band with the expected colours. The comparisons with fixed colours leave a small
// tolerance for rounding.
const QColor Start(0xFF, 0x00, 0x00);
const QColor End(0x00, 0x00, 0xFF);
// Halfway between the two ends: 255 / 2 is 127.5, rounded up to 0x80.
const QColor Middle(0x80, 0x00, 0x80);

class GradientTest : public ::testing::Test {
protected:
    GradientTest() {
        gradient.setStartColor(Start);
        gradient.setEndColor(End);
    }
    Gradient gradient;
};

TEST_F(GradientTest, TopToBottomRunsInHorizontalBands) {
    // With 101 rows, row 50 is exactly halfway between rows 0 and 100.
    gradient.resize(50, 101);
    gradient.setDirection(Gradient::Direction::TopToBottom);
    const QImage img = Render(gradient);
    EXPECT_TRUE(Near(At(img, 0, 0), Start, 4));
    EXPECT_TRUE(Near(At(img, 25, 50), Middle, 4));
    EXPECT_TRUE(Near(At(img, 49, 100), End, 4));
    for (int y = 0; y < img.height(); y += 10)
        EXPECT_EQ(At(img, 0, y), At(img, 49, y)) << "row " << y;
}

TEST_F(GradientTest, DiagonalRunsInBandsAt45Degrees) {
    // Along the diagonal the colour depends on x + y: 0 at the start, 150 at (100, 50), 300 at the
    // end.
    gradient.resize(201, 101);
    gradient.setDirection(Gradient::Direction::Diagonal);
    const QImage img = Render(gradient);
    EXPECT_TRUE(Near(At(img, 0, 0), Start, 4));
    EXPECT_TRUE(Near(At(img, 100, 50), Middle, 4));
    EXPECT_TRUE(Near(At(img, 200, 100), End, 4));
    // Equal steps right and up stay in the same band.
    for (int x = 0; x <= 160; x += 20)
        EXPECT_TRUE(Near(At(img, x, 80), At(img, x + 30, 50), 2)) << "column " << x;
    // These corners have sums of 200 and 100, so they differ. Bands stretched to run from corner
    // to corner would give them the same colour.
    EXPECT_FALSE(Near(At(img, 200, 0), At(img, 0, 100), 8));
}

} // namespace
} // namespace rollopack::ui::test
