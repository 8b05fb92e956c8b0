// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ColorButton.h"
#include "tests/ui/RenderHelpers.h"
#include "ui/widgets/Shade.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

// Paints a button into an image and checks single pixels, colour counts and colour boxes for the
// bevel, the caption, the disabled look and the focus mark; one test counts clicked signals
// instead. The shared fixture fixes the size at 120 x 60, and the coordinates in the tests are
// worked out from that size, so the two must change together. The focus test builds its own window
// because it needs a second widget to hold the focus.
const QColor Face(0x71, 0x22, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);

class ColorButtonTest : public ::testing::Test {
protected:
    ColorButtonTest() {
        button.resize(120, 60);
        button.setFaceColor(Face);
        button.setTextColor(Yellow);
        button.setFont(CrispFont(24, true));
    }
    ColorButton button;
};

// Joins the fixture with WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base.
class ColorButtonBevelTest : public ColorButtonTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColorButtonBevelTest, RaisedBevelHasTheGivenWidth) {
    const int bevel = GetParam();
    button.setBevelWidth(bevel);
    const QImage img = Render(button);
    const int y = 30;
    for (int i = 0; i < bevel; ++i) {
        // The last column is 119 and the last row 59, so ring i lies at i and at 119 - i or 59 -
        // i. For a bevel of 2 that is columns 0 and 1 on the left, 119 and 118 on the right.
        EXPECT_EQ(At(img, i, y), Lighter(Face)) << "left ring " << i;
        EXPECT_EQ(At(img, 119 - i, y), Darker(Face)) << "right ring " << i;
        EXPECT_EQ(At(img, 60, i), Lighter(Face)) << "top ring " << i;
        EXPECT_EQ(At(img, 60, 59 - i), Darker(Face)) << "bottom ring " << i;
    }
    // The first pixel past the bevel must be plain face, which catches a bevel drawn too wide. At
    // width 0 the loop above does nothing and the outermost columns 0 and 119 are checked here.
    EXPECT_EQ(At(img, bevel, y), Face);
    EXPECT_EQ(At(img, 119 - bevel, y), Face);
}

INSTANTIATE_TEST_SUITE_P(Widths, ColorButtonBevelTest, ::testing::Values(0, 2, 4, 6),
                         [](const auto& info) { return "Bevel" + std::to_string(info.param); });

TEST_F(ColorButtonTest, PressedBevelIsSunken) {
    button.setBevelWidth(3);
    button.setDown(true);
    const QImage img = Render(button);
    // With a bevel of 3, columns 1 and 118 are the middle ring on either side; their colours are
    // swapped against the raised look.
    EXPECT_EQ(At(img, 1, 30), Darker(Face));
    EXPECT_EQ(At(img, 118, 30), Lighter(Face));
}

TEST_F(ColorButtonTest, EnabledCaptionIsInTheTextColour) {
    button.setText(QStringLiteral("HH"));
    const QImage img = Render(button);
    EXPECT_GT(CountOf(img, img.rect(), Yellow), 20);
    EXPECT_FALSE(BoxOf(img, Yellow).intersects(QRect(0, 0, 120, 2)));
}

TEST_F(ColorButtonTest, DisabledCaptionIsEngraved) {
    // Without a bevel, the darker and lighter shades can come only from the caption, so the two
    // boxes below measure the engraving alone.
    button.setBevelWidth(0);
    button.setText(QStringLiteral("HH"));
    button.setEnabled(false);
    const QImage img = Render(button);
    EXPECT_EQ(CountOf(img, img.rect(), Yellow), 0);
    const QRect dark = BoxOf(img, Darker(Face));
    const QRect light = BoxOf(img, Lighter(Face));
    ASSERT_FALSE(dark.isNull());
    ASSERT_FALSE(light.isNull());
    // The light copy lies one pixel down and right, under the dark one.
    EXPECT_EQ(light.right(), dark.right() + 1);
    EXPECT_EQ(light.bottom(), dark.bottom() + 1);
}

TEST_F(ColorButtonTest, DisabledButtonIgnoresClicks) {
    QSignalSpy clicks(&button, &ColorButton::clicked);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // This first click shows that the spy and the simulated mouse work; without it, a count that
    // stays put further down would prove nothing.
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    // A call from code takes another way in than a mouse event, so it is tried on its own.
    button.click();
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ColorButtonFocusTest, FocusMarkIsADottedRectangleInsideTheBevel) {
    QWidget window;
    window.resize(300, 100);
    ColorButton other(&window);
    ColorButton button(&window);
    button.resize(120, 60);
    button.setFaceColor(Face);
    button.setTextColor(Yellow);
    button.setBevelWidth(3);
    button.setText(QStringLiteral("OK"));
    window.show();
    window.activateWindow();
    // A widget has the focus only while its window is active, so hasFocus() would fail below
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The bevel of 3 takes rows 0 to 2, so row 4 lies inside it. The strip runs over columns 5 to
    // 114, 110 pixels.
    const QRect markRow(5, 4, 110, 1);
    other.setFocus();
    EXPECT_EQ(CountOf(Render(button), markRow, Yellow), 0);

    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    const int dots = CountOf(Render(button), markRow, Yellow);
    // A dotted line with every other pixel set gives about 55 of 110. The limits leave room for
    // another dot pattern but rule out a solid line and a few stray pixels.
    EXPECT_GT(dots, 30);
    EXPECT_LT(dots, 80);
}

} // namespace
} // namespace rollopack::ui::test
