// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/RecordingFiles.h"

#include "replay/GameRecorder.h"
#include "replay/ScriptLine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::replay {

namespace {

std::string Why(int error) {
    if (error == ELOOP)
        return "it is a link";
    if (error == ENXIO)
        return "it is no plain file";
    return std::strerror(error);
}

// Reads at most maxBytes of the plain file name inside folder fd: no link, no
// waiting on a FIFO or device. what names it in the refusal.
std::string ReadPlain(int folder, const std::string& name, std::size_t maxBytes,
                      const std::string& what) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Unreadable("cannot read " + what + ": " + Why(errno));
    struct stat st {};
    std::string bytes;
    std::string refusal;
    if (::fstat(fd, &st) != 0) {
        refusal = Why(errno);
    } else if (!S_ISREG(st.st_mode)) {
        refusal = S_ISDIR(st.st_mode) ? "it is a folder" : "it is no plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        refusal = "more than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The size can grow while it is read: never more than maxBytes + 1.
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t done = 0;
        while (true) {
            if (done == bytes.size()) {
                if (bytes.size() > maxBytes)
                    break;
                bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                refusal = Why(errno);
                break;
            }
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        if (refusal.empty() && done > maxBytes)
            refusal = "more than " + std::to_string(maxBytes) + " bytes";
    }
    ::close(fd);
    if (!refusal.empty())
        throw Unreadable("cannot read " + what + ": " + refusal);
    return bytes;
}

std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

Folder::Folder(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0)
        throw Unreadable("cannot open the folder " + path + ": " + Why(errno));
}

Folder::~Folder() {
    if (fd_ >= 0)
        ::close(fd_);
}

Folder::Folder(Folder&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RecordingReader::RecordingReader(const std::string& path) {
    struct stat st {};
    // A folder named by the user is a recording with its script inside.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        folder_ = Folder(path);
        script_ = ReadPlain(folder_.Descriptor(), RecordingScriptName, MaxScriptBytes,
                            "the script " + path + "/" + RecordingScriptName);
        return;
    }
    const auto [folder, name] = SplitPath(path);
    if (name.empty() || name == "." || name == "..")
        throw Unreadable("cannot read the script " + path + ": it is a folder");
    folder_ = Folder(folder);
    script_ = ReadPlain(folder_.Descriptor(), name, MaxScriptBytes, "the script " + path);
}

std::vector<uint8_t> RecordingReader::ReadCopy(const std::string& name,
                                               std::size_t maxBytes) const {
    return ReadCopyIn(folder_, name, maxBytes);
}

std::vector<uint8_t> ReadCopyIn(const Folder& folder, const std::string& name,
                                std::size_t maxBytes) {
    if (!IsCopyName(name))
        throw Unreadable("a copy is named inside the recording's folder, not " + name);
    const std::string bytes = ReadPlain(folder.Descriptor(), name, maxBytes, "the copy " + name);
    return {bytes.begin(), bytes.end()};
}

bool IsShotName(const std::string& name) {
    static const std::string Png = ".png";
    return IsCopyName(name) && name.size() > Png.size() &&
           name.compare(name.size() - Png.size(), Png.size(), Png) == 0;
}

void WriteShot(const Folder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!IsShotName(name))
        throw Unreadable("a shot is a plain file name ending in .png in the game folder, not " +
                         name);
    std::random_device entropy;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = "." + name + ".tmp." + std::to_string(entropy());
        fd = ::openat(folder.Descriptor(), temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw Unreadable("cannot write " + name + ": " + Why(errno));
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 &&
        ::renameat(folder.Descriptor(), temporary.c_str(), folder.Descriptor(), name.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(folder.Descriptor(), temporary.c_str(), 0);
        throw Unreadable("cannot write " + name + ": " + Why(error));
    }
}

} // namespace rollopack::replay
