// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainterPath;

namespace rollopack::ui {

// Text drawn as 3-D block letters: the front face in the text colour, extruded
// toward the bottom right by depth pixels, shaded from the near colour (next to
// the face) to the far colour (at the back), with an optional outline. The
// letters are drawn layer by layer once for each size, scale and look, and kept
// as a picture that every paint after that only copies.
class Title3D : public QWidget {
    Q_OBJECT
public:
    explicit Title3D(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& c);
    QColor nearColor() const { return near_; }
    void setNearColor(const QColor& c);
    QColor farColor() const { return far_; }
    void setFarColor(const QColor& c);
    int depth() const { return depth_; }
    void setDepth(int pixels);
    // An invalid colour (the default) draws no outline.
    QColor outlineColor() const { return outline_; }
    void setOutlineColor(const QColor& c);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment a);

    // How often the letters themselves were drawn, layer by layer.
    int letterDraws() const { return letterDraws_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPainterPath FrontFace() const;
    void DrawLetters(QPainter& p) const;
    // The look changed: the kept picture is drawn again at the next paint.
    void Changed();

    QPixmap picture_;
    QRect pictureRect_; // where the picture goes
    QSize pictureFor_;  // the widget's size it was drawn for
    int letterDraws_ = 0;

    QString text_;
    QColor textColor_ = Qt::black;
    QColor near_ = Qt::black;
    QColor far_ = Qt::black;
    QColor outline_;
    int depth_ = 0;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace rollopack::ui
