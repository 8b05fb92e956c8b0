// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/DecodedPictures.h"

#include "ui/pictures/EmbeddedPicture.h"
#include "ui/pictures/JpegLoader.h"

namespace rollopack::ui {

std::optional<QImage> DecodedPictures::Load(const QString& appDir, const QString& relPath) {
    const std::optional<QByteArray> bytes = ReadJpegFile(appDir, relPath);
    if (!bytes)
        return std::nullopt;
    if (const auto known = byBytes_.constFind(*bytes); known != byBytes_.cend())
        return *known;
    std::optional<QImage> image = DecodeJpeg(*bytes);
    if (!image)
        return std::nullopt;
    DropUnheld();
    byBytes_.insert(*bytes, *image);
    return image;
}

QImage DecodedPictures::Embedded(const QString& resource) {
    if (const auto known = byResource_.constFind(resource); known != byResource_.cend())
        return *known;
    QImage image = EmbeddedPicture(resource);
    if (image.isNull())
        return image;
    DropUnheld();
    byResource_.insert(resource, image);
    return image;
}

// A detached image is held by this cache alone: no control shows it any more.
void DecodedPictures::DropUnheld() {
    byBytes_.removeIf([](const auto& entry) { return entry.value().isDetached(); });
    byResource_.removeIf([](const auto& entry) { return entry.value().isDetached(); });
}

} // namespace rollopack::ui
