// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SpeedButton.h"
#include "tests/ui/RenderHelpers.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

// Checks the look and the clicks of SpeedButton by rendering it and reading back pixels. The
// fixture holds one button; a test sets its kind and state, then samples the centre for the
// glyph's colour, the corners for the border, or the bounding box of one exact colour for the
// glyph's position. Hovering is simulated with events sent straight to the button, so no real
// mouse pointer is involved.
class SpeedButtonTest : public ::testing::Test {
protected:
    // With 37 pixels a side, (18, 18) is the exact middle that Centre reads.
    SpeedButtonTest() { button.resize(37, 37); }
    QColor Centre() { return At(Render(button), 18, 18); }
    // sendEvent delivers before it returns, so a Render right after this sees the new state.
    void Hover(bool in) {
        if (in) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&button, &leave);
        }
    }
    SpeedButton button;
};

// Red, Green and Blue are free functions so that a table row can hold them as plain function
// pointers.
int Red(const QColor& c) {
    return c.red();
}
int Green(const QColor& c) {
    return c.green();
}
int Blue(const QColor& c) {
    return c.blue();
}

TEST_F(SpeedButtonTest, GlyphsHaveTheirColours) {
    struct Row {
        GlyphKind kind;
        int (*dominant)(const QColor&);
        int (*other1)(const QColor&);
        int (*other2)(const QColor&);
    };
    // The first function of a row names the channel that must exceed 150, the other two the
    // channels that must stay below 80.
    const Row rows[] = {{GlyphKind::Start, Green, Red, Blue},
                        {GlyphKind::Stop, Red, Green, Blue},
                        {GlyphKind::Load, Blue, Red, Green}};
    for (const Row& row : rows) {
        button.setKind(row.kind);
        const QColor c = Centre();
        EXPECT_GT(row.dominant(c), 150) << static_cast<int>(row.kind);
        EXPECT_LT(row.other1(c), 80) << static_cast<int>(row.kind);
        EXPECT_LT(row.other2(c), 80) << static_cast<int>(row.kind);
    }
}

TEST_F(SpeedButtonTest, LoadArrowLiesOnAGreySquare) {
    button.setKind(GlyphKind::Load);
    const QImage img = Render(button);
    const QColor corner = At(img, 7, 7);
    // Three equal channels make a neutral grey, and the lower limit on red rules out black.
    EXPECT_EQ(corner.red(), corner.green());
    EXPECT_EQ(corner.green(), corner.blue());
    EXPECT_GT(corner.red(), 0x60);
}

// Black pixels in the first and the last column of the glyph: the base of a
// triangle has many, its tip few.
std::pair<int, int> EndColumns(const QImage& img) {
    // BoxOf matches black exactly, so the box spans the arrow from its first to its last black
    // column.
    const QRect box = BoxOf(img, Qt::black);
    const QRect first(box.left(), box.top(), 1, box.height());
    const QRect last(box.right(), box.top(), 1, box.height());
    return {CountOf(img, first, Qt::black), CountOf(img, last, Qt::black)};
}

TEST_F(SpeedButtonTest, ArrowsPointTheirWay) {
    button.resize(33, 33);
    button.setKind(GlyphKind::ArrowLeft);
    const auto [leftFirst, leftLast] = EndColumns(Render(button));
    // Pointing left, the tip is in the first column and the base in the last; for the right arrow
    // the comparison turns round.
    EXPECT_LT(leftFirst, leftLast);
    button.setKind(GlyphKind::ArrowRight);
    const QImage right = Render(button);
    const auto [rightFirst, rightLast] = EndColumns(right);
    EXPECT_GT(rightFirst, rightLast);
    EXPECT_LE(BoxOf(right, Qt::black).width(), 16);
    EXPECT_LE(BoxOf(right, Qt::black).height(), 16);
}

TEST_F(SpeedButtonTest, FlatUntilHovered) {
    button.setKind(GlyphKind::Start);
    EXPECT_EQ(At(Render(button), 0, 0), Background);
    Hover(true);
    EXPECT_TRUE(button.hovered());
    const QImage hovered = Render(button);
    EXPECT_NE(At(hovered, 0, 0), Background);
    // A raised border is lighter at the top left than at the bottom right. The pressed button is
    // checked for the opposite.
    EXPECT_GT(At(hovered, 0, 0).lightness(), At(hovered, 36, 36).lightness());
    Hover(false);
    EXPECT_EQ(At(Render(button), 0, 0), Background);
}

TEST_F(SpeedButtonTest, DownIsSunkenAndMovesTheGlyph) {
    button.setKind(GlyphKind::Stop);
    // Measured before the button goes down, as the reference for the shift by one pixel right and
    // down.
    const QRect up = BoxOf(Render(button), QColor(0x40, 0x40, 0x40));
    button.setDown(true);
    EXPECT_EQ(button.look(), GlyphLook::Down);
    const QImage down = Render(button);
    EXPECT_LT(At(down, 0, 0).lightness(), At(down, 36, 36).lightness());
    EXPECT_EQ(BoxOf(down, QColor(0x40, 0x40, 0x40)), up.translated(1, 1));
}

TEST_F(SpeedButtonTest, HeldLampIsLit) {
    button.setKind(GlyphKind::Start);
    // Read while the button is up, so the held lamp is compared with its own unlit colour and not
    // with a fixed number.
    const int upGreen = Centre().green();
    button.setCheckable(true);
    button.setChecked(true);
    EXPECT_EQ(button.look(), GlyphLook::Held);
    EXPECT_GT(Centre().green(), upGreen);
}

TEST_F(SpeedButtonTest, DisabledIsGreyAndIgnoresClicks) {
    QSignalSpy clicks(&button, &SpeedButton::clicked);
    button.setKind(GlyphKind::Start);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The click has to count while the button is enabled, or the same total after disabling would
    // mean nothing.
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    EXPECT_EQ(button.look(), GlyphLook::Disabled);
    const QColor c = Centre();
    // Equal channels mean that the green of the start glyph is gone.
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace rollopack::ui::test
