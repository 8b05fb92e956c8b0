// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileIo.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack {

namespace {

std::string SystemText(int error) {
    return std::strerror(error);
}

// The texts the game's error box has always shown for these failures.
FileError ReadError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return FileError("File not found");
    // ENXIO: a socket, which cannot be opened; refused as any other non-file.
    if (error == EACCES || error == EPERM || error == EISDIR || error == ENXIO)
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

// A temporary file's name: path, the mark and eight hex digits.
const char TemporaryMark[] = ".tmp.";
constexpr std::size_t TemporaryDigits = 8;

// A fresh file of our own, never an existing file or a link's target.
constexpr int NewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// A new file named base, the mark and eight hex digits, made by create (a
// path's open, or an open folder's openat).
template <typename Create>
int CreateTemporary(const std::string& base, std::string& name, Create create) {
    std::random_device entropy;
    std::mt19937 draw(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(draw()));
        name = base + TemporaryMark + suffix;
        const int fd = create(name.c_str());
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// What a crash between creating and renaming left: our own temporary names
// beside path, removed when they are plain files (a link or a folder there is
// not ours). Another game saving the same file at this very moment would lose
// its temporary file and report the failed rename; nothing else is touched.
void RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string folder = target.parent_path().string();
    const std::string prefix = target.filename().string() + TemporaryMark;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return; // the write that follows reports what is wrong with the folder
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TemporaryDigits || name.rfind(prefix, 0) != 0 ||
            name.find_first_not_of("0123456789abcdef", prefix.size()) != std::string::npos)
            continue;
        const std::string stale = (target.parent_path() / name).string();
        struct stat st {};
        if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(stale.c_str());
    }
    ::closedir(dir);
}

// The write permission the file's mode gives the running user. The system
// lets root write anything; root too keeps a file whose mode protects it.
bool ModeAllowsWriting(const struct stat& st) {
    const uid_t user = ::geteuid();
    if (user != 0)
        return true; // access() below decides, as the system does
    if (st.st_uid == user)
        return (st.st_mode & S_IWUSR) != 0;
    if (st.st_gid == ::getegid())
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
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
    if (!ModeAllowsWriting(st))
        throw WriteError(EACCES);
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

int WriteFully(int fd, const void* data, std::size_t size, long long offset) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = offset < 0
                              ? ::write(fd, bytes + done, size - done)
                              : ::pwrite(fd, bytes + done, size - done,
                                         static_cast<off_t>(offset) + static_cast<off_t>(done));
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

int ReadUpTo(int fd, std::size_t maxBytes, std::string& bytes) {
    char chunk[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return 0;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO in the file's place cannot wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw ReadError(errno);
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0)
        throw ReadError(errno);
    // A folder, a FIFO or a device opens, but is no file to read.
    if (!S_ISREG(st.st_mode))
        throw ReadError(EISDIR);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw ReadError(errno);
    std::string bytes;
    if (const int error = ReadUpTo(file.Get(), maxBytes, bytes))
        throw ReadError(error);
    return {bytes.begin(), bytes.end()};
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    CheckReplaceable(path);
    RemoveStaleTemporaries(path);
    std::string temp;
    Descriptor file(CreateTemporary(
        path, temp, [](const char* name) { return ::open(name, NewFileFlags, 0666); }));
    if (file.Get() < 0)
        throw WriteError(errno);
    int error = WriteFully(file.Get(), bytes.data(), bytes.size());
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

int WriteFileAtomicallyAt(int folderFd, const std::string& name, const std::vector<uint8_t>& bytes,
                          unsigned mode) {
    std::string temp;
    // Hidden while it is written: "." before the name.
    Descriptor file(CreateTemporary("." + name, temp, [folderFd, mode](const char* temporary) {
        return ::openat(folderFd, temporary, NewFileFlags, mode);
    }));
    if (file.Get() < 0)
        return errno;
    int error = WriteFully(file.Get(), bytes.data(), bytes.size());
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::renameat(folderFd, temp.c_str(), folderFd, name.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folderFd, temp.c_str(), 0);
    return error;
}

} // namespace rollopack
