// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/JpegFixtures.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace rollopack::ui::test {

namespace {

// Encodes a QImage as JPEG bytes in memory with libjpeg, in one of several kinds. MakeJpeg sets up
// the compressor, has SetLayout describe the input and the stored colour space, and then feeds it
// one line at a time from Row. Row and SetLayout must agree on the samples per pixel, one for
// grey, four for the two Adobe kinds and three otherwise, or libjpeg would misread the line or run
// past its end.
bool IsCmyk(JpegKind kind) {
    return kind == JpegKind::AdobeCmyk || kind == JpegKind::AdobeYcck;
}

// One scan line in the writer's input layout. CMYK is stored inverted (255 is no
// ink), the way Adobe's programs write it; the black ink carries the grey.
std::vector<JSAMPLE> Row(const QImage& rgb, int y, JpegKind kind) {
    std::vector<JSAMPLE> row;
    for (int x = 0; x < rgb.width(); ++x) {
        const QColor c = rgb.pixelColor(x, y);
        if (kind == JpegKind::Grayscale) {
            row.push_back(static_cast<JSAMPLE>(qGray(c.rgb())));
        } else if (IsCmyk(kind)) {
            // The brightest channel sets the black ink, and the colours are scaled up to make good
            // for it. Grey 128 gives 255, 255, 255 for the colours, no ink, and 128 for black.
            const int top = std::max({c.red(), c.green(), c.blue()});
            const int ink = 255 - top;
            // Pure black has top 0, which would divide by zero; it gets 0 throughout, full ink.
            auto scaled = [top](int v) { return top == 0 ? 0 : v * 255 / top; };
            row.insert(row.end(),
                       {static_cast<JSAMPLE>(scaled(c.red())),
                        static_cast<JSAMPLE>(scaled(c.green())),
                        static_cast<JSAMPLE>(scaled(c.blue())), static_cast<JSAMPLE>(255 - ink)});
        } else {
            row.insert(row.end(), {static_cast<JSAMPLE>(c.red()), static_cast<JSAMPLE>(c.green()),
                                   static_cast<JSAMPLE>(c.blue())});
        }
    }
    return row;
}

void SetLayout(jpeg_compress_struct& cinfo, JpegKind kind) {
    switch (kind) {
    case JpegKind::Grayscale:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegKind::AdobeCmyk:
    case JpegKind::AdobeYcck:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    default:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        break;
    }
    // Takes its defaults from in_color_space, so that must be set before. It also resets quality,
    // colour space and scan order, so the calls that change those come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // Either colour space writes the Adobe marker.
    if (kind == JpegKind::AdobeCmyk)
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
    else if (kind == JpegKind::AdobeYcck)
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    else if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&cinfo);
}

} // namespace

// libjpeg's standard error handler ends the process on a fatal error, so there is no failure to
// return. The picture must not be empty, as libjpeg treats a zero width or height as such an
// error.
QByteArray MakeJpeg(const QImage& picture, JpegKind kind) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and enlarges it as needed.
    // The final address and size are valid only after jpeg_finish_compress().
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    SetLayout(cinfo, kind);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        std::vector<JSAMPLE> row = Row(picture, y, kind);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    // The buffer came from malloc and belongs to the caller, and QByteArray has made its own copy
    // by now.
    std::free(out);
    return bytes;
}

} // namespace rollopack::ui::test
