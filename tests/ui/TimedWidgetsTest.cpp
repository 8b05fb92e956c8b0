// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/RenderHelpers.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/FrameAnimation.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace rollopack::ui::test {
namespace {

// Runs BlinkLed and FrameAnimation against the real clock and checks their colours and frames as
// time passes. The tests switch a widget on, let the event loop run with qWaitFor or qWait until a
// state appears, and compare the elapsed time with a lower bound. There is no tight upper bound,
// so a slow machine doesn't fail them. Stopping is tested the other way round, by waiting longer
// than an interval and finding nothing changed.
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Lime(0x00, 0xFF, 0x00);

class BlinkLedTest : public ::testing::Test {
protected:
    BlinkLedTest() {
        led.resize(73, 14);
        led.setFirstColor(Silver);
        led.setSecondColor(Lime);
    }
    // Samples the middle of the 73 x 14 lamp, so it checks what is painted and not just what
    // currentColor() reports.
    QColor Shown() { return At(Render(led), 36, 7); }
    BlinkLed led;
};

TEST_F(BlinkLedTest, StartsOffShowingTheFirstColour) {
    EXPECT_FALSE(led.blinking());
    EXPECT_EQ(Shown(), Silver);
}

TEST_F(BlinkLedTest, AlternatesEvery500msBeginningWithTheFirstColour) {
    QElapsedTimer clock;
    clock.start();
    led.setBlinking(true);
    EXPECT_TRUE(led.blinking());
    EXPECT_EQ(Shown(), Silver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return led.currentColor() == Lime; }, 3000));
    // Five milliseconds below the interval, for a timer that fires slightly early. The 3000 above
    // is only the limit for giving up.
    EXPECT_GE(clock.elapsed(), 495);
    EXPECT_EQ(Shown(), Lime);
    ASSERT_TRUE(QTest::qWaitFor([&] { return led.currentColor() == Silver; }, 3000));
    // The clock has run since blinking began, so this covers two intervals: 1000 less 5.
    EXPECT_GE(clock.elapsed(), 995);
}

TEST_F(BlinkLedTest, SwitchedOffItStopsOnTheFirstColour) {
    led.setBlinking(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return led.currentColor() == Lime; }, 3000));
    led.setBlinking(false);
    EXPECT_FALSE(led.blinking());
    EXPECT_EQ(Shown(), Silver);
    // Longer than one 500 ms interval, so a timer still running would have changed the colour by
    // now.
    QTest::qWait(700);
    EXPECT_EQ(Shown(), Silver);
}

constexpr int Frames = 6;
// All six differ, so a pixel identifies its frame: 2 and 4 share their red, as do 1 and 5, and the
// blue of 0x10 tells them apart.
const std::array<QColor, Frames> FrameColors{QColor(0x40, 0, 0),    QColor(0x70, 0, 0),
                                             QColor(0xA0, 0, 0),    QColor(0xFF, 0, 0),
                                             QColor(0xA0, 0, 0x10), QColor(0x70, 0, 0x10)};

// A strip of six 20 x 10 frames, each one plain colour.
QImage Strip() {
    QImage strip(20, 10 * Frames, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < Frames; ++i)
        p.fillRect(0, 10 * i, 20, 10, FrameColors[i]);
    return strip;
}

class FrameAnimationTest : public ::testing::Test {
protected:
    // The widget has the size of a single frame, 20 x 10, while the strip is six frames high.
    FrameAnimationTest() {
        anim.resize(20, 10);
        anim.setStrip(Strip(), Frames);
    }
    bool ShowsFrame(int i) { return At(Render(anim), 10, 5) == FrameColors[i]; }
    FrameAnimation anim;
};

TEST_F(FrameAnimationTest, InactiveShowsTheFirstFrame) {
    EXPECT_FALSE(anim.active());
    EXPECT_EQ(anim.frame(), 0);
    EXPECT_TRUE(ShowsFrame(0));
    // One and a half steps of 200 ms, enough for a running animation to leave frame 0.
    QTest::qWait(300);
    EXPECT_EQ(anim.frame(), 0);
}

TEST_F(FrameAnimationTest, ActiveStepsEvery200msAndWraps) {
    QElapsedTimer clock;
    clock.start();
    anim.setActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anim.frame() == 1; }, 3000));
    EXPECT_GE(clock.elapsed(), 195);
    EXPECT_TRUE(ShowsFrame(1));
    // Reaching the last frame first makes the 0 awaited next the result of wrapping, not of the
    // start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anim.frame() == Frames - 1; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anim.frame() == 0; }, 3000));
    // Back at frame 0 after six steps of 200 ms: 1200 less 5.
    EXPECT_GE(clock.elapsed(), 6 * 200 - 5);
    EXPECT_TRUE(ShowsFrame(0));
}

TEST_F(FrameAnimationTest, MadeInactiveItGoesBackToTheFirstFrame) {
    anim.setActive(true);
    // Stopped in mid-strip, so the 0 below comes from a reset and not from the wrap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anim.frame() == 3; }, 3000));
    anim.setActive(false);
    EXPECT_EQ(anim.frame(), 0);
    EXPECT_TRUE(ShowsFrame(0));
    QTest::qWait(500);
    EXPECT_EQ(anim.frame(), 0);
}

TEST_F(FrameAnimationTest, NoFramesCountsAsOne) {
    // Replaces the strip of the fixture with a count of zero, which has to behave as a single
    // frame.
    anim.setStrip(Strip(), 0);
    anim.setActive(true);
    // Time for two steps, each of which must end on frame 0 again.
    QTest::qWait(450);
    EXPECT_EQ(anim.frame(), 0);
    EXPECT_FALSE(Render(anim).isNull());
}

TEST_F(FrameAnimationTest, ClickWhenEnabledOnly) {
    QSignalSpy clicks(&anim, &FrameAnimation::clicked);
    anim.show();
    QTest::mouseClick(&anim, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    anim.setEnabled(false);
    QTest::mouseClick(&anim, Qt::LeftButton);
    // The direct call is held back by the disabled state just as the mouse is.
    anim.click();
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace rollopack::ui::test
