#pragma once

#include <optional>
#include <string>

namespace rollopack::script {

// A line the driver cannot read, and why.
struct Unreadable {
    std::string reason;
};

enum class CommandKind {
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
    Chart,
    ShotChart
};

// One script line taken apart without the window: what needs the window (does
// the control exist, is the key known) is left to the runner.
struct ScriptCommand {
    CommandKind kind = CommandKind::Page;
    std::string name;                    // control, key, game value or file
    std::string text;                    // type: the text; select: the line number's text
    std::optional<long long> number;     // tick: count; select: line (when it is one)
    bool yes = false;                    // answer
    std::optional<int32_t> catalogIndex; // state Catalog[N].Field
    std::string catalogField;
};

// Parses a trimmed line that is neither blank nor a comment. Throws Unreadable.
ScriptCommand ParseScriptCommand(const std::string& line);

std::string Trimmed(const std::string& s);

} // namespace rollopack::script
