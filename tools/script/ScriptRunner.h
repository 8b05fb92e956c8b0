// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/ScriptLine.h"
#include "ui/WindowHands.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QWidget;

namespace rollopack::script {

class ScriptDialogs;
using replay::ScriptLine;
using replay::Unreadable;

// Plays a script against the window, one command a line, printing what happens.
class ScriptRunner {
public:
    ScriptRunner(ui::GameWindow& form, ScriptDialogs& dialogs, std::ostream& out,
                 std::ostream& err);

    // Reads a copy `file` names, at most so many bytes; throws Unreadable.
    using CopyReader = std::function<std::vector<uint8_t>(const std::string& name, std::size_t)>;
    void SetCopies(CopyReader read) { readCopy_ = std::move(read); }
    // The folder `shot` and `shot-chart` write into: the game folder, or the
    // one the command line names.
    void SetShotFolder(std::string folder) { shotFolder_ = std::move(folder); }

    // The next line, as it arrives; false at the end.
    using LineSource = std::function<bool(std::string& line)>;
    // 0 when the script ran to its end (or the window was closed), 2 at the first
    // line it cannot read or refuses.
    int Run(const LineSource& next);
    int Run(std::istream& script);

private:
    void RunCommand(const ScriptLine& command);
    QWidget* Control(const std::string& name) const;
    void Press(const ScriptLine& c);
    void Answer(const ScriptLine& c);
    void Tick(const ScriptLine& c);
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
    void WriteShot(QWidget* widget, const std::string& name);

    ui::GameWindow& form_;
    ui::WindowHands hands_;
    ScriptDialogs& dialogs_;
    std::ostream& out_;
    std::ostream& err_;
    CopyReader readCopy_;
    std::string shotFolder_ = ".";
    int commands_ = 0; // run so far
};

} // namespace rollopack::script
