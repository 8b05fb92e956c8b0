// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/JpegLoader.h"

#include "core/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <turbojpeg.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::ui {

namespace {

// Far above any picture of the game, and low enough that a forged header cannot
// ask for gigabytes.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
constexpr int MaxSide = 8192;

struct TjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<void, TjCloser>;

bool NameStaysInside(const QString& relPath) {
    if (relPath.isEmpty() || relPath.contains(QLatin1Char('\\')) ||
        relPath.contains(QChar(u'\0')) || QDir::isAbsolutePath(relPath))
        return false;
    return !relPath.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The file's canonical path when it really lies under appDir, else "".
QString CanonicalInside(const QString& appDir, const QString& relPath) {
    const QString dir = QDir(appDir).canonicalPath();
    const QFileInfo file(appDir + QLatin1Char('/') + relPath);
    const QString path = file.canonicalFilePath();
    if (dir.isEmpty() || path.isEmpty() || !file.isFile())
        return {};
    const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    return path.startsWith(prefix) ? path : QString();
}

// QImage::Format_RGB32 is 0xffRRGGBB in native byte order.
constexpr int Rgb32Format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;

// Adobe's APP14 marker among the headers before the first scan. CMYK and YCCK
// files from Adobe's programs store their values inverted (255 is no ink).
bool HasAdobeMarker(const unsigned char* data, std::size_t size) {
    std::size_t at = 2; // after SOI
    while (at + 4 <= size && data[at] == 0xFF) {
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // the scan or the end
            return false;
        const std::size_t length = std::size_t{data[at + 2]} << 8 | data[at + 3];
        if (length < 2)
            return false;
        if (marker == 0xEE && length >= 7 && at + 9 <= size &&
            std::memcmp(data + at + 4, "Adobe", 5) == 0)
            return true;
        at += 2 + length;
    }
    return false;
}

// Turns C, M, Y, K bytes into 0xffRRGGBB, in place, without a colour profile.
void CmykToRgb(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(line);
        for (int x = 0; x < image.width(); ++x) {
            int v[4];
            for (int i = 0; i < 4; ++i)
                v[i] = inverted ? line[4 * x + i] : 255 - line[4 * x + i];
            // v is the light each ink lets through; black ink dims all three.
            out[x] = qRgb(v[0] * v[3] / 255, v[1] * v[3] / 255, v[2] * v[3] / 255);
        }
    }
}

} // namespace

std::optional<QImage> DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > MaxFileBytes)
        return std::nullopt;
    const TjHandle tj(tjInitDecompress());
    if (!tj)
        return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsamp, &colorspace) != 0)
        return std::nullopt;
    // Checked before the picture's memory is taken.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return std::nullopt;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    // Four bytes a pixel either way, so CMYK is turned into RGB in place.
    const int format = cmyk ? TJPF_CMYK : Rgb32Format;
    // A warning (a truncated file among them) also fails: half a picture is no picture.
    if (tjDecompress2(tj.get(), data, size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, format, 0) != 0)
        return std::nullopt;
    if (cmyk)
        CmykToRgb(image, HasAdobeMarker(data, bytes.size()));
    return image;
}

std::optional<JpegFile> FindJpegFile(const QString& appDir, const QString& relPath) {
    if (appDir.isEmpty() || !NameStaysInside(relPath))
        return std::nullopt;
    const QString path = CanonicalInside(appDir, relPath);
    if (path.isEmpty())
        return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return JpegFile{path, st.st_dev, st.st_ino};
}

std::optional<QByteArray> ReadFoundJpegFile(const JpegFile& file) {
    // The path holds no link: one put there since is not followed.
    const int fd = ::open(QFile::encodeName(file.path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == file.device &&
        st.st_ino == file.inode && st.st_size <= MaxFileBytes) {
        std::string read;
        constexpr auto Most = static_cast<std::size_t>(MaxFileBytes);
        if (ReadUpTo(fd, Most + 1, read) == 0 && read.size() <= Most)
            bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
    }
    ::close(fd);
    return bytes;
}

std::optional<QByteArray> ReadJpegFile(const QString& appDir, const QString& relPath) {
    const std::optional<JpegFile> file = FindJpegFile(appDir, relPath);
    if (!file)
        return std::nullopt;
    return ReadFoundJpegFile(*file);
}

std::optional<QImage> LoadJpegFile(const QString& appDir, const QString& relPath) {
    const std::optional<QByteArray> bytes = ReadJpegFile(appDir, relPath);
    if (!bytes)
        return std::nullopt;
    return DecodeJpeg(*bytes);
}

} // namespace rollopack::ui
