// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/ScriptLine.h"

#include <istream>
#include <ostream>
#include <string>

class QWidget;

namespace rollopack::ui {
class GameWindow;
}

namespace rollopack::script {

class ScriptDialogs;
using replay::ScriptLine;
using replay::Unreadable;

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
    void RunCommand(const ScriptLine& command);
    QWidget* Control(const std::string& name) const;
    // Prints the refusal and returns false when a player could not reach the control now.
    bool Reachable(const std::string& name);

    void Click(const ScriptLine& c);
    void Answer(const ScriptLine& c);
    void Tick(const ScriptLine& c);
    void Key(const ScriptLine& c);
    void Select(const ScriptLine& c);
    void Type(const ScriptLine& c);
    void Show(const ScriptLine& c);
    void State(const ScriptLine& c);
    void Page(const ScriptLine& c);
    void ClockState(const ScriptLine& c);
    void Shot(const ScriptLine& c);
    void Chart(const ScriptLine& c);
    void ShotChart(const ScriptLine& c);
    void Seed(const ScriptLine& c);
    void File(const ScriptLine& c);
    void BoxTick(const ScriptLine& c);
    void FireTicks(long long count);

    ui::GameWindow& form_;
    ScriptDialogs& dialogs_;
    std::ostream& out_;
    std::ostream& err_;
    std::string copyFolder_ = ".";
    int commands_ = 0; // run so far
};

} // namespace rollopack::script
