/*
 * Shows the game's messages, questions and errors as modal boxes over the window. Each call
 * returns only after the player has closed the box, while exec keeps timers and painting running.
 */
#include "ui/QtDialogs.h"

#include <QMessageBox>

namespace rollopack::ui {

namespace {

const QString BoxTitle = QStringLiteral("Rollopack");

} // namespace

void QtDialogs::Message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, BoxTitle, QString::fromStdString(text), QMessageBox::Ok,
                    window_);
    box.exec();
}

bool QtDialogs::Question(const std::string& text) {
    QMessageBox box(QMessageBox::Question, BoxTitle, QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, window_);
    // Closing the box with Escape counts as No.
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Error(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, BoxTitle, QString::fromStdString(text), QMessageBox::Ok,
                    window_);
    box.exec();
}

} // namespace rollopack::ui
