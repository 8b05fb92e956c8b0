// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/GameRecorder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rollopack::replay {

// A recording as a whole at one moment: the script with the ticks since the
// last action, and the copies of the files the game read.
struct RecordingCopy {
    std::string script;
    std::map<std::string, std::vector<uint8_t>> copies;
};

// The store the game records to, with the recording so far kept in memory
// too, so that a record can keep the game that set it. What the store behind
// it refuses ends the recording as before; the copy is then no longer whole.
class MirroredRecording : public RecordingStore {
public:
    // behind: nullptr keeps the recording in memory alone.
    explicit MirroredRecording(std::shared_ptr<RecordingStore> behind);

    bool Append(const std::string& bytes) override;
    bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) override;
    bool Pending(const std::string& tail) override;

    // The recording up to now; nothing once it is no longer whole (a store
    // that failed, a script longer than a replay reads).
    std::optional<RecordingCopy> Now() const;

private:
    bool Broken(bool ok);

    std::shared_ptr<RecordingStore> behind_;
    std::string script_;
    std::string tail_;
    std::map<std::string, std::vector<uint8_t>> copies_;
    bool whole_ = true;
};

} // namespace rollopack::replay
