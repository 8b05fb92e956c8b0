// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include <sys/types.h>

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

// A picture file of the program folder, as ReadJpegFile finds it: its path
// with every link resolved, and which file it is.
struct JpegFile {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
};

// ReadJpegFile's checks, without reading: the file appDir/relPath leads to, or
// nullopt.
std::optional<JpegFile> FindJpegFile(const QString& appDir, const QString& relPath);

// The bytes of a file found before, while it is still that file: nullopt once
// it was replaced or removed, or a link now lies where it was (find it again).
// Anything but a plain file is refused without waiting on it.
std::optional<QByteArray> ReadFoundJpegFile(const JpegFile& file);

// ReadJpegFile, then DecodeJpeg.
std::optional<QImage> LoadJpegFile(const QString& appDir, const QString& relPath);

} // namespace rollopack::ui
