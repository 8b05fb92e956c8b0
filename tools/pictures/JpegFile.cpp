// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegFile.h"

#include <turbojpeg.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace pictures {

namespace {

// Compresses a QImage to JPEG bytes in memory with TurboJPEG, writes them to disk and hands the
// same bytes back. The two deleters let unique_ptr release the encoder and the library's output
// buffer, also when an exception is thrown.
struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct BufferFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

} // namespace

void WriteFile(const std::string& bytes, const std::string& path) {
    const std::filesystem::path file(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string WriteJpeg(const QImage& image, const std::string& path, int quality) {
    // Three bytes a pixel in red, green, blue order, as TJPF_RGB expects. Qt pads rows to four
    // bytes, so a 150 pixel row takes 452 bytes, not 450, and the encoder needs the real row
    // length.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<void, HandleCloser> handle(tjInitCompress());
    if (!handle)
        throw std::runtime_error("cannot start the JPEG encoder");

    unsigned char* raw = nullptr;
    unsigned long size = 0;
    // 4:4:4 keeps the small red and yellow lettering crisp.
    const int rc = tjCompress2(handle.get(), rgb.constBits(), rgb.width(),
                               static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB, &raw,
                               &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    // Owned before the result is checked, so a buffer left by a failed call is freed too.
    std::unique_ptr<unsigned char, BufferFree> buffer(raw);
    if (rc != 0)
        throw std::runtime_error("cannot encode " + path + ": " + tjGetErrorStr2(handle.get()));

    std::string bytes(reinterpret_cast<const char*>(buffer.get()), size);
    WriteFile(bytes, path);
    return bytes;
}

} // namespace pictures
