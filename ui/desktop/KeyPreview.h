// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/desktop/KeyRepeatFilter.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace rollopack::ui {

// The window's key preview: it sees each key release before the control that
// has the focus, once per real press however the window system repeats it.
// The keys the window keeps for itself never reach the control: neither their
// press nor their release.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using KeyUp = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    using Keeps = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    KeyPreview(QWidget* window, KeyUp keyUp, Keeps keeps = nullptr);
    ~KeyPreview() override;

    // The widget a key typed now goes to first.
    QWidget* KeyTarget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the window keeps the key.
    bool Preview(QObject* watched, QKeyEvent* key);

    QWidget* window_;
    KeyUp keyUp_;
    Keeps keeps_;
    KeyRepeatFilter repeats_;
};

} // namespace rollopack::ui
