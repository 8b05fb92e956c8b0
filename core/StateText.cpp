// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StateText.h"

#include "core/Errors.h"
#include "core/ParseNumber.h"
#include "core/StateVisit.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace rollopack {

namespace {

// The fields in save file order: their names, and which of them are flags. Made
// once: a text is read and written by word number.
struct NameHash {
    using is_transparent = void;
    // The standard makes a string_view hash equal to the hash of a std::string with the same
    // characters, so together with equal_to<> a lookup can take a view into the text without
    // building a string for it.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The three members share one numbering: names[w] and flags[w] describe word w, and index leads
// from a name back to w. An entry added to one must be added to the others in the same step.
struct FieldTable {
    std::vector<std::string> names;
    std::vector<bool> flags;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index;
};

// The table is built on the first call by walking a default state, of which just the names and
// types are used. Because the same VisitState does the walk here and in the functions below, a
// word counted there finds its own name here.
const FieldTable& Fields() {
    static const FieldTable table = [] {
        FieldTable t;
        GameState any;
        VisitState(any, [&](const FieldName& name, const auto& value) {
            // The size before the push is the number of the word being added, so this must come
            // before names grows: Saldo gets 0, ShopChance[1] gets 1.
            t.index.emplace(name.ToString(), t.names.size());
            t.names.push_back(name.ToString());
            t.flags.push_back(std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>);
        });
        return t;
    }();
    return table;
}

// Views into the text, so that reading a line allocates nothing.
std::string_view Trim(std::string_view text) {
    // The carriage return counts as blank, so text with Windows line ends reads the same.
    const auto first = text.find_first_not_of(" \t\r");
    // For blank text first is npos, and substr would throw on it.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    // For " ab " first is 1 and last is 2, which gives a length of 2.
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Refuse(int lineNo, std::string_view line, const std::string& why) {
    throw GameError("line " + std::to_string(lineNo) + " \"" + std::string(line) + "\": " + why);
}

} // namespace

std::string StateToText(const GameState& state) {
    const std::vector<std::string>& names = Fields().names;
    std::string text;
    std::size_t word = 0;
    VisitState(state, [&](const FieldName&, const auto& value) {
        const int32_t v = static_cast<int32_t>(value);
        // Zeros can be left out because StateFromText starts each word at 0.
        if (v != 0)
            text += names[word] + " = " + std::to_string(v) + "\n";
        // Counted for zero fields too; otherwise the names after a skipped field would shift.
        ++word;
    });
    return text;
}

// Works in two passes: the lines are first checked and gathered into words by number, then
// VisitState hands the words out to the fields. The lines may therefore stand in any order, and a
// refused line throws before a state is made.
GameState StateFromText(const std::string& text) {
    const FieldTable& fields = Fields();
    std::vector<int32_t> words(fields.names.size(), 0);
    // Kept apart from words because 0 is a legal value: a second "Day = 0" must be refused as
    // well.
    std::vector<bool> named(fields.names.size(), false);

    std::string_view rest = text;
    for (int lineNo = 1; !rest.empty(); ++lineNo) {
        const std::size_t end = rest.find('\n');
        // On a last line without a newline end is npos, and substr then takes all that is left.
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line[0] == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            Refuse(lineNo, line, "expected Field = value");
        const std::string_view name = Trim(line.substr(0, eq));
        const std::string_view valueText = Trim(line.substr(eq + 1));
        const auto found = fields.index.find(name);
        if (found == fields.index.end())
            Refuse(lineNo, line, "unknown field '" + std::string(name) + "'");
        const std::size_t word = found->second;
        if (named[word])
            Refuse(lineNo, line, "field '" + std::string(name) + "' is named twice");
        const auto value = ParseWhole<int32_t>(valueText);
        if (!value)
            Refuse(lineNo, line, "'" + std::string(valueText) + "' is not a valid integer value");
        // The flag pass below tests for 1 alone, so a 2 let through here would silently become
        // false.
        if (fields.flags[word] && *value != 0 && *value != 1)
            Refuse(lineNo, line, "'" + std::string(valueText) + "' is not 0 or 1");
        words[word] = *value;
        named[word] = true;
    }
    GameState state;
    std::size_t word = 0;
    VisitState(state, [&](const FieldName&, auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>)
            field = words[word] == 1;
        else
            field = words[word];
        ++word;
    });
    return state;
}

// A known field that is zero gives 0, not an empty result. The value is found by counting words up
// to the one the index names.
std::optional<int32_t> FieldValue(const GameState& state, const std::string& name) {
    const auto found = Fields().index.find(name);
    if (found == Fields().index.end())
        return std::nullopt;
    std::size_t word = 0;
    int32_t result = 0;
    VisitState(state, [&](const FieldName&, const auto& value) {
        // The increment comes after the comparison and happens for each field, so the count starts
        // at 0 as in the table.
        if (word++ == found->second)
            result = static_cast<int32_t>(value);
    });
    return result;
}

} // namespace rollopack
