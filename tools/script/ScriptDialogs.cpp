// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ScriptDialogs.h"

namespace rollopack::script {

void ScriptDialogs::Message(const std::string& text) {
    Opens(false);
    out_ << "message: " << text << std::endl;
}

bool ScriptDialogs::Question(const std::string& text) {
    // The ticks' own questions come before this one's answer.
    const bool yes = Opens(true);
    out_ << "question: " << text << (yes ? " -> yes" : " -> no") << std::endl;
    return yes;
}

void ScriptDialogs::Error(const std::string& text) {
    Opens(false);
    out_ << "error: " << text << std::endl;
}

} // namespace rollopack::script
