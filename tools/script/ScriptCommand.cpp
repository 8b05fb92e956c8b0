// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ScriptCommand.h"

#include "core/ParseNumber.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <utility>

namespace rollopack::script {

namespace {

// Splits off the first word; the rest keeps its inner blanks.
std::pair<std::string, std::string> FirstWord(const std::string& s) {
    // Only the one blank at the split is dropped, and a tab does not split. "List1  3" gives
    // "List1" and " 3", so callers that want a clean second word trim it themselves. A lone word
    // comes back with an empty rest.
    const auto space = s.find(' ');
    if (space == std::string::npos)
        return {s, {}};
    return {s.substr(0, space), s.substr(space + 1)};
}

std::optional<long long> Number(const std::string& text) {
    return ParseWhole<long long>(text);
}

std::string ControlName(const std::string& name) {
    if (name.empty() || name.find(' ') != std::string::npos)
        throw Unreadable{"expected a control name"};
    return name;
}

// The key's text ("ctrl+F9") is read by the window's key sequence parser.
void ParseKey(const std::string& args, ScriptCommand& c) {
    if (args.empty())
        throw Unreadable{"expected a key"};
    c.name = args;
}

// "Catalog[N].Field" with N a decimal (a sign allowed) and one of the four fields;
// the digits come back in `index`.
bool IsCatalogField(const std::string& args, std::string& index, std::string& field) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    static const std::string Head = "Catalog[";
    if (args.rfind(Head, 0) != 0)
        return false;
    // "Catalog[-3].Width" splits into index "-3" and field "Width". The field is all that follows
    // the first "].", so extra text after a field name makes the last comparison fail.
    const std::size_t close = args.find("].", Head.size());
    if (close == std::string::npos)
        return false;
    index = args.substr(Head.size(), close - Head.size());
    field = args.substr(close + 2);
    // Counts the sign, so that an empty index or a bare "-" is refused for having no digits after
    // it.
    const std::size_t digits = !index.empty() && index[0] == '-' ? 1 : 0;
    if (index.size() == digits ||
        index.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    return field == "Plural" || field == "Name" || field == "Kind" || field == "Width";
}

// The name keeps the whole argument in every case. Text that is not a catalogue field is no error
// here: catalogIndex stays unset, and the name is left to be looked up as a game value.
void ParseState(const std::string& args, ScriptCommand& c) {
    c.name = args;
    std::string index;
    std::string field;
    if (args == "Difficulty" || args == "ItemCount" || !IsCatalogField(args, index, field))
        return;
    const auto number = Number(index);
    // IsCatalogField accepts digits of any length, so the range is checked before the cast narrows
    // the number. Catalog[3000000000].Name is refused, as it lies above 2147483647.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        throw Unreadable{"no catalogue entry " + index};
    c.catalogIndex = static_cast<int32_t>(*number);
    c.catalogField = field;
}

} // namespace

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Blank lines and # comments are passed over, and the first command decides: a seed further down
// the script gives no value.
std::optional<uint32_t> LeadingSeed(const std::string& script) {
    std::istringstream lines(script);
    std::string raw;
    while (std::getline(lines, raw)) {
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        if (FirstWord(line).first != "seed")
            return std::nullopt;
        // The number is set whenever this line gets a result, since a seed that does not parse
        // throws. It was read as 32 bits, so the cast loses nothing.
        return static_cast<uint32_t>(*ParseScriptCommand(line).number);
    }
    return std::nullopt;
}

bool IsCopyName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos)
        return false;
    // Compares whole path parts, so "a..b" passes and "a/../b" does not. For "a/b", of length 3,
    // the parts are 0 to 1 and 2 to 3; start then becomes 4 and the loop ends. The minimum turns
    // "no further slash" into the end of the name.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
    // every name with UTF-8 letters would be refused as control characters.
    for (const char ch : name)
        if (static_cast<unsigned char>(ch) < 0x20)
            return false;
    return true;
}

// Each branch sets the kind first and checks its arguments after; a failed check throws, so no
// half-filled command reaches the caller.
ScriptCommand ParseScriptCommand(const std::string& line) {
    const auto [command, rawArgs] = FirstWord(line);
    const std::string args = Trimmed(rawArgs);
    ScriptCommand c;
    if (command == "click" || command == "show") {
        c.kind = command == "click" ? CommandKind::Click : CommandKind::Show;
        c.name = ControlName(args);
    } else if (command == "answer") {
        c.kind = CommandKind::Answer;
        if (args != "yes" && args != "no")
            throw Unreadable{"expected yes or no"};
        c.yes = args == "yes";
    } else if (command == "tick") {
        c.kind = CommandKind::Tick;
        // A bare "tick" means one tick. "boxtick" has no such default and needs its count.
        c.number = args.empty() ? std::optional<long long>(1) : Number(args);
        if (!c.number || *c.number < 0)
            throw Unreadable{"expected a number of ticks"};
    } else if (command == "key") {
        c.kind = CommandKind::Key;
        ParseKey(args, c);
    } else if (command == "select") {
        c.kind = CommandKind::Select;
        const auto [name, number] = FirstWord(args);
        c.name = ControlName(name);
        // Checked against the list by the runner, after the control.
        c.text = Trimmed(number);
        // Text that is no number leaves this empty without an error; c.text keeps what was typed.
        c.number = Number(c.text);
    } else if (command == "type") {
        c.kind = CommandKind::Type;
        const auto [name, text] = FirstWord(args);
        c.name = ControlName(name);
        // Not trimmed, unlike the other second arguments: blanks after the separating one belong
        // to the text, and the text may be empty.
        c.text = text;
    } else if (command == "state") {
        c.kind = CommandKind::State;
        ParseState(args, c);
    } else if (command == "page" || command == "clock" || command == "chart") {
        c.kind = command == "page"    ? CommandKind::Page
                 : command == "clock" ? CommandKind::Clock
                                      : CommandKind::Chart;
        if (!args.empty())
            throw Unreadable{command + " takes nothing"};
    } else if (command == "seed") {
        c.kind = CommandKind::Seed;
        const auto seed = ParseWhole<uint32_t>(args);
        if (!seed)
            throw Unreadable{"expected a seed from 0 to 4294967295"};
        c.number = *seed;
    } else if (command == "file") {
        c.kind = CommandKind::File;
        // The first blank ends the game file's name, so the copy's name may hold blanks and the
        // game file's may not.
        const auto [target, name] = FirstWord(args);
        c.name = target;
        c.text = Trimmed(name);
        if (target.empty() || c.text.empty())
            throw Unreadable{"expected a game file and the name of its copy"};
        if (!IsCopyName(c.text))
            throw Unreadable{"a copy is named inside the recording's folder, not " + c.text};
    } else if (command == "boxtick") {
        c.kind = CommandKind::BoxTick;
        c.number = Number(args);
        if (!c.number || *c.number < 0)
            throw Unreadable{"expected a number of ticks"};
    } else if (command == "shot" || command == "shot-chart") {
        c.kind = command == "shot" ? CommandKind::Shot : CommandKind::ShotChart;
        if (args.empty())
            throw Unreadable{"expected a file name"};
        c.name = args;
    } else {
        throw Unreadable{"unknown command"};
    }
    return c;
}

} // namespace rollopack::script
