// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Title3D.h"
#include "tests/ui/RenderHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace rollopack::ui::test {
namespace {

// Checks the extruded lettering of Title3D by finding its coloured layers in a rendered image, and
// checks that the drawn letters are reused between paints. The fixture sets a single bar-shaped
// letter and gives face, near end and far end different pure colours, so BoxOf can locate each
// layer. This relies on a font without smoothing, since blended edge pixels would match no colour
// exactly. The last test counts letter draws through letterDraws() while it changes one property
// after another.
const QColor Front(0x00, 0xFF, 0x00);
// Within this namespace the name hides the helper function Near of RenderHelpers.h.
const QColor Near(0xFF, 0x00, 0x00);
const QColor Far(0x00, 0x00, 0xFF);
const QColor Outline(0xFF, 0xFF, 0x00);

class Title3DTest : public ::testing::Test {
protected:
    Title3DTest() {
        title.resize(200, 120);
        title.setFont(CrispFont(64, true));
        // A sans-serif I is a plain bar: its extrusion is easy to find.
        title.setText(QStringLiteral("I"));
        title.setTextColor(Front);
        title.setNearColor(Near);
        title.setFarColor(Far);
    }
    Title3D title;
};

TEST_F(Title3DTest, ExtrudesTowardTheBottomRightFromNearToFar) {
    title.setDepth(10);
    const QImage img = Render(title);
    const QRect front = BoxOf(img, Front);
    ASSERT_FALSE(front.isNull());
    const QPoint corner = front.bottomRight();
    // From the face's corner the diagonal runs through the depth: one step is the near colour, ten
    // steps the far colour, and the eleventh is past the end.
    EXPECT_EQ(img.pixelColor(corner + QPoint(1, 1)), Near);
    EXPECT_EQ(img.pixelColor(corner + QPoint(10, 10)), Far);
    EXPECT_EQ(img.pixelColor(corner + QPoint(11, 11)), Background);
    // Nothing sticks out above or left of the face.
    EXPECT_EQ(img.pixelColor(front.topLeft() - QPoint(1, 1)), Background);
    // Nearer layers may cover all but the right column and the bottom row of the farthest one, yet
    // the box around those is still the whole bar moved by 10.
    EXPECT_EQ(BoxOf(img, Far).topLeft(), front.topLeft() + QPoint(10, 10));
}

TEST_F(Title3DTest, DepthZeroIsFlatText) {
    title.setDepth(0);
    const QImage img = Render(title);
    EXPECT_FALSE(BoxOf(img, Front).isNull());
    EXPECT_TRUE(BoxOf(img, Near).isNull());
    EXPECT_TRUE(BoxOf(img, Far).isNull());
}

TEST_F(Title3DTest, OutlineSurroundsTheFrontFace) {
    title.setDepth(5);
    title.setOutlineColor(Outline);
    const QImage img = Render(title);
    const QRect front = BoxOf(img, Front);
    ASSERT_FALSE(front.isNull());
    // Half-way down the bar, a row from the left meets the outline before the face.
    const int y = front.center().y();
    int x = 0;
    while (x < img.width() && img.pixelColor(x, y) == Background)
        ++x;
    // Fails here if the row is all background, before a pixel beyond the image is read.
    ASSERT_LT(x, img.width());
    EXPECT_EQ(img.pixelColor(x, y), Outline);
    EXPECT_LT(x, front.left());
}

TEST_F(Title3DTest, RightAlignedBlockEndsAtTheRightEdge) {
    title.setDepth(8);
    title.setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QImage img = Render(title);
    // The far layer and not the face must reach the right edge, because the extrusion belongs to
    // the aligned block.
    const QRect far = BoxOf(img, Far);
    ASSERT_FALSE(far.isNull());
    // Only the letter's own side bearing separates it from the edge.
    EXPECT_GT(far.right(), img.width() - 16);
}

// Painted again and again, the letters are drawn once; each change of their
// look or size draws them again, and shows.
TEST_F(Title3DTest, DrawsItsLettersOnceForEachLookAndSize) {
    title.setDepth(10);
    const QImage first = Render(title);
    EXPECT_EQ(Render(title), first);
    EXPECT_EQ(Render(title), first);
    // Three renders so far, and the letters were drawn for the first of them only.
    EXPECT_EQ(title.letterDraws(), 1);

    // The changes build on one another, so their order matters: the text turns yellow before the
    // outline turns green, and near and far colour end up swapped.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"text", [&] { title.setText(QStringLiteral("II")); }},
        {"text colour", [&] { title.setTextColor(Outline); }},
        {"near colour", [&] { title.setNearColor(Far); }},
        {"far colour", [&] { title.setFarColor(Near); }},
        {"depth", [&] { title.setDepth(4); }},
        {"outline", [&] { title.setOutlineColor(Front); }},
        {"alignment", [&] { title.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"font", [&] { title.setFont(CrispFont(40, true)); }},
        {"size", [&] { title.resize(260, 140); }},
    };
    int draws = 1;
    QImage before = first;
    for (const auto& c : changes) {
        c.make();
        const QImage after = Render(title);
        // One draw more for each change, so the first change expects 2.
        EXPECT_EQ(title.letterDraws(), ++draws) << c.change;
        EXPECT_NE(after, before) << c.change;
        // A second paint without a change must give the same image and, by the count below, draw
        // nothing.
        EXPECT_EQ(Render(title), after) << c.change;
        EXPECT_EQ(title.letterDraws(), draws) << c.change;
        before = after;
    }
}

} // namespace
} // namespace rollopack::ui::test
