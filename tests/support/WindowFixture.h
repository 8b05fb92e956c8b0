// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/FakePorts.h"
#include "ui/window/GameWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::ui::test {

// Records every box as the script driver prints it (the engine tests' fake).
using RecordingDialogs = rollopack::test::FakeDialogs;

// A copy of the game folder's data, so that a test may save or take a file away.
class GameFolder {
public:
    GameFolder();
    QString Path() const { return dir_.path(); }
    QString File(const QString& rel) const { return dir_.filePath(rel); }
    void Remove(const QString& rel);

private:
    QTemporaryDir dir_;
};

// The game's window on the offscreen platform, on its own copy of the game folder.
class WindowFixture : public ::testing::Test {
protected:
    // Makes and shows the window; with waitForSetUp, runs the event loop until the
    // new game has run.
    void Open(bool waitForSetUp = true);
    // Runs the event loop until the condition holds, however long a busy machine
    // makes that; false only for a wait that never ends.
    [[nodiscard]] static bool WaitFor(const std::function<bool()>& condition);
    // Runs what the event loop holds now and what that posts in turn, so that a
    // check after it sees every effect already on its way, without waiting for time.
    static void Settle();

    WindowOptions Options();
    QWidget* Find(const char* name);
    template <typename W> W* Control(const char* name) {
        W* w = qobject_cast<W*>(Find(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Where a control's centre is in the window.
    QPoint CentreOf(QWidget* control);
    // A left click at a point of the window, hit-tested as the platform's would be.
    void ClickAt(const QPoint& pos);
    // Clicks the control through the window; it must be where a player can reach it.
    void Click(const char* name);
    GameState& S() { return form->engine().Context().state; }

    GameFolder folder;
    RecordingDialogs dialogs;
    std::unique_ptr<GameWindow> form;
};

} // namespace rollopack::ui::test
