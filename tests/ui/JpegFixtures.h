// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace rollopack::ui::test {

// The kinds of JPEG files that real picture folders hold.
enum class JpegKind {
    Baseline,
    Progressive,
    Grayscale,
    AdobeCmyk, // Adobe marker, inverted values as Photoshop writes them
    AdobeYcck, // the same, stored as YCCK
};

// Encodes an RGB picture as the given kind, written at test time with libjpeg.
QByteArray MakeJpeg(const QImage& picture, JpegKind kind);

} // namespace rollopack::ui::test
