// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EmbeddedPicture.h"

#include "ui/widgets/JpegLoader.h"

#include <QFile>

namespace rollopack::ui {

// Reads the whole resource and decodes it as JPEG; a failed open or decode gives a null QImage.
QImage EmbeddedPicture(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeJpeg(file.readAll()).value_or(QImage());
}

} // namespace rollopack::ui
