// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

// For the start-up benchmark only: ends the program once the window's first
// frame is painted. The quit is queued, so the whole frame is drawn and handed
// to the window system first; then, with ROLLOPACK_FIRST_FRAME_CLOCK set, the
// moment is printed on standard error as "first frame at N ns" on the
// monotonic clock, so that a harness can take it from the moment it started
// the program, without the program's end.
class QuitAfterFirstFrame : public QObject {
public:
    explicit QuitAfterFirstFrame(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] {
                if (qEnvironmentVariableIsSet("ROLLOPACK_FIRST_FRAME_CLOCK")) {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::fprintf(
                        stderr, "first frame at %lld ns\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stderr);
                }
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool quitting_ = false;
};
