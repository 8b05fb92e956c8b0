// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/LinePlayer.h"

#include <ostream>

namespace rollopack::script {

// The game's boxes, printed instead of shown, answered as the script says.
class ScriptDialogs : public replay::AnsweredBoxes {
public:
    explicit ScriptDialogs(std::ostream& out) : out_(out) {}

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    std::ostream& out_;
};

} // namespace rollopack::script
