// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/EmbeddedPicture.h"

#include "ui/pictures/JpegLoader.h"
#include "ui/pictures/StoredPixels.h"

#include <QFile>
#include <QResource>

namespace rollopack::ui {

namespace {

// A picture stored decoded is shown from the program's own read-only memory:
// nothing to decode, nothing to copy.
QImage StoredPicture(const QString& resource) {
    const QResource stored(resource);
    if (!stored.isValid())
        return {};
    if (stored.compressionAlgorithm() == QResource::NoCompression)
        return PpmPixels(stored.data(), stored.size());
    // A compressed resource has no lasting bytes of its own: the image takes a copy.
    const QByteArray bytes = stored.uncompressedData();
    return PpmPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
}

} // namespace

QImage EmbeddedPicture(const QString& resource) {
    if (resource.endsWith(QLatin1String(".ppm")))
        return StoredPicture(resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeJpeg(file.readAll()).value_or(QImage());
}

} // namespace rollopack::ui
