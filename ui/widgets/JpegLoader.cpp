/*
 * Decodes JPEG bytes into a QImage with TurboJPEG, either straight from memory or from a file
 * under a given folder. LoadJpegFile checks the relative name as text, then the resolved path on
 * disk, and then reads the file and hands its bytes to DecodeJpeg. A refusal at any step gives
 * nullopt, so callers get a whole picture or none.
 */
#include "ui/widgets/JpegLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <turbojpeg.h>

#include <memory>

namespace rollopack::ui {

namespace {

// Far above any picture of the game, and low enough that a forged header cannot
// ask for gigabytes.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
// The limit itself passes: 8192 x 4096 is exactly this many pixels.
constexpr qint64 MaxPixels = 32 * 1024 * 1024;

struct TjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<void, TjCloser>;

bool NameStaysInside(const QString& relPath) {
    if (relPath.isEmpty() || relPath.contains(QLatin1Char('\\')) ||
        relPath.contains(QChar(u'\0')) || QDir::isAbsolutePath(relPath))
        return false;
    // Whole segments are compared, so "a..b.jpg" passes while "x/../y.jpg" does not.
    return !relPath.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The file's canonical path when it really lies under appDir, else "".
QString CanonicalInside(const QString& appDir, const QString& relPath) {
    // Canonical paths have their links resolved, so a link under appDir that leads elsewhere fails
    // the prefix test below.
    const QString dir = QDir(appDir).canonicalPath();
    const QFileInfo file(appDir + QLatin1Char('/') + relPath);
    const QString path = file.canonicalFilePath();
    if (dir.isEmpty() || path.isEmpty() || !file.isFile())
        return {};
    // Without the closing slash, "/app" would also match "/apple/x.jpg".
    const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    return path.startsWith(prefix) ? path : QString();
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
    // Widened before multiplying, since 65535 x 65535 overflows an int.
    if (width <= 0 || height <= 0 || qint64{width} * height > MaxPixels)
        return std::nullopt;
    // RGB888 has the byte order of TJPF_RGB. Rows are padded to four bytes, so 5 pixels take 16
    // bytes, not 15, and the decoder needs bytesPerLine.
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return std::nullopt;
    // A warning (a truncated file among them) also fails: half a picture is no picture.
    if (tjDecompress2(tj.get(), data, size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, TJPF_RGB, 0) != 0)
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> LoadJpegFile(const QString& appDir, const QString& relPath) {
    if (appDir.isEmpty() || !NameStaysInside(relPath))
        return std::nullopt;
    const QString path = CanonicalInside(appDir, relPath);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    return DecodeJpeg(file.readAll());
}

} // namespace rollopack::ui
