// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rollopack::replay {

// A recording is a stranger's file: it is read only from its own folder, never
// through a link, never beyond what the game itself could have written, and
// anything but a plain file (a folder, a FIFO, a device) is refused at once.
// Every refusal throws Unreadable with one line of why.

// The most a script may hold: years of play, far below what memory bears.
inline constexpr std::size_t MaxScriptBytes = 16u << 20;

// An open folder, closed with the object.
class Folder {
public:
    Folder() = default;
    // Opens a folder the user named (links followed: the user chose the path).
    explicit Folder(const std::string& path);
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

// A recording opened for replay: its script and the folder its copies come from.
class RecordingReader {
public:
    // path: a recording's folder (with its recording.script) or a script file.
    explicit RecordingReader(const std::string& path);

    const std::string& Script() const { return script_; }
    // The script, moved out for its player: a long one is held once.
    std::string TakeScript() { return std::move(script_); }
    // A copy the script names: a plain file directly inside the recording's
    // folder, at most maxBytes (the game's own file's size).
    std::vector<uint8_t> ReadCopy(const std::string& name, std::size_t maxBytes) const;

private:
    Folder folder_;
    std::string script_;
};

// The copies of a script read from standard input: the current folder's.
std::vector<uint8_t> ReadCopyIn(const Folder& folder, const std::string& name,
                                std::size_t maxBytes);

// Whether name is what a shot may be called: a plain file name ending in ".png".
bool IsShotName(const std::string& name);

// Writes a shot's bytes as name inside folder: a new file renamed into place,
// so that whatever lies there (a link too) is replaced, never written through.
void WriteShot(const Folder& folder, const std::string& name, const std::vector<uint8_t>& bytes);

} // namespace rollopack::replay
