#include "tests/ui/RenderHelpers.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/Shade.h"
#include "ui/widgets/ShapeOutline.h"

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

const QColor kPanel(0xDC, 0xEE, 0xF8);
const QColor kSilver(0xC0, 0xC0, 0xC0);

TEST(BevelPanelTest, LoweredBevelOfTheGivenWidth) {
    BevelPanel panel;
    panel.resize(169, 245);
    panel.setColor(kPanel);
    panel.setBevel(BevelStyle::Lowered);
    panel.setBevelWidth(4);
    const QImage img = Render(panel);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(img, i, 100), Darker(kPanel)) << i;
        EXPECT_EQ(At(img, 168 - i, 100), Lighter(kPanel)) << i;
    }
    EXPECT_EQ(At(img, 4, 100), kPanel);
    EXPECT_EQ(At(img, 164, 100), kPanel);
}

TEST(BevelPanelTest, RaisedBevelAndNewColour) {
    BevelPanel panel;
    panel.resize(50, 50);
    panel.setColor(kPanel);
    panel.setBevel(BevelStyle::Raised);
    panel.setBevelWidth(2);
    panel.setColor(kSilver);
    const QImage img = Render(panel);
    EXPECT_EQ(At(img, 1, 25), Lighter(kSilver));
    EXPECT_EQ(At(img, 48, 25), Darker(kSilver));
    EXPECT_EQ(At(img, 25, 25), kSilver);
}

TEST(BevelPanelTest, ChildrenArePaintedOnIt) {
    BevelPanel panel;
    panel.resize(50, 50);
    panel.setColor(kPanel);
    BevelPanel child(&panel);
    child.setGeometry(10, 10, 20, 20);
    child.setBevel(BevelStyle::None);
    child.setColor(kSilver);
    const QImage img = Render(panel);
    EXPECT_EQ(At(img, 15, 15), kSilver);
    EXPECT_EQ(At(img, 35, 35), kPanel);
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
    EXPECT_EQ(CountOf(img, QRect(1, 1, 300, 75), kBackground), 300 * 75);
}

} // namespace
} // namespace rollopack::ui::test
