// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/ClickableWidget.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace rollopack::ui {

// A picture: stretched to its box, drawn at its own size from the top left, or
// with the box sized to the picture. It remembers where its picture came from.
class PictureBox : public ClickableWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, OwnSize, SizeToPicture };

    explicit PictureBox(QWidget* parent = nullptr);

    Fit fit() const { return fit_; }
    void setFit(Fit fit);

    // source: the file's path relative to the program folder, or "embedded" for a
    // picture stored with the window.
    void setPicture(const QImage& image, const QString& source);
    // A picture of one plain colour filling the box (a design-time picture).
    void setPlainColor(const QColor& c, const QString& source = QStringLiteral("embedded"));
    // No picture; the source becomes "".
    void clear();
    QImage image() const { return image_; }
    QColor plainColor() const { return plain_; }
    QString source() const { return source_; }
    bool isEmpty() const { return image_.isNull() && !plain_.isValid(); }

    // The hover hint.
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitBox();

    Fit fit_ = Fit::Stretch;
    QImage image_;
    QColor plain_;
    QString source_;
};

} // namespace rollopack::ui
