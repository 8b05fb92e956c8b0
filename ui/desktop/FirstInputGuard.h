// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace rollopack::ui {

// The new-game set-up runs once: right after the window's first frame, or at
// the first input to the window if that comes sooner, whatever the window
// system does with focus. Installed on the application, so that it sees input
// before any control of the window does.
class FirstInputGuard : public QObject {
    Q_OBJECT
public:
    FirstInputGuard(QWidget* window, std::function<void()> setUp);
    ~FirstInputGuard() override;

    // Runs the set-up if it has not run yet.
    void Run();
    bool Done() const { return done_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPartOfWindow(QObject* watched) const;
    bool IsInputToWindow(QObject* watched, QEvent* event) const;

    QWidget* window_;
    std::function<void()> setUp_;
    bool done_ = false;
    bool posted_ = false;
};

} // namespace rollopack::ui
