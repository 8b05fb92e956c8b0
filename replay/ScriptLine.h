// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rollopack::replay {

// A line the driver cannot read, and why (what()).
class Unreadable : public GameError {
public:
    using GameError::GameError;
};

enum class Command {
    Click,
    Answer,
    Tick,
    Key,
    Select,
    Type,
    Show,
    State,
    Page,
    Clock,
    Shot,
    Seed,
    File,
    BoxTick,
    Chart,
    ShotChart,
    Records,
    Log,
};

// One line of the script language, as the recorder writes it and the driver
// reads it. What needs the window (does the control exist, is the key known) is
// left to the driver.
struct ScriptLine {
    Command kind = Command::Page;
    std::string name;                    // control, key, game value, shot or game file
    std::string text;                    // type: the text; select: the line number's text;
                                         // file: the copy's name
    std::optional<long long> number;     // tick, boxtick: count; select: line (when it is
                                         // one); seed: the seed
    bool yes = false;                    // answer
    std::optional<int32_t> catalogIndex; // state Catalog[N].Field
    std::string catalogField;

    bool operator==(const ScriptLine&) const = default;
};

// The longest name a line may give (control, key, game value, shot, game file,
// copy) and the longest text `type` may set, in characters: far beyond any the
// game has, so that a stranger's line never makes a name of a file's size.
inline constexpr std::size_t MaxNameChars = 200;
inline constexpr std::size_t MaxTypedChars = 1000;

// The lines the recorder writes.
ScriptLine ClickLine(const std::string& control);
ScriptLine SelectLine(const std::string& list, int32_t line);
ScriptLine TypeLine(const std::string& combo, const std::string& text);
ScriptLine KeyLine(const std::string& key, bool ctrl, bool shift, bool alt);
ScriptLine TickLine(long long ticks);
ScriptLine BoxTickLine(long long ticks);
ScriptLine AnswerLine(bool yes);
ScriptLine SeedLine(uint32_t seed);
ScriptLine FileLine(const std::string& gameFile, const std::string& copy);

// The line's text, without its line end; ParseScriptLine reads it back.
std::string FormatScriptLine(const ScriptLine& line);

// Parses a trimmed line that is neither blank nor a comment. Throws Unreadable.
ScriptLine ParseScriptLine(const std::string& line);

// Whether a trimmed line holds no command: blank, or a comment.
bool IsCommentOrBlank(const std::string& line);

std::string Trimmed(const std::string& s);

// Whether a copy's name is a plain file name of the recording's folder: no
// folder, no "..", no hidden name, printable.
bool IsCopyName(const std::string& name);

// The first line of every recording, a comment that says how to watch it
// again. Older recordings named the driver there; a comment all the same.
const std::string& RecordingHeader();

} // namespace rollopack::replay
