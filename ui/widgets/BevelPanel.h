// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/Bevel.h"

#include <QColor>
#include <QWidget>

namespace rollopack::ui {

// A coloured panel with a raised or lowered bevel that holds child controls.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& c);
    BevelStyle bevel() const { return bevel_; }
    void setBevel(BevelStyle style);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = QColor(0xC0, 0xC0, 0xC0);
    BevelStyle bevel_ = BevelStyle::Raised;
    int bevelWidth_ = 1;
};

} // namespace rollopack::ui
