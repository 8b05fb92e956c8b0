#pragma once

#include "core/Dialogs.h"

#include <deque>
#include <ostream>

namespace rollopack::script {

// The game's boxes, printed instead of shown. A question takes the next queued
// answer, yes when none is queued.
class ScriptDialogs : public Dialogs {
public:
    explicit ScriptDialogs(std::ostream& out) : out_(out) {}

    void QueueAnswer(bool yes) { answers_.push_back(yes); }

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    std::ostream& out_;
    std::deque<bool> answers_;
};

} // namespace rollopack::script
