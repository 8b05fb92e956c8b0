// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ClickableWidget.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace rollopack::ui {

// Turns a press and release into clicked(), asking at each press whether a receiver is connected.
bool ClickableWidget::clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableWidget::clicked));
}

void ClickableWidget::click() {
    if (isEnabled())
        emit clicked();
}

// Taking the press is what brings the release here.
void ClickableWidget::mousePressEvent(QMouseEvent* event) {
    if (clickable())
        event->accept();
    else
        event->ignore();
}

void ClickableWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A press of any button is accepted, so the left button is checked here; a release dragged
    // outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

} // namespace rollopack::ui
