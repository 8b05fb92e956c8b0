// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/BevelPanel.h"

#include <QPainter>

#include <algorithm>

namespace rollopack::ui {

// Fills the whole widget with one colour and shades the bevel from that same colour; each setter
// stores its value and asks for a repaint.
BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::setColor(const QColor& c) {
    color_ = c;
    update();
}

void BevelPanel::setBevel(BevelStyle style) {
    bevel_ = style;
    update();
}

void BevelPanel::setBevelWidth(int width) {
    // A negative width is held at 0, which draws no bevel.
    bevelWidth_ = std::max(0, width);
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    DrawBevel(p, rect(), color_, bevelWidth_, bevel_);
}

} // namespace rollopack::ui
