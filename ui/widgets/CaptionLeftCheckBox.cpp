// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CaptionLeftCheckBox.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace rollopack::ui {

// Paints the style's own indicator at the right edge and the caption at the left, and widens the
// click area to match.
CaptionLeftCheckBox::CaptionLeftCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {}

void CaptionLeftCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    // A 13 pixel box in a widget of 100 by 21 lands at x 87, y 4.
    option.rect = QRect(width() - box, (height() - box) / 2, box, box);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(0, 0, width() - box - 4, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

bool CaptionLeftCheckBox::hitButton(const QPoint& pos) const {
    // The base class goes by the style's usual layout, which is not the one painted here.
    return rect().contains(pos);
}

} // namespace rollopack::ui
