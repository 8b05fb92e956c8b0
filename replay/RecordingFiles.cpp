// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/RecordingFiles.h"

#include "core/FileIo.h"
#include "replay/GameRecorder.h"
#include "replay/ScriptLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::replay {

namespace {

// Gives the reason half of a refusal. ELOOP is what an O_NOFOLLOW open reports for a link, and
// ENXIO what opening a socket reports, so both get plainer words than strerror has.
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
    // O_NOFOLLOW makes a link at name fail here, and O_NONBLOCK lets a FIFO without a writer open
    // at once, so that the type check below can refuse it.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Unreadable("cannot read " + what + ": " + Why(errno));
    struct stat st {};
    std::string bytes;
    std::string refusal;
    // The checks ask the open descriptor, not the name, so a file swapped in under that name
    // meanwhile changes nothing. Refusals are gathered in a string so that the descriptor is
    // closed before the throw.
    if (::fstat(fd, &st) != 0) {
        refusal = Why(errno);
    } else if (!S_ISREG(st.st_mode)) {
        refusal = S_ISDIR(st.st_mode) ? "it is a folder" : "it is no plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        refusal = "more than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The size can grow while it is read: never more than maxBytes + 1.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        // The extra byte tells a full file from one that grew: with maxBytes 100, reading 101
        // bytes means refusal. At SIZE_MAX the addition would wrap to 0.
        const std::size_t most = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
        if (const int error = ReadUpTo(fd, most, bytes))
            refusal = Why(error);
        else if (bytes.size() > maxBytes)
            refusal = "more than " + std::to_string(maxBytes) + " bytes";
    }
    ::close(fd);
    if (!refusal.empty())
        throw Unreadable("cannot read " + what + ": " + refusal);
    return bytes;
}

// Splits at the last slash: "a/b" gives "a" and "b", "b" gives "." and "b", "/b" gives "/" and
// "b". "a/" leaves an empty name, which the caller must refuse.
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

// The source is left at -1, so that its destructor does not close the descriptor now owned here.
Folder::Folder(Folder&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept {
    // Without this test a self-move would close the descriptor and then lose it.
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
    // The folder stays open beside the script, so ReadCopy finds the copies there even if the path
    // is renamed later.
    folder_ = Folder(folder);
    script_ = ReadPlain(folder_.Descriptor(), name, MaxScriptBytes, "the script " + path);
}

std::vector<uint8_t> RecordingReader::ReadCopy(const std::string& name,
                                               std::size_t maxBytes) const {
    return ReadCopyIn(folder_, name, maxBytes);
}

std::vector<uint8_t> ReadCopyIn(const Folder& folder, const std::string& name,
                                std::size_t maxBytes) {
    // Must come before the open: O_NOFOLLOW covers only the last part of a name, and openat
    // ignores the folder for an absolute path.
    if (!IsCopyName(name))
        throw Unreadable("a copy is named inside the recording's folder, not " + name);
    const std::string bytes = ReadPlain(folder.Descriptor(), name, maxBytes, "the copy " + name);
    return {bytes.begin(), bytes.end()};
}

bool IsShotName(const std::string& name) {
    static const std::string Png = ".png";
    // The size test refuses a bare ".png" and keeps the subtraction after it from wrapping.
    return IsCopyName(name) && name.size() > Png.size() &&
           name.compare(name.size() - Png.size(), Png.size(), Png) == 0;
}

void WriteShot(const Folder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!IsShotName(name))
        throw Unreadable("a shot is a plain file name ending in .png in the game folder, not " +
                         name);
    if (const int error = WriteFileAtomicallyAt(folder.Descriptor(), name, bytes))
        throw Unreadable("cannot write " + name + ": " + Why(error));
}

} // namespace rollopack::replay
