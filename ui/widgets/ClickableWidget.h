// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace rollopack::ui {

// A widget that reports a left click (press and release inside it) as clicked(),
// as the pictures and the animated selectors of the game do. Without a receiver
// for clicked() it lets the press through to its parent, so a plain picture is
// background like the page under it.
class ClickableWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    // Whether anything listens to clicked().
    bool clickable() const;

public slots:
    // As a mouse click: emits clicked() when enabled.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace rollopack::ui
