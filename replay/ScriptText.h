// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/ScriptLine.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace rollopack::replay {

// Reads one command line, the first of its script or not: `seed` only comes
// first. Throws Unreadable.
ScriptLine ReadCommand(const std::string& trimmed, bool first);

// Where a player of script lines takes its lines from.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // The next line holding a command, trimmed, and its number (from 1); false
    // at the end.
    virtual bool Next(std::string& text, int& number) = 0;
};

// A whole script, every line read and checked once before the first plays.
// Only the text and where each command begins are kept: a long recording stays
// as small as its file. A last line without its line end that cannot be read is
// a line cut short (a full disk, a kill mid-write): the lines before it play,
// and Cut() says so.
class ScriptText : public ScriptSource {
public:
    explicit ScriptText(std::string text);

    // Throws Unreadable ("line N: why: text") for the first line that cannot be
    // read, so that a recording is refused whole before it plays. Unchecked,
    // the lines play up to that one, which is refused when it comes.
    void Check() const;

    bool Next(std::string& text, int& number) override;
    // Plays from the start again.
    void Rewind() { next_ = 0; }

    // The number of the line cut short and dropped, or 0.
    int Cut() const { return cut_; }
    // The seed, where the first command is `seed N`.
    std::optional<uint32_t> Seed() const { return seed_; }
    // The last line with a command, or 0.
    int LastLine() const {
        return commands_.empty() ? 0 : static_cast<int>(commands_.back().number);
    }
    // Each command line that is a `file` line: its game file and copy.
    std::vector<ScriptLine> FileLines() const;

private:
    struct Command {
        uint32_t offset; // of its first character in text_
        uint32_t number;
    };
    std::string LineAt(const Command& command) const;

    std::string text_;
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    int cut_ = 0;
    std::optional<uint32_t> seed_;
    std::optional<std::string> fault_;
};

// Lines as they arrive (standard input): each read when it is asked for.
class StreamSource : public ScriptSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    bool Next(std::string& text, int& number) override;
    // The first command, read ahead for its seed and played first; empty when
    // there is none.
    std::string PeekFirst();

private:
    std::istream& in_;
    int read_ = 0;
    std::optional<std::pair<std::string, int>> ahead_;
};

} // namespace rollopack::replay
