// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DecodedPictures.h"

#include "ui/widgets/JpegLoader.h"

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

// A detached image is held by this memo alone: no control shows it any more.
void DecodedPictures::DropUnheld() {
    byBytes_.removeIf([](const auto& entry) { return entry.value().isDetached(); });
}

} // namespace rollopack::ui
