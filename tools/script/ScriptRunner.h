#pragma once

#include <istream>
#include <ostream>
#include <string>

class QWidget;

namespace rollopack::ui {
class Form1;
}

namespace rollopack::script {

class ScriptDialogs;

// Plays a script against the window, one command a line, printing what happens.
class ScriptRunner {
public:
    ScriptRunner(ui::Form1& form, ScriptDialogs& dialogs, std::ostream& out, std::ostream& err);

    // 0 when the script ran to its end (or the window was closed), 2 at the first
    // line it cannot read.
    int Run(std::istream& script);

private:
    struct Unreadable {
        std::string reason;
    };

    void RunCommand(const std::string& command, const std::string& args);
    QWidget* Control(const std::string& name) const;
    // Prints the refusal and returns false when a player could not reach the control now.
    bool Reachable(const std::string& name, QWidget* control);

    void Click(const std::string& args);
    void Answer(const std::string& args);
    void Tick(const std::string& args);
    void Key(const std::string& args);
    void Select(const std::string& args);
    void Type(const std::string& args);
    void Show(const std::string& args);
    void State(const std::string& args);
    void Page(const std::string& args);
    void ClockState(const std::string& args);
    void Shot(const std::string& args);

    ui::Form1& form_;
    ScriptDialogs& dialogs_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace rollopack::script
