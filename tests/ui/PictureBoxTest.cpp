// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PictureBox.h"
#include "tests/ui/RenderHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace rollopack::ui::test {
namespace {

// Checks how PictureBox places a picture, what it reports as its source, and when a press on it
// counts as a click. The drawing tests give a 60 x 60 box a 10 x 10 picture in two colours, so a
// pixel tells both whether the picture reaches that spot and which half of it is there. The click
// tests count signals with QSignalSpy, which is itself a connection to the signal, and one of them
// depends on that.
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);

// 10 x 10, red on the left half and blue on the right.
QImage TwoColours() {
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 5, 10, Red);
    p.fillRect(5, 0, 5, 10, Blue);
    return img;
}

// GoogleTest builds a new fixture for each test, so fit, picture and enabled state don't carry
// over.
class PictureBoxTest : public ::testing::Test {
protected:
    PictureBoxTest() { box.resize(60, 60); }
    PictureBox box;
};

TEST_F(PictureBoxTest, StretchedFillsTheBox) {
    box.setFit(PictureBox::Fit::Stretch);
    box.setPicture(TwoColours(), QStringLiteral("item/Radio.jpg"));
    const QImage img = Render(box);
    // Stretched six times, red covers columns 0 to 29 and blue 30 to 59. The probes stay far from
    // the seam, where scaling may mix the colours, and the tolerance of 2 allows for rounding.
    EXPECT_TRUE(Near(At(img, 3, 55), Red, 2));
    EXPECT_TRUE(Near(At(img, 56, 4), Blue, 2));
}

TEST_F(PictureBoxTest, OwnSizeDrawsFromTheTopLeft) {
    box.setFit(PictureBox::Fit::OwnSize);
    box.setPicture(TwoColours(), QStringLiteral("180.jpg"));
    const QImage img = Render(box);
    EXPECT_EQ(At(img, 2, 2), Red);
    EXPECT_EQ(At(img, 9, 9), Blue);
    // The unscaled picture ends at pixel 9, so (10, 10) is the first one past its corner.
    EXPECT_EQ(At(img, 10, 10), Background);
    EXPECT_EQ(box.size(), QSize(60, 60));
}

TEST_F(PictureBoxTest, SizedToItsPicture) {
    box.setFit(PictureBox::Fit::SizeToPicture);
    box.setPicture(TwoColours(), QStringLiteral("item/Radio.jpg"));
    EXPECT_EQ(box.size(), QSize(10, 10));
}

TEST_F(PictureBoxTest, RemembersItsSource) {
    EXPECT_EQ(box.source(), QString());
    EXPECT_TRUE(box.isEmpty());
    box.setPicture(TwoColours(), QStringLiteral("mach/mec-BIG.jpg"));
    EXPECT_EQ(box.source(), QStringLiteral("mach/mec-BIG.jpg"));
    box.setPlainColor(QColor(0xD4, 0xD4, 0xD4));
    // A plain colour comes without a path, and the box then reports this fixed word instead of the
    // earlier file.
    EXPECT_EQ(box.source(), QStringLiteral("embedded"));
    EXPECT_EQ(At(Render(box), 30, 30), QColor(0xD4, 0xD4, 0xD4));
    box.clear();
    EXPECT_EQ(box.source(), QString());
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(At(Render(box), 30, 30), Background);
}

TEST_F(PictureBoxTest, ANewPictureReplacesAPlainColour) {
    box.setPlainColor(Qt::lightGray);
    box.setFit(PictureBox::Fit::OwnSize);
    box.setPicture(TwoColours(), QStringLiteral("60.jpg"));
    const QImage img = Render(box);
    EXPECT_EQ(At(img, 2, 2), Red);
    // Outside the 10 x 10 picture, where grey left from the plain colour would show.
    EXPECT_EQ(At(img, 30, 30), Background);
}

TEST_F(PictureBoxTest, HintIsTheTooltip) {
    box.setHint(QStringLiteral("baby-SL F200 - 400"));
    EXPECT_EQ(box.toolTip(), QStringLiteral("baby-SL F200 - 400"));
    EXPECT_EQ(box.hint(), QStringLiteral("baby-SL F200 - 400"));
}

TEST_F(PictureBoxTest, ClickWhenEnabledOnly) {
    QSignalSpy clicks(&box, &PictureBox::clicked);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton);
    // Shows that the click arrives while the box is enabled; without this the unchanged count
    // below would prove nothing.
    EXPECT_EQ(clicks.count(), 1);
    box.setEnabled(false);
    QTest::mouseClick(&box, Qt::LeftButton);
    box.click();
    EXPECT_EQ(clicks.count(), 1);
}

// Without a handler a picture is background: its press goes on to the page under
// it (and so to the window, which is dragged by it).
TEST(ClickablePictureTest, OnlyAPictureWithAHandlerTakesThePress) {
    // Counts the presses that reach the parent, which Qt passes on when the child ignores them.
    struct Page : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } page;
    page.resize(100, 100);
    PictureBox picture(&page);
    picture.setGeometry(10, 10, 50, 50);
    page.show();
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(page.presses, 1);
    EXPECT_FALSE(picture.clickable());
    // The spy's connection is the only thing that changes between the two clickable() checks, so
    // being clickable follows from having a receiver.
    QSignalSpy clicks(&picture, &PictureBox::clicked);
    EXPECT_TRUE(picture.clickable());
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Still 1: the picture kept the second press for itself.
    EXPECT_EQ(page.presses, 1);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace rollopack::ui::test
