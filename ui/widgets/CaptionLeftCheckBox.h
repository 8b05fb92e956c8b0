// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

namespace rollopack::ui {

// A check box whose caption starts at its left edge and whose box stands at its
// right edge; the whole width takes the click.
class CaptionLeftCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CaptionLeftCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace rollopack::ui
