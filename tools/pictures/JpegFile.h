// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>

namespace pictures {

// Encodes the image as a baseline JPEG and writes it, creating missing folders.
// Throws std::runtime_error when encoding or writing fails.
void WriteJpeg(const QImage& image, const std::string& path, int quality = 90);

} // namespace pictures
