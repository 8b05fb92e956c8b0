// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace rollopack::ui {

// A progress bar without text inside a thin plain border: horizontal bars fill
// from the left, vertical ones from the bottom.
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return orientation_; }
    void setOrientation(Qt::Orientation o);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    int max() const { return max_; }
    void setMax(int max);
    int pos() const { return pos_; }
    void setPos(int pos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_ = Qt::Horizontal;
    QColor fill_ = Qt::black;
    QColor back_ = Qt::white;
    int max_ = 100;
    int pos_ = 0;
};

} // namespace rollopack::ui
