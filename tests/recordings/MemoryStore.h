// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/replay/Recordings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rollopack::ui::test {

// A recording kept in memory, each append as the recorder handed it over. It
// fails like a full disk once failAfter appends have gone through.
class MemoryStore : public RecordingStore {
public:
    std::vector<std::string> chunks;
    std::map<std::string, std::vector<uint8_t>> copies;
    int failAfter = -1; // -1: never fails
    // Runs after each append that went through.
    std::function<void()> onAppend;

    bool Append(const std::string& bytes) override {
        if (failAfter == 0)
            return false;
        if (failAfter > 0)
            --failAfter;
        chunks.push_back(bytes);
        if (onAppend)
            onAppend();
        return true;
    }

    bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) override {
        if (failAfter == 0)
            return false;
        copies[name] = bytes;
        return true;
    }
};

} // namespace rollopack::ui::test
