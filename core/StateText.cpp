#include "core/StateText.h"

#include "core/Errors.h"
#include "core/ParseNumber.h"
#include "core/StateVisit.h"

#include <map>
#include <sstream>
#include <variant>
#include <vector>

namespace rollopack {

namespace {

// The fields in save file order, each by name and by where it lives in one state.
using FieldRef = std::variant<int32_t*, bool*>;

struct Field {
    std::string name;
    FieldRef ref;
};

std::vector<Field> FieldsOf(GameState& state) {
    std::vector<Field> fields;
    fields.reserve(SaveWordCount);
    VisitState(state, [&](const FieldName& name, auto& value) {
        fields.push_back({name.ToString(), &value});
    });
    return fields;
}

// Word number of every field name; the same for every state.
const std::map<std::string, std::size_t>& NameIndex() {
    static const std::map<std::string, std::size_t> index = [] {
        std::map<std::string, std::size_t> names;
        GameState any;
        const std::vector<Field> fields = FieldsOf(any);
        for (std::size_t i = 0; i < fields.size(); ++i)
            names.emplace(fields[i].name, i);
        return names;
    }();
    return index;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Refuse(int lineNo, const std::string& line, const std::string& why) {
    throw GameError("line " + std::to_string(lineNo) + " \"" + line + "\": " + why);
}

} // namespace

std::string StateToText(const GameState& state) {
    std::string text;
    VisitState(state, [&](const FieldName& name, const auto& value) {
        const int32_t word = static_cast<int32_t>(value);
        if (word != 0)
            text += name.ToString() + " = " + std::to_string(word) + "\n";
    });
    return text;
}

GameState StateFromText(const std::string& text) {
    GameState state;
    std::vector<Field> fields = FieldsOf(state);
    std::vector<bool> named(fields.size(), false);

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
        const auto found = NameIndex().find(name);
        if (found == NameIndex().end())
            Refuse(lineNo, line, "unknown field '" + name + "'");
        if (named[found->second])
            Refuse(lineNo, line, "field '" + name + "' is named twice");
        const auto value = ParseWhole<int32_t>(valueText);
        if (!value)
            Refuse(lineNo, line, "'" + valueText + "' is not a valid integer value");
        Field& field = fields[found->second];
        if (auto* flag = std::get_if<bool*>(&field.ref)) {
            if (*value != 0 && *value != 1)
                Refuse(lineNo, line, "'" + valueText + "' is not 0 or 1");
            **flag = *value == 1;
        } else {
            *std::get<int32_t*>(field.ref) = *value;
        }
        named[found->second] = true;
    }
    return state;
}

std::optional<int32_t> FieldValue(const GameState& state, const std::string& name) {
    const auto found = NameIndex().find(name);
    if (found == NameIndex().end())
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
