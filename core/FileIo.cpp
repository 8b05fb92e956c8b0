#include "core/FileIo.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace rollopack {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The texts the game's error box has always shown for these failures.
FileError ReadError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return FileError("File not found");
    if (error == EACCES || error == EPERM || error == EISDIR)
        return FileError("File access denied");
    return FileError("I/O error " + std::to_string(error));
}

FileError WriteError(int error) {
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return FileError("Invalid filename");
    if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR)
        return FileError("File access denied");
    return FileError("I/O error " + std::to_string(error));
}

} // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    std::error_code ignored;
    // A folder opens on this platform but is no file to read.
    if (std::filesystem::is_directory(path, ignored))
        throw ReadError(EISDIR);
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw ReadError(errno);
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        const std::size_t got = std::fread(chunk, 1, want, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want)
            break;
    }
    if (std::ferror(file.get()))
        throw ReadError(errno);
    return bytes;
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Renaming would replace a write-protected file: it stays protected.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        throw WriteError(errno);
    const std::string temp = path + ".tmp";
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file)
        throw WriteError(errno);
    int error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0)
        error = errno;
    if (std::fclose(file.release()) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        throw WriteError(error);
    }
}

} // namespace rollopack
