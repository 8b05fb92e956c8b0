// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace rollopack {

// What the game said, and when: every box it showed and the notices that
// show no box. Beside the state (the save file's layout is fixed), bounded so
// that a long game keeps its newest entries and no text grows without end.
class MessageLog {
public:
    enum class Kind : uint8_t { Message, Question, Error, Notice };
    struct Entry {
        int32_t Day = 0;
        Kind kind = Kind::Message;
        std::string Text;
        bool Yes = false; // the answer to a question

        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t MaxEntries = 2000;
    static constexpr std::size_t MaxTextBytes = 400;

    // Keeps the newest MaxEntries; a longer text is cut at a character's start.
    void Add(int32_t day, Kind kind, std::string text, bool yes = false);
    // A new game's log, or one taken back from a file (bounded as Add bounds).
    void Replace(std::deque<Entry> entries);
    void Clear() { Replace({}); }

    const std::deque<Entry>& Entries() const { return entries_; }
    // Moves at every change, so that a window redraws only when there is news.
    uint64_t Version() const { return version_; }

private:
    std::deque<Entry> entries_;
    uint64_t version_ = 0;
};

// "message", "question", "error", "notice".
const char* KindName(MessageLog::Kind kind);

// The text cut to at most MaxTextBytes, never inside a UTF-8 character.
std::string Bounded(std::string text);

// The game's boxes as the player sees them, each kept in the log with the day
// it opened on; questions with their answer.
class LoggedDialogs : public Dialogs {
public:
    LoggedDialogs(Dialogs& boxes, MessageLog& log, const int32_t& day)
        : boxes_(boxes), log_(log), day_(day) {}

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

    // A box whose log entry says more than the box (the box's text stays as
    // the game always wrote it).
    void MessageLogged(const std::string& boxText, const std::string& logText);

private:
    Dialogs& boxes_;
    MessageLog& log_;
    const int32_t& day_;
};

} // namespace rollopack
