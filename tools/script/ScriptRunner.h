// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/script/ScriptCommand.h"

#include <istream>
#include <ostream>
#include <string>

class QWidget;

namespace rollopack::ui {
class GameWindow;
}

namespace rollopack::script {

class ScriptDialogs;

// Plays a script against the window, one command a line, printing what happens.
class ScriptRunner {
public:
    ScriptRunner(ui::GameWindow& form, ScriptDialogs& dialogs, std::ostream& out,
                 std::ostream& err);

    // The folder `file` takes its copies from: the script's own.
    void SetCopyFolder(const std::string& folder) { copyFolder_ = folder; }

    // 0 when the script ran to its end (or the window was closed), 2 at the first
    // line it cannot read.
    int Run(std::istream& script);

private:
    void RunCommand(const ScriptCommand& command);
    QWidget* Control(const std::string& name) const;
    // Prints the refusal and returns false when a player could not reach the control now.
    bool Reachable(const std::string& name, QWidget* control);

    void Click(const ScriptCommand& c);
    void Answer(const ScriptCommand& c);
    void Tick(const ScriptCommand& c);
    void Key(const ScriptCommand& c);
    void Select(const ScriptCommand& c);
    void Type(const ScriptCommand& c);
    void Show(const ScriptCommand& c);
    void State(const ScriptCommand& c);
    void Page(const ScriptCommand& c);
    void ClockState(const ScriptCommand& c);
    void Shot(const ScriptCommand& c);
    void Chart(const ScriptCommand& c);
    void ShotChart(const ScriptCommand& c);
    void Seed(const ScriptCommand& c);
    void File(const ScriptCommand& c);
    void BoxTick(const ScriptCommand& c);
    void FireTicks(long long count);

    ui::GameWindow& form_;
    ScriptDialogs& dialogs_;
    std::ostream& out_;
    std::ostream& err_;
    std::string copyFolder_ = ".";
    int commands_ = 0; // run so far
};

} // namespace rollopack::script
