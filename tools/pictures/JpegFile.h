// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>

namespace pictures {

// Encodes the image as a baseline JPEG and writes it, creating missing folders;
// returns the file's bytes. Throws std::runtime_error when encoding or writing fails.
std::string WriteJpeg(const QImage& image, const std::string& path, int quality = 90);

// Writes the bytes as they are, creating missing folders.
void WriteFile(const std::string& bytes, const std::string& path);

} // namespace pictures
