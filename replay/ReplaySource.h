// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rollopack::replay {

// A recording to watch, a stranger's file: read only from its own folder,
// never through a link, never beyond a bound, and anything but a plain file
// (a folder, a FIFO, a device) refused at once. Each refusal throws Unreadable
// with one line of why.
class ReplaySource {
public:
    // The most a script may hold: years of play.
    static constexpr std::size_t MaxScriptBytes = 16u << 20;

    // path: a recording's folder (with its recording.script) or a script file.
    explicit ReplaySource(const std::string& path);
    ~ReplaySource();
    ReplaySource(const ReplaySource&) = delete;
    ReplaySource& operator=(const ReplaySource&) = delete;

    const std::string& Script() const { return script_; }
    // A copy the script names: a plain file directly inside the recording's
    // folder, at most maxBytes.
    std::vector<uint8_t> ReadCopy(const std::string& name, std::size_t maxBytes) const;

private:
    int folder_ = -1;
    std::string script_;
};

} // namespace rollopack::replay
