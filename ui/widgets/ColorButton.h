// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace rollopack::ui {

// A push button with a flat coloured face, a raised bevel and a centred caption
// (text()/setText()). Disabled, the caption is engraved and clicks are ignored.
class ColorButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor& c);
    QColor textColor() const { return text_; }
    void setTextColor(const QColor& c);
    int bevelWidth() const { return bevel_; }
    void setBevelWidth(int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect InnerRect() const;
    void DrawCaption(QPainter& p, const QRect& box) const;

    QColor face_ = QColor(0xC0, 0xC0, 0xC0);
    QColor text_ = Qt::black;
    int bevel_ = 2;
};

} // namespace rollopack::ui
