// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/DecodedPictures.h"

#include "ui/pictures/EmbeddedPicture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rollopack::ui {

// The file's bytes, through where its name was found to lead before: finding
// it costs a look at every folder on its path, reading it only the file.
std::optional<QByteArray> DecodedPictures::ReadFile(const QString& appDir, const QString& relPath) {
    if (appDir.isEmpty())
        return std::nullopt;
    // No name that FindJpegFile accepts holds a NUL: one key, one folder and name.
    const QString key = appDir + QChar(u'\0') + relPath;
    if (const auto known = files_.constFind(key); known != files_.cend()) {
        if (std::optional<QByteArray> bytes = ReadFoundJpegFile(*known))
            return bytes;
        files_.erase(known);
    }
    const std::optional<JpegFile> file = FindJpegFile(appDir, relPath);
    if (!file)
        return std::nullopt;
    std::optional<QByteArray> bytes = ReadFoundJpegFile(*file);
    if (bytes)
        files_.insert(key, *file);
    return bytes;
}

std::optional<QImage> DecodedPictures::Load(const QString& appDir, const QString& relPath) {
    const std::optional<QByteArray> bytes = ReadFile(appDir, relPath);
    if (!bytes)
        return std::nullopt;
    ++asked_;
    if (const auto known = byBytes_.find(*bytes); known != byBytes_.end()) {
        known->asked = asked_;
        return known->image;
    }
    std::optional<QImage> image = DecodeJpeg(*bytes);
    if (!image)
        return std::nullopt;
    DropUnheld();
    byBytes_.insert(*bytes, {*image, asked_});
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
// Of the files' pictures, the latest asked for stay up to keepUnshown_ bytes.
void DecodedPictures::DropUnheld() {
    byResource_.removeIf([](const auto& entry) { return entry.value().isDetached(); });
    std::vector<std::pair<quint64, QByteArray>> unshown;
    for (auto it = byBytes_.cbegin(); it != byBytes_.cend(); ++it)
        if (it->image.isDetached())
            unshown.emplace_back(it->asked, it.key());
    std::sort(unshown.begin(), unshown.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    qsizetype kept = 0;
    for (const auto& [asked, bytes] : unshown) {
        const auto entry = byBytes_.find(bytes);
        kept += entry->image.sizeInBytes();
        if (kept > keepUnshown_)
            byBytes_.erase(entry);
    }
}

} // namespace rollopack::ui
