// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/RenderHelpers.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/Shade.h"
#include "ui/widgets/ShapeOutline.h"

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

// Paints BevelPanel and ShapeOutline into an image and compares single pixels with the expected
// face, light and dark colours. Each test sets up its widget first and then takes one image with
// Render, so a setter called after that would go unseen. The expected edge colours are computed
// from the face colour with Lighter and Darker.
const QColor Panel(0xDC, 0xEE, 0xF8);
const QColor Silver(0xC0, 0xC0, 0xC0);

TEST(BevelPanelTest, LoweredBevelOfTheGivenWidth) {
    BevelPanel panel;
    panel.resize(169, 245);
    panel.setColor(Panel);
    panel.setBevel(BevelStyle::Lowered);
    panel.setBevelWidth(4);
    const QImage img = Render(panel);
    // At width 169 the last column is 168, so i = 3 probes columns 3 and 165. Columns 4 and 164
    // are then the first ones inside the bevel.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(img, i, 100), Darker(Panel)) << i;
        EXPECT_EQ(At(img, 168 - i, 100), Lighter(Panel)) << i;
    }
    EXPECT_EQ(At(img, 4, 100), Panel);
    EXPECT_EQ(At(img, 164, 100), Panel);
}

TEST(BevelPanelTest, RaisedBevelAndNewColour) {
    BevelPanel panel;
    panel.resize(50, 50);
    panel.setColor(Panel);
    panel.setBevel(BevelStyle::Raised);
    panel.setBevelWidth(2);
    // Changed after the bevel is set, so edges still derived from the first colour would fail.
    panel.setColor(Silver);
    const QImage img = Render(panel);
    EXPECT_EQ(At(img, 1, 25), Lighter(Silver));
    EXPECT_EQ(At(img, 48, 25), Darker(Silver));
    EXPECT_EQ(At(img, 25, 25), Silver);
}

TEST(BevelPanelTest, ChildrenArePaintedOnIt) {
    BevelPanel panel;
    panel.resize(50, 50);
    panel.setColor(Panel);
    BevelPanel child(&panel);
    child.setGeometry(10, 10, 20, 20);
    child.setBevel(BevelStyle::None);
    child.setColor(Silver);
    const QImage img = Render(panel);
    // The child covers 10 to 29 in both directions, so (15, 15) is on it and (35, 35) is beside
    // it.
    EXPECT_EQ(At(img, 15, 15), Silver);
    EXPECT_EQ(At(img, 35, 35), Panel);
}

TEST(ShapeOutlineTest, OutlinesWithoutFilling) {
    ShapeOutline shape;
    shape.resize(302, 77);
    shape.setPenColor(Qt::black);
    const QImage img = Render(shape);
    EXPECT_EQ(CountOf(img, QRect(0, 0, 302, 1), Qt::black), 302);
    EXPECT_EQ(CountOf(img, QRect(0, 76, 302, 1), Qt::black), 302);
    EXPECT_EQ(CountOf(img, QRect(0, 0, 1, 77), Qt::black), 77);
    EXPECT_EQ(CountOf(img, QRect(301, 0, 1, 77), Qt::black), 77);
    // The inside is 302 - 2 by 77 - 2 pixels, and a filled shape would leave none of them in the
    // background colour.
    EXPECT_EQ(CountOf(img, QRect(1, 1, 300, 75), Background), 300 * 75);
}

} // namespace
} // namespace rollopack::ui::test
