// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/WindowPlacement.h"
#include "tests/support/WindowFixture.h"

#include <QScreen>

namespace rollopack::ui::test {
namespace {

struct PlacementCase {
    const char* name;
    QRect available;
    QPoint topLeft;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The window is 975 x 632 without a frame.
TEST_P(WindowPlacementTest, CentredThenKeptInside) {
    EXPECT_EQ(PlaceWindow(GetParam().available, QSize(975, 632)), GetParam().topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(
        // Room enough: centred.
        PlacementCase{"Roomy", QRect(0, 0, 1280, 1024), QPoint(152, 196)},
        PlacementCase{"FullHd", QRect(0, 0, 1920, 1080), QPoint(472, 224)},
        // A panel on top, a second screen to the right.
        PlacementCase{"PanelOnTop", QRect(0, 32, 1366, 736), QPoint(195, 84)},
        PlacementCase{"SecondScreen", QRect(1920, 0, 1280, 800), QPoint(2072, 84)},
        // Too low: the top edge stays visible, the bottom is cut.
        PlacementCase{"TooLow", QRect(0, 0, 1024, 600), QPoint(24, 0)},
        PlacementCase{"TooLowUnderAPanel", QRect(0, 40, 1024, 560), QPoint(24, 40)},
        // Too small both ways: the top-left corner stays visible.
        PlacementCase{"TooSmall", QRect(0, 0, 800, 600), QPoint(0, 0)},
        PlacementCase{"TooSmallAway", QRect(100, 50, 640, 480), QPoint(100, 50)},
        // Exactly the size.
        PlacementCase{"ExactlyTheSize", QRect(0, 0, 975, 632), QPoint(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The offscreen screen is narrower than the window: its corner stays on it.
class WindowOnSmallScreenTest : public WindowFixture {};

TEST_F(WindowOnSmallScreenTest, OpensWithItsTopLeftCornerOnTheScreen) {
    Open();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(available.width(), 975);
    EXPECT_TRUE(available.contains(form->frameGeometry().topLeft()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y();
    EXPECT_EQ(form->pos(), PlaceWindow(available, form->frameGeometry().size()));
}

} // namespace
} // namespace rollopack::ui::test
