// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/BackgroundDrag.h"

#include "ui/widgets/ClickableWidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace rollopack::ui {

namespace {

// A widget the player works with, as against the background it stands on.
bool IsControl(const QWidget* w) {
    if (const auto* clickable = qobject_cast<const ClickableWidget*>(w))
        return clickable->clickable();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

} // namespace

BackgroundDrag::BackgroundDrag(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool BackgroundDrag::OnControl(const QPoint& pos) const {
    for (const QWidget* w = window_->childAt(pos); w && w != window_; w = w->parentWidget())
        if (IsControl(w))
            return true;
    return false;
}

// The window sees only the presses that no control took; a disabled control
// passes its press on, and is still no background.
bool BackgroundDrag::Press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || OnControl(event->position().toPoint()))
        return false;
    event->accept();
    drag_ = Drag{event->globalPosition().toPoint(), std::nullopt};
    return true;
}

// The move begins once the pointer has gone a little way, so that a click on the
// background is only a click.
bool BackgroundDrag::Move(QMouseEvent* event) {
    if (!drag_ || !event->buttons().testFlag(Qt::LeftButton))
        return false;
    const QPoint pointer = event->globalPosition().toPoint();
    if (drag_->offset) {
        window_->move(pointer - *drag_->offset);
        return true;
    }
    if ((pointer - drag_->start).manhattanLength() < QApplication::startDragDistance())
        return true;
    emit systemMoveRequested();
    if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove()) {
        drag_.reset(); // the window manager has it now
        return true;
    }
    // No window manager that moves windows: the window follows the pointer itself.
    drag_->offset = drag_->start - window_->pos();
    window_->move(pointer - *drag_->offset);
    return true;
}

bool BackgroundDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return Press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        drag_.reset();
        return false;
    default:
        return false;
    }
}

} // namespace rollopack::ui
