// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace rollopack::ui {

// Pictures already decoded, found by the bytes of their file: the same file on
// several controls is decoded once and its pixels are shared. Matching the bytes
// rather than the name means a file changed on disk is read afresh. A picture is
// kept only while something besides this memo still holds it.
class DecodedPictures {
public:
    // As LoadJpegFile (same refusals and failures), but gives the image decoded
    // before when the file's bytes are the same. Failures are not kept.
    std::optional<QImage> Load(const QString& appDir, const QString& relPath);

    // How many pictures are kept.
    qsizetype Held() const { return byBytes_.size(); }

private:
    void DropUnheld();

    QHash<QByteArray, QImage> byBytes_;
};

} // namespace rollopack::ui
