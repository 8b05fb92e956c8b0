// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace rollopack::ui {

// Decodes a whole JPEG (baseline or progressive; grey, colour, CMYK or YCCK) to
// RGB. Anything libjpeg-turbo complains about, a damaged or truncated file
// included, and a side over 8192 pixels give nullopt.
std::optional<QImage> DecodeJpeg(const QByteArray& bytes);

// Reads the bytes of appDir/relPath ('/' separated). Only files inside the
// program folder are read: an absolute path, a backslash or a ".." component is
// refused without touching the disk, and a link leading out of the folder is
// refused too. A file too big to be a picture gives nullopt as well.
std::optional<QByteArray> ReadJpegFile(const QString& appDir, const QString& relPath);

// ReadJpegFile, then DecodeJpeg.
std::optional<QImage> LoadJpegFile(const QString& appDir, const QString& relPath);

} // namespace rollopack::ui
