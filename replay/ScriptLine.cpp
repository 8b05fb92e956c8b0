// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/ScriptLine.h"

#include "core/ParseNumber.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rollopack::replay {

namespace {

// Every command word of the script language: the one place it is spelt.
struct CommandWord {
    Command kind;
    const char* word;
};

// Searched in both directions, by WordOf to write and by KindOf to read, and the first match wins,
// so each kind and each word may stand here only once. A new command also needs its case in
// FormatScriptLine and ParseScriptLine.
constexpr CommandWord Words[] = {
    {Command::Click, "click"},     {Command::Answer, "answer"},
    {Command::Tick, "tick"},       {Command::Key, "key"},
    {Command::Select, "select"},   {Command::Type, "type"},
    {Command::Show, "show"},       {Command::State, "state"},
    {Command::Page, "page"},       {Command::Clock, "clock"},
    {Command::Shot, "shot"},       {Command::Seed, "seed"},
    {Command::File, "file"},       {Command::BoxTick, "boxtick"},
    {Command::Chart, "chart"},     {Command::ShotChart, "shot-chart"},
    {Command::Records, "records"},
    {Command::Log, "log"},
};

std::string WordOf(Command kind) {
    for (const CommandWord& w : Words)
        if (w.kind == kind)
            return w.word;
    return {};
}

// The whole word must match, in lower case: "Tick" and "ticks" are unknown.
std::optional<Command> KindOf(const std::string& word) {
    for (const CommandWord& w : Words)
        if (word == w.word)
            return w.kind;
    return std::nullopt;
}

// Splits off the first word; the rest keeps its inner blanks.
std::pair<std::string, std::string> FirstWord(const std::string& s) {
    // Only a space separates, and only one is dropped: "box  hi" gives "box" and " hi", while
    // "tick", a tab and "5" stay a single word.
    const auto space = s.find(' ');
    if (space == std::string::npos)
        return {s, {}};
    return {s.substr(0, space), s.substr(space + 1)};
}

std::optional<long long> Number(const std::string& text) {
    return ParseWhole<long long>(text);
}

// Characters of UTF-8 text: bytes that begin one.
std::size_t Chars(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes 0xC3
    // 0xA9 count as one.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    }));
}

// The text, if it has at most max characters; `what` names it in the refusal.
const std::string& Within(const std::string& text, std::size_t max, const char* what) {
    if (Chars(text) > max)
        throw Unreadable(std::string("expected ") + what + " of at most " + std::to_string(max) +
                         " characters");
    // This is the argument itself, not a copy: a caller that passes a temporary has to copy the
    // result within the same expression, as the assignments to c.text do.
    return text;
}

const std::string& Named(const std::string& name) {
    return Within(name, MaxNameChars, "a name");
}

std::string ControlName(const std::string& name) {
    Named(name);
    // Commands such as select and type end the name at the first space, so a name with a space in
    // it could not be read back.
    if (name.empty() || name.find(' ') != std::string::npos)
        throw Unreadable("expected a control name");
    return name;
}

// "Catalog[N].Field" with N a decimal (a sign allowed) and one of the four fields;
// the digits come back in `index`.
bool IsCatalogField(const std::string& args, std::string& index, std::string& field) {
    static const std::string Head = "Catalog[";
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (args.rfind(Head, 0) != 0)
        return false;
    const std::size_t close = args.find("].", Head.size());
    if (close == std::string::npos)
        return false;
    index = args.substr(Head.size(), close - Head.size());
    field = args.substr(close + 2);
    // Where the digits begin: 1 after a minus sign, otherwise 0. An index of that size has no
    // digits at all, so both "" and "-" are turned down.
    const std::size_t digits = !index.empty() && index[0] == '-' ? 1 : 0;
    if (index.size() == digits ||
        index.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    // The index and field are already filled in when this is false, so they count only after a
    // true result.
    return field == "Plural" || field == "Name" || field == "Kind" || field == "Width";
}

void ParseState(const std::string& args, ScriptLine& c) {
    c.name = Named(args);
    std::string index;
    std::string field;
    // Any other value is kept as a bare name without complaint; only the catalogue form is taken
    // apart here.
    if (args == "Difficulty" || args == "ItemCount" || !IsCatalogField(args, index, field))
        return;
    const auto number = Number(index);
    // The pattern limits the characters, not the size: 3000000000 has only digits, yet does not
    // fit the 32-bit index and is refused.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        throw Unreadable("no catalogue entry " + index);
    c.catalogIndex = static_cast<int32_t>(*number);
    c.catalogField = field;
}

ScriptLine Make(Command kind) {
    ScriptLine line;
    line.kind = kind;
    return line;
}

} // namespace

ScriptLine ClickLine(const std::string& control) {
    ScriptLine line = Make(Command::Click);
    line.name = control;
    return line;
}

// Sets both text and number, as parsing does, so a line written as "select list 3" and read back
// compares equal to this one.
ScriptLine SelectLine(const std::string& list, int32_t number) {
    ScriptLine line = Make(Command::Select);
    line.name = list;
    line.text = std::to_string(number);
    line.number = number;
    return line;
}

ScriptLine TypeLine(const std::string& combo, const std::string& text) {
    ScriptLine line = Make(Command::Type);
    line.name = combo;
    line.text = text;
    return line;
}

ScriptLine KeyLine(const std::string& key, bool ctrl, bool shift, bool alt) {
    ScriptLine line = Make(Command::Key);
    // The modifiers have a fixed order, so one key press has one spelling: F9 with ctrl and alt
    // gives "ctrl+alt+F9".
    line.name =
        std::string(ctrl ? "ctrl+" : "") + (shift ? "shift+" : "") + (alt ? "alt+" : "") + key;
    return line;
}

ScriptLine TickLine(long long ticks) {
    ScriptLine line = Make(Command::Tick);
    line.number = ticks;
    return line;
}

ScriptLine BoxTickLine(long long ticks) {
    ScriptLine line = Make(Command::BoxTick);
    line.number = ticks;
    return line;
}

ScriptLine AnswerLine(bool yes) {
    ScriptLine line = Make(Command::Answer);
    line.yes = yes;
    return line;
}

ScriptLine SeedLine(uint32_t seed) {
    ScriptLine line = Make(Command::Seed);
    line.number = seed;
    return line;
}

ScriptLine FileLine(const std::string& gameFile, const std::string& copy) {
    ScriptLine line = Make(Command::File);
    line.name = gameFile;
    line.text = copy;
    return line;
}

std::string FormatScriptLine(const ScriptLine& c) {
    const std::string word = WordOf(c.kind);
    switch (c.kind) {
    case Command::Answer:
        return word + (c.yes ? " yes" : " no");
    case Command::Tick:
    case Command::BoxTick:
    case Command::Seed:
        // A line without a count is written as 1, the same count that a bare "tick" is read as.
        return word + " " + std::to_string(c.number.value_or(1));
    case Command::Select:
    case Command::Type:
    case Command::File:
        // The name comes first because the reader splits at the first space: the text may hold
        // spaces, the name may not.
        return word + " " + c.name + " " + c.text;
    case Command::Page:
    case Command::Clock:
    case Command::Chart:
    case Command::Records:
    case Command::Log:
        return word;
    case Command::Click:
    case Command::Key:
    case Command::Show:
    case Command::State:
    case Command::Shot:
    case Command::ShotChart:
        break;
    }
    // The kinds that left the switch by break carry a name and nothing else.
    return word + " " + c.name;
}

// Looks up the first word, then fills in only the fields its kind uses; the others keep their
// defaults, which lets parsed and built lines be compared with ==. The limits on length apply
// here, not in the functions that build lines.
ScriptLine ParseScriptLine(const std::string& line) {
    const auto [word, rawArgs] = FirstWord(line);
    // Trimming allows several blanks after the command word, and turns a word followed only by
    // blanks into one without arguments.
    const std::string args = Trimmed(rawArgs);
    const std::optional<Command> kind = KindOf(word);
    if (!kind)
        throw Unreadable("unknown command");
    ScriptLine c = Make(*kind);
    switch (*kind) {
    case Command::Click:
    case Command::Show:
        c.name = ControlName(args);
        break;
    case Command::Answer:
        if (args != "yes" && args != "no")
            throw Unreadable("expected yes or no");
        c.yes = args == "yes";
        break;
    case Command::Tick:
        // A bare "tick" means one tick. Zero is accepted, a negative count is not.
        c.number = args.empty() ? std::optional<long long>(1) : Number(args);
        if (!c.number || *c.number < 0)
            throw Unreadable("expected a number of ticks");
        break;
    case Command::Key:
        // The key's text ("ctrl+F9") is read by the window's key sequence parser.
        if (args.empty())
            throw Unreadable("expected a key");
        c.name = Named(args);
        break;
    case Command::Select: {
        const auto [name, number] = FirstWord(args);
        c.name = ControlName(name);
        // Checked against the list by the driver, after the control.
        c.text = Within(Trimmed(number), MaxNameChars, "a line number");
        // Left unset, not refused, when the text is no number; c.text still holds what was
        // written.
        c.number = Number(c.text);
        break;
    }
    case Command::Type: {
        const auto [name, text] = FirstWord(args);
        c.name = ControlName(name);
        // The text may be empty, so "type box" is valid and leaves c.text empty.
        c.text = Within(text, MaxTypedChars, "a text");
        break;
    }
    case Command::State:
        ParseState(args, c);
        break;
    case Command::Page:
    case Command::Clock:
    case Command::Chart:
    case Command::Records:
    case Command::Log:
        if (!args.empty())
            throw Unreadable(word + " takes nothing");
        break;
    case Command::Seed: {
        // Parsed at 32 bits, the width that ScriptText casts the number back to.
        const auto seed = ParseWhole<uint32_t>(args);
        if (!seed)
            throw Unreadable("expected a seed from 0 to 4294967295");
        c.number = *seed;
        break;
    }
    case Command::File: {
        const auto [target, name] = FirstWord(args);
        // The game file ends at the first space, but the copy's name may contain spaces: "file
        // a.dat my copy.dat" gives "a.dat" and "my copy.dat".
        c.name = Named(target);
        c.text = Named(Trimmed(name));
        if (target.empty() || c.text.empty())
            throw Unreadable("expected a game file and the name of its copy");
        // Refused while parsing, before a file is opened; ReplaySource::ReadCopy applies the same
        // test again when it reads the copy.
        if (!IsCopyName(c.text))
            throw Unreadable("a copy is named inside the recording's folder, not " + c.text);
        break;
    }
    case Command::BoxTick:
        // Unlike tick, there is no default count for a missing argument.
        c.number = Number(args);
        if (!c.number || *c.number < 0)
            throw Unreadable("expected a number of ticks");
        break;
    case Command::Shot:
    case Command::ShotChart:
        if (args.empty())
            throw Unreadable("expected a file name");
        c.name = Named(args);
        break;
    }
    return c;
}

bool IsCommentOrBlank(const std::string& line) {
    // Only the first character is looked at, hence the need for a trimmed line. A '#' further
    // along does not start a comment: it stays part of the arguments.
    return line.empty() || line[0] == '#';
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool IsCopyName(const std::string& name) {
    // The leading dot rules out "." and ".." along with hidden names. The length is in bytes here,
    // not in characters as for MaxNameChars.
    if (name.empty() || name[0] == '.' || name.size() > 255)
        return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and names
        // with UTF-8 letters would be refused as control characters.
        return ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
    });
}

const std::string& RecordingHeader() {
    // Has to begin with '#', so that IsCommentOrBlank skips it and a seed line after it still
    // counts as the first command.
    static const std::string header =
        "# A game of Rollopack; play it again with: rollopack --replay FILE";
    return header;
}

} // namespace rollopack::replay
