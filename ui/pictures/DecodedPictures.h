// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pictures/JpegLoader.h"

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
// on disk is read afresh; where a name leads is looked up once, and read again
// only while it is still the same file. A picture is kept while something
// besides this cache still holds it, and the pictures no control shows any more
// up to keepUnshown bytes of pixels, the one asked for longest ago dropped
// first: looking over the order board again decodes none of its pictures.
class DecodedPictures {
public:
    explicit DecodedPictures(qsizetype keepUnshown = 0) : keepUnshown_(keepUnshown) {}

    // As LoadJpegFile (same refusals and failures), but gives the image decoded
    // before when the file's bytes are the same. Failures are not kept.
    std::optional<QImage> Load(const QString& appDir, const QString& relPath);

    // As EmbeddedPicture, but gives the image decoded before for the same
    // resource. A null image (a missing resource) is not kept.
    QImage Embedded(const QString& resource);

    // How many pictures are kept.
    qsizetype Held() const { return byBytes_.size() + byResource_.size(); }

private:
    struct Decoded {
        QImage image;
        quint64 asked = 0; // when it was last asked for
    };
    std::optional<QByteArray> ReadFile(const QString& appDir, const QString& relPath);
    void DropUnheld();

    qsizetype keepUnshown_;
    quint64 asked_ = 0;
    QHash<QByteArray, Decoded> byBytes_;
    QHash<QString, QImage> byResource_;
    // Where each name asked for leads, by the folder and the name.
    QHash<QString, JpegFile> files_;
};

} // namespace rollopack::ui
