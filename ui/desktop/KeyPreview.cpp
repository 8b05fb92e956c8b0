// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rollopack::ui {

KeyPreview::KeyPreview(QWidget* window, KeyUp keyUp, Keeps keeps)
    : QObject(window), window_(window), keyUp_(std::move(keyUp)), keeps_(std::move(keeps)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

QWidget* KeyPreview::KeyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window_)
        return focus;
    // Not active (no window manager gave it the focus): the window's own focus.
    return window_->focusWidget() ? window_->focusWidget() : window_;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return Preview(watched, static_cast<QKeyEvent*>(event));
    return false;
}

bool KeyPreview::Preview(QObject* watched, QKeyEvent* key) {
    // Each key event passes the filter once per widget it propagates to: only
    // its first receiver counts. A box over the window takes its own keys.
    if (watched != KeyTarget())
        return false;
    // Asked before the release is handled: what the key does may change what
    // the window keeps (a page it opens).
    const bool kept = keeps_ && keeps_(key->key(), key->modifiers());
    const auto time = static_cast<quint64>(key->timestamp());
    if (key->type() == QEvent::KeyPress)
        repeats_.Press(key->key(), time, key->isAutoRepeat());
    else if (repeats_.Release(key->key(), time, key->isAutoRepeat()))
        keyUp_(key->key(), key->modifiers());
    return kept;
}

} // namespace rollopack::ui
