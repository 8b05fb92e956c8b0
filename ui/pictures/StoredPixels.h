// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace rollopack::ui {

// Pictures kept decoded in the program, so that showing one costs no decoding:
// a binary PPM ("P6", 8 bits a channel) of the picture's RGB pixels.
QByteArray PpmBytes(const QImage& image);

// The pixels of a PPM as an image that reads them where they are, without a
// copy: the data must outlive the image and every copy of it. A null image when
// the bytes are no whole PPM of this kind or a side is over 8192 pixels.
QImage PpmPixels(const uchar* data, qsizetype size);

} // namespace rollopack::ui
