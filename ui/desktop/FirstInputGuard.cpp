// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/FirstInputGuard.h"

#include "ui/desktop/PlayerInput.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace rollopack::ui {

// Watches the whole application's events to run a set-up callback exactly once. The window's first
// paint queues Run, while input to the window calls it at once; whichever comes first sets done_,
// and the other then does nothing.
FirstInputGuard::FirstInputGuard(QWidget* window, std::function<void()> setUp)
    : QObject(window), window_(window), setUp_(std::move(setUp)) {
    qApp->installEventFilter(this);
}

FirstInputGuard::~FirstInputGuard() {
    qApp->removeEventFilter(this);
}

void FirstInputGuard::Run() {
    if (done_)
        return;
    // Set before the callback: boxes it opens run event loops of their own, and an event or the
    // queued call arriving there must not start the set-up again.
    done_ = true;
    qApp->removeEventFilter(this);
    setUp_();
}

bool FirstInputGuard::IsPartOfWindow(QObject* watched) const {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_;
}

bool FirstInputGuard::IsInputToWindow(QObject* watched, QEvent* event) const {
    if (!IsPlayerInput(event->type()))
        return false;
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched)->window() == window_;
    // Input reaches the native window's QWindow before Qt passes it to a widget, so both receivers
    // count.
    return watched == window_->windowHandle();
}

bool FirstInputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (done_)
        return false;
    if (event->type() == QEvent::Paint && !posted_ && IsPartOfWindow(watched)) {
        posted_ = true;
        // After the first frame, so that the title page is on the screen before
        // the set-up's work and its boxes.
        QMetaObject::invokeMethod(this, &FirstInputGuard::Run, Qt::QueuedConnection);
    } else if (IsInputToWindow(watched, event)) {
        Run();
    }
    // The event is never taken: input that triggered the set-up goes on to its receiver
    // afterwards.
    return false;
}

} // namespace rollopack::ui
