// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/RecordingFolder.h"

#include "core/FileIo.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::replay {

namespace {

const std::string Extension = ".script";
// A recording being written whole before it takes its name: the dot keeps it
// out of every listing of recordings.
const std::string HiddenMark = ".unfinished-";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What lies at name in the folder, a link not followed: 0 when nothing does.
mode_t KindAt(int folder, const std::string& name) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}

struct Listed {
    RecordingName name;
    std::string entry;
    bool folder;
};

// The recordings in folder, oldest first: by start time, then by the number
// within one second. Links are no recordings.
std::vector<Listed> RecordingsIn(const std::string& folder) {
    std::vector<Listed> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        RecordingName parsed;
        if (!ParseRecordingName(name, parsed))
            continue;
        const mode_t kind = KindAt(::dirfd(dir), name);
        if (kind != S_IFDIR && kind != S_IFREG)
            continue;
        // A folder is a recording only without an extension, a file only with one.
        if ((kind == S_IFDIR) == EndsWith(name, Extension))
            continue;
        found.push_back({std::move(parsed), name, kind == S_IFDIR});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) {
        return std::tie(a.name.stamp, a.name.number) < std::tie(b.name.stamp, b.name.number);
    });
    return found;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A name for the number within one second: the stamp alone for the first.
std::string Numbered(const std::string& stamp, int n) {
    return n == 1 ? stamp : stamp + "-" + std::to_string(n);
}

// A take-over writes its recording in seconds: an unfinished one older than
// this was left by a kill, while a younger one may be another game's at work.
constexpr std::time_t StaleUnfinishedSeconds = 60 * 60;

// Removes what killed take-overs left in folder long ago: our hidden names
// only, plain files and folders (a link there is not ours).
void RemoveStaleUnfinished(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    std::vector<std::pair<std::string, bool>> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        if (name.rfind(HiddenMark, 0) != 0 ||
            ::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) ||
            st.st_mtime > now - StaleUnfinishedSeconds)
            continue;
        stale.emplace_back(name, S_ISDIR(st.st_mode));
    }
    ::closedir(dir);
    for (const auto& [name, isFolder] : stale) {
        std::error_code error;
        if (isFolder)
            std::filesystem::remove_all(Joined(folder, name), error);
        else
            std::filesystem::remove(Joined(folder, name), error);
    }
}

int OpenNew(int folder, const std::string& name) {
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0600);
}

} // namespace

bool ParseRecordingName(const std::string& name, RecordingName& parsed) {
    static constexpr char StampShape[] = "0000-00-00_00-00-00"; // 0: a digit
    constexpr std::size_t StampLength = sizeof(StampShape) - 1;
    if (name.size() < StampLength)
        return false;
    for (std::size_t i = 0; i < StampLength; ++i) {
        const bool digit = StampShape[i] == '0';
        if (digit ? !IsDigit(name[i]) : name[i] != StampShape[i])
            return false;
    }
    std::string rest = name.substr(StampLength);
    if (EndsWith(rest, Extension))
        rest.resize(rest.size() - Extension.size());
    int number = 1;
    if (!rest.empty()) {
        const std::string digits = rest.substr(1);
        if (rest[0] != '-' || digits.empty() || digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), IsDigit))
            return false;
        number = std::stoi(digits); // at most six digits: always fits
    }
    parsed = {name.substr(0, StampLength), number};
    return true;
}

std::string RecordingStamp(const std::tm& start) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d",
                  std::clamp(start.tm_year, -1900, 9999 - 1900) + 1900,
                  std::clamp(start.tm_mon, 0, 11) + 1, std::clamp(start.tm_mday, 1, 31),
                  std::clamp(start.tm_hour, 0, 23), std::clamp(start.tm_min, 0, 59),
                  std::clamp(start.tm_sec, 0, 59));
    return text;
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

std::unique_ptr<RecordingFile> RecordingFile::Start(const std::string& folder, const std::tm& start,
                                                    int keep) {
    std::unique_ptr<RecordingFile> file = Create(folder, start, false);
    if (file)
        PruneRecordings(folder, keep);
    return file;
}

std::unique_ptr<RecordingFile> RecordingFile::StartHidden(const std::string& folder,
                                                          const std::tm& start) {
    return Create(folder, start, true);
}

std::unique_ptr<RecordingFile> RecordingFile::Create(const std::string& folder,
                                                     const std::tm& start, bool hidden) {
    if (folder.empty())
        return nullptr;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Folder open;
    try {
        open = Folder(folder);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (hidden)
        RemoveStaleUnfinished(folder);
    const std::string stamp = RecordingStamp(start);
    for (int n = 1; n < 100; ++n) {
        const std::string name = (hidden ? HiddenMark : "") + Numbered(stamp, n);
        if (KindAt(open.Descriptor(), name) != 0)
            continue;
        const int fd = OpenNew(open.Descriptor(), name + Extension);
        if (fd >= 0)
            return std::unique_ptr<RecordingFile>(
                new RecordingFile(folder, std::move(open), stamp, name, fd, hidden));
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

RecordingFile::RecordingFile(std::string path, Folder folder, std::string stamp, std::string name,
                             int fd, bool hidden)
    : path_(std::move(path)), folder_(std::move(folder)), stamp_(std::move(stamp)),
      name_(std::move(name)), fd_(fd), hidden_(hidden) {}

RecordingFile::~RecordingFile() {
    if (hidden_)
        Remove();
    if (fd_ >= 0)
        ::close(fd_);
    if (ownFolder_ >= 0)
        ::close(ownFolder_);
}

std::string RecordingFile::ScriptPath() const {
    return ownFolder_ >= 0 ? Joined(path_, name_ + "/" + RecordingScriptName)
                           : Joined(path_, name_ + Extension);
}

// Written where the pending tail began, over it; a tail longer than what
// replaces it is cut off.
bool RecordingFile::Append(const std::string& bytes) {
    if (broken_ || WriteFully(fd_, bytes.data(), bytes.size(), end_) != 0)
        return CutBack();
    end_ += static_cast<long long>(bytes.size());
    if (tailEnd_ > end_ && ::ftruncate(fd_, static_cast<off_t>(end_)) != 0)
        return CutBack();
    tailEnd_ = end_;
    return true;
}

bool RecordingFile::Pending(const std::string& tail) {
    if (broken_ || WriteFully(fd_, tail.data(), tail.size(), end_) != 0)
        return CutBack();
    const long long tailEnd = end_ + static_cast<long long>(tail.size());
    if (tailEnd < tailEnd_ && ::ftruncate(fd_, static_cast<off_t>(tailEnd)) != 0)
        return CutBack();
    tailEnd_ = tailEnd;
    return true;
}

// What failed may have left part of its bytes after the script's last whole
// write, over the tail: both go, and the recording ends there.
bool RecordingFile::CutBack() {
    if (!broken_ && fd_ >= 0 && ::ftruncate(fd_, static_cast<off_t>(end_)) == 0)
        tailEnd_ = end_;
    broken_ = true;
    return false;
}

bool RecordingFile::Keep(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (broken_ || !IsCopyName(name) || name == RecordingScriptName)
        return false;
    const int folder = folder_.Descriptor();
    if (ownFolder_ < 0) {
        // The open script moves into the folder and is written on where it is.
        if (::mkdirat(folder, name_.c_str(), 0700) != 0)
            return false;
        ownFolder_ =
            ::openat(folder, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (ownFolder_ < 0 ||
            ::renameat(folder, (name_ + Extension).c_str(), ownFolder_, RecordingScriptName) != 0) {
            if (ownFolder_ >= 0)
                ::close(ownFolder_);
            ownFolder_ = -1;
            ::unlinkat(folder, name_.c_str(), AT_REMOVEDIR);
            return false;
        }
    }
    const int fd = OpenNew(ownFolder_, name);
    if (fd < 0)
        return false;
    const int error = WriteFully(fd, bytes.data(), bytes.size());
    if (::close(fd) != 0 || error != 0) {
        ::unlinkat(ownFolder_, name.c_str(), 0);
        return false;
    }
    kept_.push_back(name);
    return true;
}

bool RecordingFile::Publish(int keep) {
    if (!hidden_)
        return !broken_;
    if (broken_)
        return false;
    const int folder = folder_.Descriptor();
    const std::string from = ownFolder_ >= 0 ? name_ : name_ + Extension;
    for (int n = 1; n < 100; ++n) {
        const std::string name = Numbered(stamp_, n);
        if (KindAt(folder, name) != 0 || KindAt(folder, name + Extension) != 0)
            continue;
        const std::string to = ownFolder_ >= 0 ? name : name + Extension;
        // Never over a recording that took the name meanwhile.
        if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) {
            name_ = name;
            hidden_ = false;
            PruneRecordings(path_, keep);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    Remove();
    broken_ = true;
    return false;
}

// Everything of the recording this object wrote, and nothing else.
void RecordingFile::Remove() {
    const int folder = folder_.Descriptor();
    if (ownFolder_ >= 0) {
        for (const std::string& copy : kept_)
            ::unlinkat(ownFolder_, copy.c_str(), 0);
        ::unlinkat(ownFolder_, RecordingScriptName, 0);
        ::unlinkat(folder, name_.c_str(), AT_REMOVEDIR);
    } else {
        ::unlinkat(folder, (name_ + Extension).c_str(), 0);
    }
}

std::string NewestRecording(const std::string& folder) {
    if (folder.empty())
        return {};
    const std::vector<Listed> found = RecordingsIn(folder);
    return found.empty() ? std::string() : Joined(folder, found.back().entry);
}

std::string NewestPlayableRecording(const std::string& folder) {
    if (folder.empty())
        return {};
    const std::vector<Listed> found = RecordingsIn(folder);
    for (auto listed = found.rbegin(); listed != found.rend(); ++listed) {
        const std::string path = Joined(folder, listed->entry);
        try {
            const RecordingReader recording(path);
            ScriptText(recording.Script()).Check();
            return path;
        } catch (const std::exception&) {
            // a line the game cannot read, or no recording of ours: the one
            // before it may play
        }
    }
    return {};
}

void PruneRecordings(const std::string& folder, int keep) {
    const std::vector<Listed> found = RecordingsIn(folder);
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 0));
    const std::size_t excess = found.size() > kept ? found.size() - kept : 0;
    for (std::size_t i = 0; i < excess; ++i) {
        const std::string path = Joined(folder, found[i].entry);
        std::error_code error;
        // remove_all removes links inside, never what they point to.
        if (found[i].folder)
            std::filesystem::remove_all(path, error);
        else
            std::filesystem::remove(path, error);
    }
}

bool WriteTakenOver(HeldRecording& held, const std::string& folder, const std::tm& start) {
    std::shared_ptr<RecordingFile> file = RecordingFile::StartHidden(folder, start);
    // Without a file the held recording ends; on failure it lets the file go,
    // which removes what was written.
    if (!held.Release(file))
        return false;
    return file->Publish();
}

} // namespace rollopack::replay
