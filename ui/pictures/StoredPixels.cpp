// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/StoredPixels.h"

#include <cctype>

namespace rollopack::ui {

namespace {

constexpr int MaxSide = 8192;

// Reads the header's next number after blanks; -1 when there is none or it is
// over MaxSide's digits.
int HeaderNumber(const uchar* data, qsizetype size, qsizetype& at) {
    while (at < size && std::isspace(data[at]))
        ++at;
    int value = -1;
    for (int digits = 0; at < size && std::isdigit(data[at]); ++at, ++digits) {
        if (digits == 5)
            return -1;
        value = (value < 0 ? 0 : value * 10) + (data[at] - '0');
    }
    return value;
}

} // namespace

QByteArray PpmBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes = QByteArray("P6\n") + QByteArray::number(rgb.width()) + ' ' +
                       QByteArray::number(rgb.height()) + "\n255\n";
    const qsizetype row = qsizetype{rgb.width()} * 3;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), row);
    return bytes;
}

QImage PpmPixels(const uchar* data, qsizetype size) {
    if (size < 2 || data[0] != 'P' || data[1] != '6')
        return {};
    qsizetype at = 2;
    const int width = HeaderNumber(data, size, at);
    const int height = HeaderNumber(data, size, at);
    const int maxValue = HeaderNumber(data, size, at);
    // One blank ends the header; the pixels follow, row by row, without padding.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || maxValue != 255 ||
        at >= size || !std::isspace(data[at]))
        return {};
    ++at;
    const qsizetype row = qsizetype{width} * 3;
    if (size - at < row * height)
        return {};
    return QImage(data + at, width, height, row, QImage::Format_RGB888);
}

} // namespace rollopack::ui
