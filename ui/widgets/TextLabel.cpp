// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TextLabel.h"

#include <QFontMetrics>

namespace rollopack::ui {

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    // The game's words, never markup, whatever reaches a label.
    setTextFormat(Qt::PlainText);
}

void TextLabel::setAutoSize(bool on) {
    autoSize_ = on;
    FitText();
}

void TextLabel::setCaption(const QString& text) {
    setText(text);
    FitText();
}

// Does nothing with autoSize_ off, so turning it off leaves the last size.
void TextLabel::FitText() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(text()), metrics.height());
    // QRect::right() is x + width - 1, hence the + 1 below: at x 100 and width 50, a text 70 wide
    // moves x to 80 and the right edge stays at 149.
    const int right = geometry().right();
    if (alignment() & Qt::AlignRight)
        setGeometry(right + 1 - size.width(), y(), size.width(), size.height());
    else
        resize(size);
}

} // namespace rollopack::ui
