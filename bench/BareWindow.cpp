// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt window of the game's size,
// started and ended as the game is.
#include "ui/FirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(975, 632);
    new QuitAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
