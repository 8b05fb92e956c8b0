// Draws the game's icon in the usual hicolor sizes.
//
//   rollopack-icons DIR
//
// writes DIR/NxN/apps/rollopack.png for each size.
#include "Icon.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rollopack-icons DIR\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) ||
            !pictures::RenderIcon(size).save(folder + QStringLiteral("/rollopack.png"), "PNG")) {
            std::cerr << "rollopack-icons: cannot write " << folder.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
