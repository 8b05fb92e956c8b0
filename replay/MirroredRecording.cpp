// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/MirroredRecording.h"

#include "replay/RecordingFiles.h"

#include <utility>

namespace rollopack::replay {

// Passes each write to the store behind it and, once that succeeds, repeats it in memory: script_
// grows by appended lines, while tail_ holds just the latest pending ones. Once whole_ turns false
// it stays so, and later writes are no longer held.
MirroredRecording::MirroredRecording(std::shared_ptr<RecordingStore> behind)
    : behind_(std::move(behind)) {}

// A failure ends the recording for the recorder and the copy alike.
bool MirroredRecording::Broken(bool ok) {
    if (!ok) {
        whole_ = false;
        script_.clear();
        script_.shrink_to_fit();
        tail_.clear();
        copies_.clear();
    }
    return ok;
}

bool MirroredRecording::Append(const std::string& bytes) {
    if (!Broken(!behind_ || behind_->Append(bytes)))
        return false;
    if (whole_) {
        // The appended lines replace the tail; keeping it would put its ticks into Now twice.
        tail_.clear();
        // Beyond what a replay reads, the copy could not be watched: held no more.
        if (script_.size() + bytes.size() > MaxScriptBytes) {
            whole_ = false;
            std::string().swap(script_);
            copies_.clear();
        } else {
            script_ += bytes;
        }
    }
    return true;
}

bool MirroredRecording::Keep(const std::vector<uint8_t>& bytes, const std::string& name) {
    if (!Broken(!behind_ || behind_->Keep(bytes, name)))
        return false;
    if (whole_)
        copies_[name] = bytes;
    return true;
}

bool MirroredRecording::Pending(const std::string& tail) {
    if (!Broken(!behind_ || behind_->Pending(tail)))
        return false;
    if (whole_)
        tail_ = tail;
    return true;
}

std::optional<RecordingCopy> MirroredRecording::Now() const {
    // The tail counts too: a script within the limit can pass it with its tail, and Now then gives
    // nothing although whole_ stays true.
    if (!whole_ || script_.size() + tail_.size() > MaxScriptBytes)
        return std::nullopt;
    return RecordingCopy{script_ + tail_, copies_};
}

} // namespace rollopack::replay
