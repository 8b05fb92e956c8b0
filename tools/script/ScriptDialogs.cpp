#include "tools/script/ScriptDialogs.h"

namespace rollopack::script {

void ScriptDialogs::Message(const std::string& text) {
    out_ << "message: " << text << std::endl;
}

bool ScriptDialogs::Question(const std::string& text) {
    bool yes = true;
    if (!answers_.empty()) {
        yes = answers_.front();
        answers_.pop_front();
    }
    out_ << "question: " << text << (yes ? " -> yes" : " -> no") << std::endl;
    return yes;
}

void ScriptDialogs::Error(const std::string& text) {
    out_ << "error: " << text << std::endl;
}

} // namespace rollopack::script
