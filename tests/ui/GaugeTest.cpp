// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Gauge.h"
#include "tests/support/CaseNames.h"
#include "tests/ui/RenderHelpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace rollopack::ui::test {
namespace {

// Paints a gauge in both orientations and counts fill and background pixels along one line through
// it. Each case gives a maximum, a position and the expected fill, and the fixture's constructor
// sets the first two before the test picks a size. The sizes leave 100 pixels inside a one-pixel
// black border, so one pixel stands for one percent.
const QColor Fill(0x80, 0x00, 0x00);
const QColor Back(0xFF, 0x00, 0x00);

struct GaugeCase {
    int max;
    int pos;
    int filled; // pixels of the 100 inside the border
};

class GaugeTest : public ::testing::TestWithParam<GaugeCase> {
protected:
    GaugeTest() {
        gauge.setFillColor(Fill);
        gauge.setBackColor(Back);
        gauge.setMax(GetParam().max);
        gauge.setPos(GetParam().pos);
    }
    Gauge gauge;
};

TEST_P(GaugeTest, HorizontalFillsFromTheLeft) {
    gauge.resize(102, 10);
    const QImage img = Render(gauge);
    const int filled = GetParam().filled;
    // The three counts together fix the place of the fill as well as its length. For 30, columns 1
    // to 30 are fill and 31 to 100 background.
    EXPECT_EQ(CountOf(img, QRect(1, 5, 100, 1), Fill), filled);
    EXPECT_EQ(CountOf(img, QRect(1, 5, filled, 1), Fill), filled);
    EXPECT_EQ(CountOf(img, QRect(1 + filled, 5, 100 - filled, 1), Back), 100 - filled);
    EXPECT_EQ(At(img, 0, 5), QColor(Qt::black));
    EXPECT_EQ(At(img, 101, 5), QColor(Qt::black));
}

TEST_P(GaugeTest, VerticalFillsFromTheBottom) {
    gauge.setOrientation(Qt::Vertical);
    gauge.resize(8, 102);
    const QImage img = Render(gauge);
    const int filled = GetParam().filled;
    // Row 100 is the lowest inside the border. For 30, rows 71 to 100 are fill and rows 1 to 70
    // background.
    EXPECT_EQ(CountOf(img, QRect(4, 101 - filled, 1, filled), Fill), filled);
    EXPECT_EQ(CountOf(img, QRect(4, 1, 1, 100 - filled), Back), 100 - filled);
    EXPECT_EQ(At(img, 4, 0), QColor(Qt::black));
    EXPECT_EQ(At(img, 4, 101), QColor(Qt::black));
}

// Values out of range are limited only in the painting: a position of 150 with a maximum of 100
// fills the bar but reads back as 150.
TEST_P(GaugeTest, KeepsTheValuesAsSet) {
    EXPECT_EQ(gauge.max(), GetParam().max);
    EXPECT_EQ(gauge.pos(), GetParam().pos);
}

// The fill is pos * 100 / max rounded down, kept within 0 to 100, and 0 for a maximum of zero or
// less: 1200 of 5000 gives 24, 1 of 3 gives 33. INT_MAX / 2 is just under half, hence 49, and
// multiplying it by 100 would overflow a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Values, GaugeTest,
    ::testing::Values(GaugeCase{100, 30, 30}, GaugeCase{5000, 1200, 24}, GaugeCase{3, 1, 33},
                      GaugeCase{100, 0, 0}, GaugeCase{100, 100, 100}, GaugeCase{100, 150, 100},
                      GaugeCase{100, -3, 0}, GaugeCase{0, 0, 0}, GaugeCase{0, 5, 0},
                      GaugeCase{-5, 3, 0}, GaugeCase{INT_MIN, INT_MIN, 0},
                      GaugeCase{INT_MAX, INT_MAX, 100}, GaugeCase{INT_MAX, INT_MAX / 2, 49},
                      GaugeCase{1, INT_MAX, 100}),
    [](const auto& info) {
        using rollopack::test::NumberName;
        // googletest allows only letters, digits and underscores in these names, so a negative
        // number cannot go in as it is.
        return "Max" + NumberName(info.param.max) + "Pos" + NumberName(info.param.pos);
    });

} // namespace
} // namespace rollopack::ui::test
