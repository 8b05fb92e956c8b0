// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include "Style.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace pictures {

// Lays the pictures out in rows from left to right, each with the last part of its name below it,
// and saves the sheet as a PNG. The pictures as shown and their places keep the order of the
// input, so one index serves all three lists. A failed save ends in a std::runtime_error.
void WriteContactSheet(const std::vector<std::pair<std::string, QImage>>& images,
                       const std::string& path) {
    constexpr int SheetWidth = 1820, Gap = 10, Caption = 14;
    // First pass places the pictures in rows, the second paints them.
    struct Spot {
        int x, y;
    };
    // Small pictures are shown twice their size, so details can be judged.
    std::vector<QImage> shown;
    for (const auto& entry : images)
        shown.push_back(entry.second.width() < 200
                            ? entry.second.scaled(entry.second.size() * 2, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation)
                            : entry.second);
    std::vector<Spot> spots;
    int x = Gap, y = Gap, rowHeight = 0;
    for (const QImage& image : shown) {
        // The second condition keeps a picture too wide for the sheet from leaving an empty row:
        // it stays at the left edge.
        if (x + image.width() + Gap > SheetWidth && x > Gap) {
            x = Gap;
            y += rowHeight + Caption + Gap;
            rowHeight = 0;
        }
        spots.push_back({x, y});
        // A narrow picture still takes 90 pixels, the room for its caption: one of 40, shown at
        // 80, moves x by 100.
        x += std::max(image.width(), 90) + Gap;
        rowHeight = std::max(rowHeight, image.height());
    }
    // The last row is not yet in y, so it is added here.
    QImage sheet(SheetWidth, y + rowHeight + Caption + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x55, 0x55, 0x55));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string& name = images[i].first;
        const QImage& image = shown[i];
        p.drawImage(spots[i].x, spots[i].y, image);
        const QString label = QString::fromStdString(name).section('/', -1);
        Text(p,
             QRectF(spots[i].x, spots[i].y + image.height(), std::max(image.width(), 90), Caption),
             label, Font(10, false), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Painting has to be finished before the image is saved.
    p.end();
    if (!sheet.save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

} // namespace pictures
