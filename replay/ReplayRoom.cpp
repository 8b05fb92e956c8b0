// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ReplayRoom.h"

#include "replay/ScriptLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::replay {

namespace {

namespace fs = std::filesystem;

const std::string RoomPrefix = "room-";
// A room being made: locked first, then renamed to its name, so that no
// replay ever sees a room without its lock.
const std::string MakingPrefix = "making-";
const char LockName[] = "lock";

Unreadable CannotMake(const std::string& path, int error) {
    return Unreadable("cannot make a folder to replay in: " + path + ": " + std::strerror(error));
}

// A room whose lock nobody holds belongs to a replay that has ended.
void RemoveEndedRooms(const std::string& replays) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(replays, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, RoomPrefix.size(), RoomPrefix) != 0 || !entry.is_directory(error) ||
            entry.is_symlink(error))
            continue;
        const std::string lock = (entry.path() / LockName).string();
        const int fd = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT)
            continue;
        const bool ended = fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (ended)
            fs::remove_all(entry.path(), error);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

ReplayRoom::ReplayRoom(const std::string& replays) {
    std::error_code error;
    fs::create_directories(replays, error);
    if (error)
        throw CannotMake(replays, error.value());
    RemoveEndedRooms(replays);
    std::string pattern = (fs::path(replays) / (MakingPrefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw CannotMake(replays, errno);
    const std::string making = name.data();
    const std::string lock = (fs::path(making) / LockName).string();
    lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        fs::remove_all(making, error);
        throw CannotMake(making, why);
    }
    const std::string suffix = making.substr(making.size() - 6);
    path_ = (fs::path(replays) / (RoomPrefix + suffix)).string();
    // Never onto another room: an ended one of the same name is left to be cleared.
    if (::renameat2(AT_FDCWD, making.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        const int why = errno;
        ::close(lock_);
        fs::remove_all(making, error);
        throw CannotMake(path_, why);
    }
}

// Left for a look at the replay's save, until the next replay clears it.
ReplayRoom::~ReplayRoom() {
    ::close(lock_);
}

} // namespace rollopack::replay
