// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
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
    Seed,
    File,
    BoxTick,
    Chart,
    ShotChart,
};

// One script line taken apart without the window: what needs the window (does
// the control exist, is the key known) is left to the runner.
struct ScriptCommand {
    CommandKind kind = CommandKind::Page;
    std::string name;                    // control, key, game value or file
    std::string text;                    // type: the text; select: the line number's text;
                                         // file: the copy's name
    std::optional<long long> number;     // tick, boxtick: count; select: line (when it is
                                         // one); seed: the seed
    bool yes = false;                    // answer
    std::optional<int32_t> catalogIndex; // state Catalog[N].Field
    std::string catalogField;
};

// Parses a trimmed line that is neither blank nor a comment. Throws Unreadable.
ScriptCommand ParseScriptCommand(const std::string& line);

std::string Trimmed(const std::string& s);

// The seed of a script whose first command is `seed N`. Throws Unreadable for a
// first command that is `seed` without a seed.
std::optional<uint32_t> LeadingSeed(const std::string& script);

// Whether a copy's name stays inside the recording's folder: relative, without
// "..", and plain text.
bool IsCopyName(const std::string& name);

} // namespace rollopack::script
