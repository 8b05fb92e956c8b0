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
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using KeyUp = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    KeyPreview(QWidget* window, KeyUp keyUp);
    ~KeyPreview() override;

    // The widget a key typed now goes to first.
    QWidget* KeyTarget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Preview(QObject* watched, QKeyEvent* key);

    QWidget* window_;
    KeyUp keyUp_;
    KeyRepeatFilter repeats_;
};

} // namespace rollopack::ui
