// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MessageLog.h"

#include <utility>

namespace rollopack {

std::string Bounded(std::string text) {
    if (text.size() <= MessageLog::MaxTextBytes)
        return text;
    std::size_t end = MessageLog::MaxTextBytes;
    // Back to the first byte of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

void MessageLog::Add(int32_t day, Kind kind, std::string text, bool yes) {
    if (entries_.size() >= MaxEntries)
        entries_.pop_front();
    entries_.push_back({day, kind, Bounded(std::move(text)), yes});
    ++version_;
}

void MessageLog::Replace(std::deque<Entry> entries) {
    while (entries.size() > MaxEntries)
        entries.pop_front();
    for (Entry& e : entries)
        e.Text = Bounded(std::move(e.Text));
    entries_ = std::move(entries);
    ++version_;
}

const char* KindName(MessageLog::Kind kind) {
    switch (kind) {
    case MessageLog::Kind::Message:
        return "message";
    case MessageLog::Kind::Question:
        return "question";
    case MessageLog::Kind::Error:
        return "error";
    case MessageLog::Kind::Notice:
        return "notice";
    }
    return "?";
}

// Kept as the box opens, so that the day is the one the player saw it on even
// when ticks run while it is open.
void LoggedDialogs::Message(const std::string& text) {
    MessageLogged(text, text);
}

void LoggedDialogs::MessageLogged(const std::string& boxText, const std::string& logText) {
    log_.Add(day_, MessageLog::Kind::Message, logText);
    boxes_.Message(boxText);
}

bool LoggedDialogs::Question(const std::string& text) {
    const int32_t day = day_;
    const bool yes = boxes_.Question(text);
    log_.Add(day, MessageLog::Kind::Question, text, yes);
    return yes;
}

void LoggedDialogs::Error(const std::string& text) {
    log_.Add(day_, MessageLog::Kind::Error, text);
    boxes_.Error(text);
}

} // namespace rollopack
