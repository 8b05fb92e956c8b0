#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rollopack::ui {

class Form1;

// Which handler of the window a control's click (or the list box's mouse
// release) runs. A handler that takes a number gets the fixed argument when
// there is one, otherwise the tag of the control that was clicked.
struct HandlerBinding {
    using Plain = void (Form1::*)();
    using Numbered = void (Form1::*)(int);

    std::string control;
    std::variant<Plain, Numbered> handler;
    std::optional<int> argument = std::nullopt;
};

std::vector<HandlerBinding> HandlerBindings();

} // namespace rollopack::ui
