// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace rollopack::replay {

// A folder of one replay's own for its save file and history, inside the
// replays' folder: two replays at once never share a save, and none finds
// what another left. It is locked while the replay runs; the next replay
// removes the folders of replays that have ended.
class ReplayRoom {
public:
    // Throws Unreadable ("cannot make a folder to replay in: PATH: why").
    explicit ReplayRoom(const std::string& replays);
    ~ReplayRoom();
    ReplayRoom(const ReplayRoom&) = delete;
    ReplayRoom& operator=(const ReplayRoom&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
};

} // namespace rollopack::replay
