// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace rollopack::ui {

// A background that fills itself with a gradient from the start to the end colour.
class Gradient : public QWidget {
    Q_OBJECT
public:
    // TopToBottom: horizontal bands, start at the top. Diagonal: bands at 45 degrees,
    // start at the top-left corner, end at the bottom-right corner.
    enum class Direction { TopToBottom, Diagonal };

    explicit Gradient(QWidget* parent = nullptr);

    QColor startColor() const { return start_; }
    void setStartColor(const QColor& c);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& c);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start_ = Qt::white;
    QColor end_ = Qt::black;
    Direction direction_ = Direction::TopToBottom;
};

} // namespace rollopack::ui
