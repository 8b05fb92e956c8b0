// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt window of the game's size,
// started and ended as the game is. With --label it shows one line of text in the
// game's button font: what any window with text costs before it is a game.
#include "ui/desktop/FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(975, 632);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("NEW GAME"), &window);
        QFont font = label->font();
        font.setPointSize(24);
        font.setBold(true);
        label->setFont(font);
        label->move(392, 300);
    }
    new QuitAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
