// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ScriptDialogs.h"

namespace rollopack::script {

void ScriptDialogs::BoxOpens() {
    if (tickDepth_ > 0 || boxTicks_.empty())
        return;
    const long long ticks = boxTicks_.front();
    boxTicks_.pop_front();
    if (ticker_)
        ticker_(ticks);
}

void ScriptDialogs::Message(const std::string& text) {
    BoxOpens();
    out_ << "message: " << text << std::endl;
}

bool ScriptDialogs::Question(const std::string& text) {
    // The ticks' own questions come before this one's answer.
    BoxOpens();
    bool yes = true;
    if (!answers_.empty()) {
        yes = answers_.front();
        answers_.pop_front();
    }
    out_ << "question: " << text << (yes ? " -> yes" : " -> no") << std::endl;
    return yes;
}

void ScriptDialogs::Error(const std::string& text) {
    BoxOpens();
    out_ << "error: " << text << std::endl;
}

} // namespace rollopack::script
