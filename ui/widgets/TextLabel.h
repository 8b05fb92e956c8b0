// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace rollopack::ui {

// A label that can size itself to its text. Right-aligned, it keeps its right
// edge where it is, so a growing text grows to the left.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // Use this rather than setText so that the size follows.
    void setCaption(const QString& text);

private:
    void FitText();

    bool autoSize_ = false;
};

} // namespace rollopack::ui
