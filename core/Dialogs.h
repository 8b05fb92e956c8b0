// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace rollopack {

// Modal boxes. Each call returns when the player has closed the box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Message(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool Question(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;
};

} // namespace rollopack
