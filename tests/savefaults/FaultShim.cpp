// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/savefaults/FaultShim.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::faults {

namespace {

// What the test arms and what the replaced calls record, shared by both sides. The two maps are
// filled on open and consulted by write and fsync, which are given a descriptor and no path.
struct Shim {
    Fault fault = Fault::None;
    int error = 0;
    std::string folder;
    std::string only;            // empty: every file under folder
    bool onlyReached = false;    // a file holding `only` was created
    std::map<int, bool> tracked; // descriptor -> is the folder itself
    std::map<int, bool> chosen;  // descriptor -> its calls may fail
    std::vector<std::string> calls;
    int writes = 0;
    bool flushInterrupted = false;
};

// Built on first use, so a replaced call made while other globals are still being constructed
// finds it ready.
Shim& State() {
    static Shim shim;
    return shim;
}

bool Under(const char* path) {
    const Shim& s = State();
    // An empty folder is the disarmed state: nothing counts as under it.
    if (s.folder.empty() || !path)
        return false;
    const std::string p = path;
    // The added slash keeps siblings out: for /tmp/save, /tmp/save/rlp.sav matches but
    // /tmp/saves/a does not. The text is compared as given, so a relative spelling of the same
    // folder does not match.
    return p == s.folder || p.rfind(s.folder + "/", 0) == 0;
}

// Whether the fault applies to this path.
bool Chosen(const char* path) {
    const Shim& s = State();
    return s.only.empty() || (path && std::string(path).find(s.only) != std::string::npos);
}

bool ChosenFd(int fd) {
    const auto it = State().chosen.find(fd);
    return it != State().chosen.end() && it->second;
}

// RTLD_NEXT looks past this program's own definition to the next one in search order; calling the
// function by its plain name would come straight back here.
template <typename F> F Real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int Fail(int error) {
    errno = error;
    return -1;
}

int OpenCommon(const char* path, int flags, mode_t mode, int (*real)(const char*, int, ...)) {
    Shim& s = State();
    const bool under = Under(path);
    const bool folder = (flags & O_DIRECTORY) != 0;
    // A folder's path need not hold `only`, so its flush is chosen by what came before. With
    // ".his", a folder opened after rlp.sav alone is spared, one opened after the .his file was
    // created is not.
    const bool chosen = folder ? s.only.empty() || s.onlyReached : Chosen(path);
    if (under && (flags & O_CREAT)) {
        s.calls.push_back("create");
        // Set ahead of the faults below, so a creation that is made to fail counts too.
        if (chosen && !s.only.empty())
            s.onlyReached = true;
        if (chosen && s.fault == Fault::Create)
            return Fail(s.error);
        if (chosen && s.fault == Fault::ReadOnly)
            return Fail(EROFS);
    }
    const int fd = real(path, flags, mode);
    if (under && fd >= 0) {
        // Opens without O_CREAT are tracked as well, though not logged. Assigning replaces
        // whatever an earlier use of the same number left.
        s.tracked[fd] = folder;
        s.chosen[fd] = chosen;
    }
    return fd;
}

} // namespace

void Arm(Fault fault, int error, const std::string& folder) {
    ArmFor(fault, error, folder, "");
}

// Starts from a clean slate: descriptors opened before arming are not followed.
void ArmFor(Fault fault, int error, const std::string& folder, const std::string& only) {
    Shim& s = State();
    s.fault = fault;
    s.error = error;
    s.folder = folder;
    s.only = only;
    s.onlyReached = false;
    s.tracked.clear();
    s.chosen.clear();
    s.calls.clear();
    s.writes = 0;
    s.flushInterrupted = false;
}

void Disarm() {
    Shim& s = State();
    s.fault = Fault::None;
    s.folder.clear();
    s.only.clear();
    // Without these entries, write and fsync on files still open go straight through, unlogged.
    s.tracked.clear();
    s.chosen.clear();
}

std::vector<std::string> Calls() {
    return State().calls;
}

} // namespace rollopack::faults

using namespace rollopack::faults;

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    return OpenCommon(path, flags, mode, real);
}

// Code built with large file support may call this name instead of open, so both lead to
// OpenCommon.
int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    return OpenCommon(path, flags, mode, real);
}

ssize_t write(int fd, const void* buffer, size_t count) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    Shim& s = State();
    const auto it = s.tracked.find(fd);
    if (it == s.tracked.end() || it->second)
        return real(fd, buffer, count);
    s.calls.push_back("write");
    if (!ChosenFd(fd))
        return real(fd, buffer, count);
    // Counts chosen writes only, so files outside `only` do not use up the first one.
    const int n = ++s.writes;
    switch (s.fault) {
    case Fault::Write:
        return Fail(s.error);
    case Fault::ReadOnly:
        return Fail(EROFS);
    case Fault::Short:
    case Fault::ShortThenWrite:
        // Asked for 100 bytes, the first write stores 50 and returns 50; the caller has to send
        // the rest in a second call, where the two faults part.
        if (n == 1)
            return real(fd, buffer, count / 2);
        if (s.fault == Fault::ShortThenWrite)
            return Fail(s.error);
        break;
    case Fault::Interrupted:
        // The retry arrives as n == 2 and goes through.
        if (n == 1)
            return Fail(EINTR);
        break;
    default:
        break;
    }
    return real(fd, buffer, count);
}

int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    Shim& s = State();
    const auto it = s.tracked.find(fd);
    if (it == s.tracked.end())
        return real(fd);
    const bool folder = it->second;
    // Logged before any fault, so an interrupted flush and its retry appear as two entries.
    s.calls.push_back(folder ? "fsync folder" : "fsync file");
    if (!ChosenFd(fd))
        return real(fd);
    if (!folder && s.fault == Fault::FlushFile)
        return Fail(s.error);
    if (folder && s.fault == Fault::FlushFolder)
        return Fail(s.error);
    if (!folder && s.fault == Fault::Interrupted && !s.flushInterrupted) {
        s.flushInterrupted = true;
        return Fail(EINTR);
    }
    return real(fd);
}

int close(int fd) {
    static const auto real = Real<int (*)(int)>("close");
    // Forgotten before the real close, as the number may be handed out again the moment it is
    // free.
    State().tracked.erase(fd);
    State().chosen.erase(fd);
    return real(fd);
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    Shim& s = State();
    // The target alone decides, whatever the source is called. A failing rename never reaches the
    // real one, so both names stay as they were.
    if (Under(to)) {
        s.calls.push_back("rename");
        if (!Chosen(to))
            return real(from, to);
        if (s.fault == Fault::Rename)
            return Fail(s.error);
        if (s.fault == Fault::ReadOnly)
            return Fail(EROFS);
    }
    return real(from, to);
}

// Logged but not failed under any fault, so a temporary file can still be removed after a failed
// step.
int unlink(const char* path) {
    static const auto real = Real<int (*)(const char*)>("unlink");
    if (Under(path))
        State().calls.push_back("unlink");
    return real(path);
}

} // extern "C"
