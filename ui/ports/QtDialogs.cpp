// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ports/QtDialogs.h"

#include <QApplication>
#include <QFont>

namespace rollopack::ui {

namespace {

const QString BoxTitle = QStringLiteral("Rollopack");
// The resolution the window's pixel layout was made for.
constexpr qreal DesignDpi = 96.0;

// The application's font at the size it has at the design resolution.
QFont BoxFont() {
    QFont font = QApplication::font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(qRound(font.pointSizeF() * DesignDpi / 72.0));
    return font;
}

} // namespace

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons, QWidget* window) {
    auto box = std::make_unique<QMessageBox>(icon, BoxTitle, text, buttons, window);
    // The game's words, and in a replay words a stranger's recording may reach:
    // never markup.
    box->setTextFormat(Qt::PlainText);
    box->setFont(BoxFont());
    return box;
}

void QtDialogs::Message(const std::string& text) {
    MakeBox(QMessageBox::NoIcon, QString::fromStdString(text), QMessageBox::Ok, window_)->exec();
}

bool QtDialogs::Question(const std::string& text) {
    return MakeBox(QMessageBox::Question, QString::fromStdString(text),
                   QMessageBox::Yes | QMessageBox::No, window_)
               ->exec() == QMessageBox::Yes;
}

void QtDialogs::Error(const std::string& text) {
    MakeBox(QMessageBox::Critical, QString::fromStdString(text), QMessageBox::Ok, window_)->exec();
}

} // namespace rollopack::ui
