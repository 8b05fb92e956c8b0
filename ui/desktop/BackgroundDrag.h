// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QMouseEvent;
class QWidget;

namespace rollopack::ui {

// Dragging the borderless window by its pages' background: a press that no
// control took, then a move past the drag distance, hands the window to the
// window system; without one that moves windows, the window follows the pointer.
class BackgroundDrag : public QObject {
    Q_OBJECT
public:
    explicit BackgroundDrag(QWidget* window);

signals:
    // The window system was asked to move the window.
    void systemMoveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnControl(const QPoint& pos) const;
    bool Press(QMouseEvent* event);
    bool Move(QMouseEvent* event);

    // A press on the background: where it began, and once the window follows the
    // pointer itself, where the pointer holds it.
    struct Drag {
        QPoint start;
        std::optional<QPoint> offset;
    };
    QWidget* window_;
    std::optional<Drag> drag_;
};

} // namespace rollopack::ui
