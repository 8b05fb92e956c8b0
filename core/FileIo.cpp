#include "core/FileIo.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemText(int error) {
    return std::strerror(error);
}

// The texts the game's error box has always shown for these failures.
FileError ReadError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return FileError("File not found");
    if (error == EACCES || error == EPERM || error == EISDIR)
        return FileError("File access denied");
    return FileError(SystemText(error));
}

FileError WriteError(int error) {
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return FileError("Invalid filename");
    if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR)
        return FileError("File access denied");
    if (error == ENOSPC || error == EDQUOT)
        return FileError("Disk full");
    return FileError(SystemText(error));
}

int Retrying(int (*call)(int), int fd) {
    int result = 0;
    do
        result = call(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

// A descriptor that closes itself unless it was closed and checked.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // 0, or the errno of a failed close (a late write error shows there).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 or errno. A short write goes on with the rest; an interrupted one is retried.
int WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0) // no progress and no reason: the device takes nothing more
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A new file of our own beside path, never an existing file or a link's target.
int CreateTemporary(const std::string& path, std::string& name) {
    std::random_device entropy;
    std::mt19937 draw(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(draw()));
        name = path + ".tmp" + suffix;
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Where the new file would go, there must be nothing or a file we may replace.
void CheckReplaceable(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return;
        throw WriteError(errno);
    }
    if (S_ISDIR(st.st_mode))
        throw WriteError(EISDIR);
    // A link or anything else that is no plain file is not ours to replace.
    if (!S_ISREG(st.st_mode))
        throw WriteError(EACCES);
    // Renaming would replace a write-protected file: it stays protected.
    if (::access(path.c_str(), W_OK) != 0)
        throw WriteError(errno);
}

// After the rename the folder holds the new name; it must reach the disk too.
int FlushFolder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return errno;
    // Some file systems cannot flush a folder; there is nothing more to do there.
    if (Retrying(::fsync, dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return errno;
    return dir.Close();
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
    CheckReplaceable(path);
    std::string temp;
    Descriptor file(CreateTemporary(path, temp));
    if (file.Get() < 0)
        throw WriteError(errno);
    int error = WriteAll(file.Get(), bytes);
    if (error == 0 && Retrying(::fsync, file.Get()) != 0)
        error = errno;
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        throw WriteError(error);
    }
    if (const int flushError = FlushFolder(path))
        throw WriteError(flushError);
}

} // namespace rollopack
