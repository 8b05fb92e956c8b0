// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ToolWindow.h"

#include <QKeyEvent>

namespace rollopack::ui {

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs on each show, so an override catches up with changes made while the window was hidden.
    Refresh();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier held goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace rollopack::ui
