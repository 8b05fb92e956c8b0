// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/SpeedGlyphs.h"

#include <QAbstractButton>

namespace rollopack::ui {

// A flat picture button: no frame until the mouse is over it, a glyph drawn in
// code, and the four looks up, disabled, down (while pressed) and held (checked).
class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    GlyphKind kind() const { return kind_; }
    void setKind(GlyphKind kind);
    GlyphLook look() const;
    bool hovered() const { return hovered_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    GlyphKind kind_ = GlyphKind::Load;
    bool hovered_ = false;
};

} // namespace rollopack::ui
