// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace rollopack {

// The name of a control as the game gives it ("Label143", "Gauge18", ...), also
// its widget's object name. Each is spelt once, as a named constant or a table
// row (display/, the publicity options, the levels); a plain string never turns
// into a name, so a misspelt control does not compile.
class ControlName {
public:
    explicit constexpr ControlName(const char* name) : name_(name) {}

    constexpr const char* c_str() const { return name_; }
    constexpr std::string_view view() const { return name_; }
    // The window's layout tables, logs and test records hold names as text.
    operator std::string() const { return name_; }

    friend constexpr bool operator==(ControlName a, ControlName b) { return a.view() == b.view(); }
    // Against a name read as text: a widget's object name, a script's line.
    friend constexpr bool operator==(ControlName a, std::string_view b) { return a.view() == b; }

private:
    const char* name_;
};

// The name of one of the window's pages, "TabSheet1" to "TabSheet7".
class PageName {
public:
    explicit constexpr PageName(const char* name) : name_(name) {}

    constexpr const char* c_str() const { return name_; }
    constexpr std::string_view view() const { return name_; }
    operator std::string() const { return name_; }

    friend constexpr bool operator==(PageName a, PageName b) { return a.view() == b.view(); }
    friend constexpr bool operator==(PageName a, std::string_view b) { return a.view() == b; }

private:
    const char* name_;
};

inline std::ostream& operator<<(std::ostream& out, ControlName name) {
    return out << name.c_str();
}

inline std::ostream& operator<<(std::ostream& out, PageName page) {
    return out << page.c_str();
}

// Spells a name where a table of controls defines it: "Label143"_control.
namespace control_literals {
consteval ControlName operator""_control(const char* name, std::size_t) {
    return ControlName(name);
}
} // namespace control_literals

} // namespace rollopack
