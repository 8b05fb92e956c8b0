#include "core/StateText.h"

#include "core/Errors.h"
#include "core/StateVisit.h"

#include <cstdlib>
#include <limits>
#include <sstream>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace rollopack {

namespace {

// The fields in save file order: their names, and which of them are flags. Made
// once: a text is read and written by word number.
struct FieldTable {
    std::vector<std::string> names;
    std::vector<bool> flags;
    std::unordered_map<std::string, std::size_t> index;
};

const FieldTable& Fields() {
    static const FieldTable table = [] {
        FieldTable t;
        GameState any;
        VisitState(any, [&](const FieldName& name, const auto& value) {
            t.index.emplace(name.ToString(), t.names.size());
            t.names.push_back(name.ToString());
            t.flags.push_back(std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>);
        });
        return t;
    }();
    return table;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A signed decimal within 32 bits, nothing else.
std::optional<int32_t> ParseValue(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i == text.size() || text.size() - i > 11)
        return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

[[noreturn]] void Refuse(int lineNo, const std::string& line, const std::string& why) {
    throw GameError("line " + std::to_string(lineNo) + " \"" + line + "\": " + why);
}

} // namespace

std::string StateToText(const GameState& state) {
    const std::vector<std::string>& names = Fields().names;
    std::string text;
    std::size_t word = 0;
    VisitState(state, [&](const FieldName&, const auto& value) {
        const int32_t v = static_cast<int32_t>(value);
        if (v != 0)
            text += names[word] + " = " + std::to_string(v) + "\n";
        ++word;
    });
    return text;
}

GameState StateFromText(const std::string& text) {
    const FieldTable& fields = Fields();
    std::vector<int32_t> words(fields.names.size(), 0);
    std::vector<bool> named(fields.names.size(), false);

    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            Refuse(lineNo, line, "expected Field = value");
        const std::string name = Trim(line.substr(0, eq));
        const std::string valueText = Trim(line.substr(eq + 1));
        const auto found = fields.index.find(name);
        if (found == fields.index.end())
            Refuse(lineNo, line, "unknown field '" + name + "'");
        const std::size_t word = found->second;
        if (named[word])
            Refuse(lineNo, line, "field '" + name + "' is named twice");
        const auto value = ParseValue(valueText);
        if (!value)
            Refuse(lineNo, line, "'" + valueText + "' is not a valid integer value");
        if (fields.flags[word] && *value != 0 && *value != 1)
            Refuse(lineNo, line, "'" + valueText + "' is not 0 or 1");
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

std::optional<int32_t> FieldValue(const GameState& state, const std::string& name) {
    const auto found = Fields().index.find(name);
    if (found == Fields().index.end())
        return std::nullopt;
    std::size_t word = 0;
    int32_t result = 0;
    VisitState(state, [&](const FieldName&, const auto& value) {
        if (word++ == found->second)
            result = static_cast<int32_t>(value);
    });
    return result;
}

} // namespace rollopack
