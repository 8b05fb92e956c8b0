// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace rollopack::ui {

// A rectangle outline one pixel wide along the widget's edge, not filled.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    explicit ShapeOutline(QWidget* parent = nullptr);

    QColor penColor() const { return pen_; }
    void setPenColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_ = Qt::black;
};

} // namespace rollopack::ui
