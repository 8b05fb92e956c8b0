// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowFixture.h"
#include "ui/desktop/KeyRepeatFilter.h"

#include <QApplication>
#include <QKeyEvent>

#include <vector>

namespace rollopack::ui::test {
namespace {

// One key event as X11 delivers it: press or release, its time, and whether the
// toolkit marked it as a repeat.
struct KeyStep {
    bool press;
    quint64 time;
    bool markedRepeat = false;
};

struct RepeatCase {
    const char* name;
    std::vector<KeyStep> steps;
    int counted; // releases that count
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.name;
}

// A key held from 100 to 2000 ms repeats from 760 ms on as release-press pairs
// with one timestamp each; the toolkit marks some of them, not all.
const std::vector<KeyStep> Held = {
    {true, 100},  {false, 760, true}, {true, 760, true},  {false, 800}, {true, 800},
    {false, 840}, {true, 840, true},  {false, 880, true}, {true, 880},  {false, 2000},
};

const RepeatCase RepeatCases[] = {
    {"OneTap", {{true, 100}, {false, 180}}, 1},
    {"TwoTaps", {{true, 100}, {false, 180}, {true, 400}, {false, 470}}, 2},
    {"HeldOnce", Held, 1},
    {"HeldTwice",
     [] {
         std::vector<KeyStep> twice = Held;
         for (KeyStep step : Held) {
             step.time += 5000;
             twice.push_back(step);
         }
         return twice;
     }(),
     2},
    {"ReleaseWithoutPress", {{false, 500}}, 1},
    {"MarkedReleaseOfATap", {{true, 100}, {false, 180, true}}, 0},
    // Sent by a program: no timestamps, every unmarked release counts.
    {"Untimed", {{false, 0}, {false, 0}, {true, 0}, {false, 0}}, 3},
};

class KeyRepeatFilterTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(KeyRepeatFilterTest, CountsEachPhysicalReleaseOnce) {
    KeyRepeatFilter filter;
    int counted = 0;
    for (const KeyStep& step : GetParam().steps) {
        if (step.press)
            filter.Press(Qt::Key_F9, step.time, step.markedRepeat);
        else if (filter.Release(Qt::Key_F9, step.time, step.markedRepeat))
            ++counted;
    }
    EXPECT_EQ(counted, GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyRepeatFilterTest, ::testing::ValuesIn(RepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyRepeatFilterTest, KeysAreCountedApart) {
    KeyRepeatFilter filter;
    filter.Press(Qt::Key_F9, 100, false);
    EXPECT_TRUE(filter.Release(Qt::Key_F9, 200, false));
    filter.Press(Qt::Key_A, 200, false);
    EXPECT_TRUE(filter.Release(Qt::Key_A, 300, false));
    EXPECT_FALSE(filter.Release(Qt::Key_F9, 300, false));
}

// Ctrl+F9 held on the window: 1000 once, whichever control has the focus.
class HeldCtrlF9Test : public WindowFixture {};

TEST_F(HeldCtrlF9Test, AddsOneThousandOnce) {
    Open();
    Click("ColorButton54");
    QWidget* focus = Find("ListBox1");
    focus->setFocus();
    for (const KeyStep& step : Held) {
        QKeyEvent event(step.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_F9,
                        Qt::ControlModifier, QString(), step.markedRepeat);
        event.setTimestamp(step.time);
        QApplication::sendEvent(focus, &event);
    }
    EXPECT_EQ(S().Saldo, 11000);
}

} // namespace
} // namespace rollopack::ui::test
