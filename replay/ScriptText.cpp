// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ScriptText.h"

#include "replay/VisibleText.h"

#include <limits>
#include <utility>

namespace rollopack::replay {

// Feeds command lines to a player, from a whole script in memory or from a stream read on demand.
// A whole script is parsed once when constructed, which notes where each command begins, the seed,
// a line cut short and the first fault; playing then cuts each line out of the text again. A
// faulty line stays as the last command, so a player that did not call Check first meets it there.
// Comments and blank lines do not count as commands, so a seed may follow them.
ScriptLine ReadCommand(const std::string& trimmed, bool first) {
    ScriptLine line = ParseScriptLine(trimmed);
    if (line.kind == Command::Seed && !first)
        throw Unreadable("seed comes only as the first command");
    return line;
}

namespace {

// The line's number and why it cannot be read, with its start.
Unreadable OnLine(int number, const char* why, const std::string& text) {
    return Unreadable("line " + std::to_string(number) + ": " + why + ": " + Visible(text, 80));
}

} // namespace

ScriptText::ScriptText(std::string text) : text_(std::move(text)) {
    // Offsets and numbers fit 32 bits: a script is read whole only up to 16 MiB.
    if (text_.size() >= std::numeric_limits<uint32_t>::max())
        throw Unreadable("the script is too large");
    std::size_t start = 0;
    uint32_t number = 0;
    while (start < text_.size()) {
        // Counts blank lines and comments too, so the number is the line's place in the file.
        ++number;
        const std::size_t end = text_.find('\n', start);
        const bool whole = end != std::string::npos;
        const std::string line = Trimmed(text_.substr(start, (whole ? end : text_.size()) - start));
        if (!IsCommentOrBlank(line)) {
            try {
                const ScriptLine command = ReadCommand(line, commands_.empty());
                if (commands_.empty() && command.kind == replay::Command::Seed)
                    seed_ = static_cast<uint32_t>(*command.number);
                commands_.push_back({static_cast<uint32_t>(start), number});
            } catch (const Unreadable& e) {
                // A line cut short is left out of commands_, while a faulty whole line is kept.
                // "tick 5", a line end and "tic" give one command and cut_ 2; with a line end
                // after "tic" there are two commands and a fault.
                if (!whole) {
                    cut_ = static_cast<int>(number);
                    break;
                }
                // Played up to here, where the player meets it again.
                fault_ = OnLine(static_cast<int>(number), e.what(), line).what();
                commands_.push_back({static_cast<uint32_t>(start), number});
                break;
            }
        }
        if (!whole)
            break;
        start = end + 1;
    }
}

void ScriptText::Check() const {
    if (fault_)
        throw Unreadable(*fault_);
}

std::string ScriptText::LineAt(const Command& command) const {
    const std::size_t end = text_.find('\n', command.offset);
    // The offset is that of the untrimmed line, so it is trimmed again here to give the text the
    // constructor parsed.
    return Trimmed(text_.substr(command.offset,
                                (end == std::string::npos ? text_.size() : end) - command.offset));
}

bool ScriptText::Next(std::string& text, int& number) {
    if (next_ >= commands_.size())
        return false;
    const Command& command = commands_[next_++];
    text = LineAt(command);
    number = static_cast<int>(command.number);
    return true;
}

std::vector<ScriptLine> ScriptText::FileLines() const {
    std::vector<ScriptLine> files;
    for (const Command& command : commands_) {
        // Checked when the script was read.
        const std::string line = LineAt(command);
        // Testing the prefix first avoids parsing each line of a long script a second time.
        if (line.compare(0, 5, "file ") == 0 || line.compare(0, 5, "file\t") == 0) {
            try {
                files.push_back(ParseScriptLine(line));
            } catch (const Unreadable&) {
                // The script's fault, refused where it plays.
            }
        }
    }
    return files;
}

bool StreamSource::Next(std::string& text, int& number) {
    // A line read ahead was counted in read_ at that time, so it carries its own number and must
    // go out before the stream is read further.
    if (ahead_) {
        text = std::move(ahead_->first);
        number = ahead_->second;
        ahead_.reset();
        return true;
    }
    std::string raw;
    while (std::getline(in_, raw)) {
        ++read_;
        // Written for skipped lines as well, so the text means nothing once false is returned.
        text = Trimmed(raw);
        if (!IsCommentOrBlank(text)) {
            number = read_;
            return true;
        }
    }
    return false;
}

std::string StreamSource::PeekFirst() {
    // Peeking again returns the same line without reading more. As ahead_ is empty during the call
    // to Next, that call reads from the stream.
    if (!ahead_) {
        std::pair<std::string, int> first;
        if (!Next(first.first, first.second))
            return {};
        ahead_ = std::move(first);
    }
    return ahead_->first;
}

} // namespace rollopack::replay
