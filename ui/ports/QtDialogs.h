// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"

#include <QMessageBox>

#include <memory>

class QWidget;

namespace rollopack::ui {

// A box of the game: its text in pixel sizes, like the pages, so that the
// screen's font resolution does not enlarge it while the window stays put. Its
// text is plain text, never markup.
std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons, QWidget* window);

// The game's modal boxes as Qt message boxes over the window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* window) : window_(window) {}

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    QWidget* window_;
};

} // namespace rollopack::ui
