// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's icon in the usual hicolor sizes.
//
//   rollopack-icons DIR
//
// writes DIR/NxN/apps/rollopack.png for each size, and the same drawing as
// DIR/scalable/apps/rollopack.svg.
#include "Icon.h"
#include "SvgCanvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rollopack-icons DIR\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The second marker appears twice and one call fills both, so size 16 gives
        // DIR/16x16/apps.
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        // An existing folder counts as success, so the tool can be run again over its own output.
        // The first failure ends the run and leaves the sizes already written.
        if (!QDir().mkpath(folder) ||
            !pictures::RenderIcon(size).save(folder + QStringLiteral("/rollopack.png"), "PNG")) {
            std::cerr << "rollopack-icons: cannot write " << folder.toStdString() << "\n";
            return 1;
        }
    }
    const QString scalable = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/scalable/apps");
    pictures::SvgCanvas svg(QSize(64, 64));
    {
        // The inner block ends the painter before the document is read.
        QPainter p(&svg);
        pictures::DrawIcon(p, QSizeF(64, 64));
    }
    QFile file(scalable + QStringLiteral("/rollopack.svg"));
    // The order matters: an incomplete drawing leaves the disk untouched, and the folder must
    // exist before the file is opened. The flush brings out write errors that buffering would
    // hide.
    if (!svg.Complete() || !QDir().mkpath(scalable) || !file.open(QIODevice::WriteOnly) ||
        file.write(svg.Document().toUtf8()) < 0 || !file.flush()) {
        std::cerr << "rollopack-icons: cannot write the scalable icon\n";
        return 1;
    }
    return 0;
}
