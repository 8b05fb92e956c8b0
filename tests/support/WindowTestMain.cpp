// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/ControlLog.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window's tests run on the offscreen platform; a control the game names and
// the window lacks ends them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The window's process has threads: a death test starts a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    rollopack::ui::MakeControlFaultsFatal();
    return RUN_ALL_TESTS();
}
