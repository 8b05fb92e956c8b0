// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the named controls' centres lie in the game's window, so that the
// desktop tests click them by name: "NAME X Y" a line. A list box gives the
// middle of its first line. With --rects, "NAME LEFT TOP WIDTH HEIGHT" instead.
// usage: desktop-control-centres APPDIR [--rects] NAME...
#include "core/Dialogs.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QListWidget>

#include <iostream>
#include <string_view>

namespace {

class SilentDialogs : public rollopack::Dialogs {
public:
    void Message(const std::string&) override {}
    bool Question(const std::string&) override { return true; }
    void Error(const std::string&) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SilentDialogs dialogs;
    rollopack::ui::WindowOptions options;
    options.appDir = QString::fromLocal8Bit(argv[1]);
    options.firing = rollopack::ui::QtClock::Firing::Manual;
    options.dialogs = &dialogs;
    rollopack::ui::GameWindow form(options);
    const bool rects = argc > 2 && std::string_view(argv[2]) == "--rects";
    for (int i = rects ? 3 : 2; i < argc; ++i) {
        QWidget* control = form.screen().Find(argv[i]);
        if (!control) {
            std::cerr << "no control " << argv[i] << "\n";
            return 1;
        }
        if (rects) {
            const QPoint at = control->mapTo(&form, QPoint(0, 0));
            std::cout << argv[i] << " " << at.x() << " " << at.y() << " " << control->width() << " "
                      << control->height() << "\n";
            continue;
        }
        QPoint centre = control->mapTo(&form, control->rect().center());
        if (auto* list = qobject_cast<QListWidget*>(control))
            centre = list->viewport()->mapTo(&form, QPoint(list->viewport()->width() / 2, 7));
        std::cout << argv[i] << " " << centre.x() << " " << centre.y() << "\n";
    }
    return 0;
}
