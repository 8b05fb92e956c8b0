// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG loader: bytes in, a picture within the pixel limit or a refusal.
#include "ui/pictures/JpegLoader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto image = rollopack::ui::DecodeJpeg(bytes);
    if (image && (image->isNull() || image->width() <= 0 || image->height() <= 0))
        std::abort();
    return 0;
}
