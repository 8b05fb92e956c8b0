#include "ui/widgets/Title3D.h"
#include "tests/ui/RenderHelpers.h"

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

const QColor kFront(0x00, 0xFF, 0x00);
const QColor kNear(0xFF, 0x00, 0x00);
const QColor kFar(0x00, 0x00, 0xFF);
const QColor kOutline(0xFF, 0xFF, 0x00);

class Title3DTest : public ::testing::Test {
protected:
    Title3DTest() {
        title.resize(200, 120);
        title.setFont(CrispFont(64, true));
        // A sans-serif I is a plain bar: its extrusion is easy to find.
        title.setText(QStringLiteral("I"));
        title.setTextColor(kFront);
        title.setNearColor(kNear);
        title.setFarColor(kFar);
    }
    Title3D title;
};

TEST_F(Title3DTest, ExtrudesTowardTheBottomRightFromNearToFar) {
    title.setDepth(10);
    const QImage img = Render(title);
    const QRect front = BoxOf(img, kFront);
    ASSERT_FALSE(front.isNull());
    const QPoint corner = front.bottomRight();
    EXPECT_EQ(img.pixelColor(corner + QPoint(1, 1)), kNear);
    EXPECT_EQ(img.pixelColor(corner + QPoint(10, 10)), kFar);
    EXPECT_EQ(img.pixelColor(corner + QPoint(11, 11)), kBackground);
    // Nothing sticks out above or left of the face.
    EXPECT_EQ(img.pixelColor(front.topLeft() - QPoint(1, 1)), kBackground);
    EXPECT_EQ(BoxOf(img, kFar).topLeft(), front.topLeft() + QPoint(10, 10));
}

TEST_F(Title3DTest, DepthZeroIsFlatText) {
    title.setDepth(0);
    const QImage img = Render(title);
    EXPECT_FALSE(BoxOf(img, kFront).isNull());
    EXPECT_TRUE(BoxOf(img, kNear).isNull());
    EXPECT_TRUE(BoxOf(img, kFar).isNull());
}

TEST_F(Title3DTest, OutlineSurroundsTheFrontFace) {
    title.setDepth(5);
    title.setOutlineColor(kOutline);
    const QImage img = Render(title);
    const QRect front = BoxOf(img, kFront);
    ASSERT_FALSE(front.isNull());
    const int y = front.center().y();
    int x = 0;
    while (x < img.width() && img.pixelColor(x, y) == kBackground)
        ++x;
    ASSERT_LT(x, img.width());
    EXPECT_EQ(img.pixelColor(x, y), kOutline);
    EXPECT_LT(x, front.left());
}

TEST_F(Title3DTest, RightAlignedBlockEndsAtTheRightEdge) {
    title.setDepth(8);
    title.setAlignment(Qt::AlignRight | Qt::AlignTop);
    const QImage img = Render(title);
    const QRect far = BoxOf(img, kFar);
    ASSERT_FALSE(far.isNull());
    // Only the letter's own side bearing separates it from the edge.
    EXPECT_GT(far.right(), img.width() - 16);
}

} // namespace
} // namespace rollopack::ui::test
