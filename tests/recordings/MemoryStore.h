// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Recordings.h"

#include <QByteArray>
#include <QFile>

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
    std::map<QString, QByteArray> copies;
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

    bool Keep(const QString& source, const QString& name) override {
        if (failAfter == 0)
            return false;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        copies[name] = file.readAll();
        return true;
    }
};

} // namespace rollopack::ui::test
