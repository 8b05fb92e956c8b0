// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ReplaySource.h"

#include "replay/GameRecorder.h"
#include "replay/ScriptLine.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::replay {

namespace {

// Opens a recording given as a folder or as a script file, reads its script at once and holds the
// folder's descriptor, so copies asked for later are opened relative to that same folder even if
// its path has changed since. Reads go through one helper, which opens a file, checks type and
// size on the open descriptor, then reads under a bound. Failures end as Unreadable with the
// system's reason; ELOOP, which O_NOFOLLOW gives for a link, is worded here.
std::string Why(int error) {
    if (error == ELOOP)
        return "it is a link";
    return std::strerror(error);
}

// At most maxBytes of the plain file name inside folder: no link followed, no
// wait on a FIFO or a device.
std::string ReadPlain(int folder, const std::string& name, std::size_t maxBytes,
                      const std::string& what) {
    // The name should hold no slash: O_NOFOLLOW looks only at the last part of a path.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Unreadable("cannot read " + what + ": " + Why(errno));
    struct stat st {};
    std::string bytes;
    std::string refusal;
    // Asked of the open descriptor, not of the name, so the file checked is the very file read.
    // Refusals are collected in a string so that one close serves them all before the throw.
    if (::fstat(fd, &st) != 0) {
        refusal = Why(errno);
    } else if (!S_ISREG(st.st_mode)) {
        refusal = S_ISDIR(st.st_mode) ? "it is a folder" : "it is no plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        refusal = "more than " + std::to_string(maxBytes) + " bytes";
    } else {
        // One byte of room beyond the bound shows a file that grew after fstat: with maxBytes 10,
        // a file now 15 bytes long fills 11 and is refused below.
        bytes.resize(maxBytes + 1);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0)
                    refusal = Why(errno);
                break;
            }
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

int OpenFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw Unreadable("cannot open the folder " + path + ": " + Why(errno));
    return fd;
}

} // namespace

ReplaySource::ReplaySource(const std::string& path) {
    struct stat st {};
    // A folder the viewer names is a recording with its script inside.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        folder_ = OpenFolder(path);
        // A constructor that throws gets no destructor call, so the folder has to be closed here.
        try {
            script_ = ReadPlain(folder_, RecordingScriptName, MaxScriptBytes,
                                path + "/" + RecordingScriptName);
        } catch (...) {
            ::close(folder_);
            throw;
        }
        return;
    }
    const std::size_t slash = path.find_last_of('/');
    // "game.script" gives the folder ".", "/game.script" gives "/", and "a/b/game.script" gives
    // "a/b".
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a slash leaves an empty name here, since the split is at the last slash.
    if (name.empty() || name == "." || name == "..")
        throw Unreadable("cannot read " + path + ": it is a folder");
    folder_ = OpenFolder(folder);
    try {
        script_ = ReadPlain(folder_, name, MaxScriptBytes, path);
    } catch (...) {
        ::close(folder_);
        throw;
    }
}

ReplaySource::~ReplaySource() {
    if (folder_ >= 0)
        ::close(folder_);
}

std::vector<uint8_t> ReplaySource::ReadCopy(const std::string& name, std::size_t maxBytes) const {
    if (!IsCopyName(name))
        throw Unreadable("a copy is named inside the recording's folder, not " + name);
    const std::string bytes = ReadPlain(folder_, name, maxBytes, "the copy " + name);
    return {bytes.begin(), bytes.end()};
}

} // namespace rollopack::replay
