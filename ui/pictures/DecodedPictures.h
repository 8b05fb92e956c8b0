// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace rollopack::ui {

// The window's one cache of decoded pictures: those stored with the window,
// found by their resource name, and files of the game folder, found by their
// bytes. The same picture on several controls is decoded once and its pixels
// are shared. Matching a file's bytes rather than its name means a file changed
// on disk is read afresh. A picture is kept only while something besides this
// cache still holds it.
class DecodedPictures {
public:
    // As LoadJpegFile (same refusals and failures), but gives the image decoded
    // before when the file's bytes are the same. Failures are not kept.
    std::optional<QImage> Load(const QString& appDir, const QString& relPath);

    // As EmbeddedPicture, but gives the image decoded before for the same
    // resource. A null image (a missing resource) is not kept.
    QImage Embedded(const QString& resource);

    // How many pictures are kept.
    qsizetype Held() const { return byBytes_.size() + byResource_.size(); }

private:
    void DropUnheld();

    QHash<QByteArray, QImage> byBytes_;
    QHash<QString, QImage> byResource_;
};

} // namespace rollopack::ui
