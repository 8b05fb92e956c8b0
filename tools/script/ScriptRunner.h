// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/LinePlayer.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"
#include "ui/window/WindowTarget.h"

#include <cstddef>
#include <cstdint>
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
class ScriptRunner : public ui::WindowTarget {
public:
    ScriptRunner(ui::GameWindow& form, ScriptDialogs& dialogs, std::ostream& out,
                 std::ostream& err);

    // The folder `shot` and `shot-chart` write into: the game folder, or the
    // one the command line names.
    void SetShotFolder(std::string folder) { shotFolder_ = std::move(folder); }

    // 0 when the script ran to its end (or the window was closed), 2 at the first
    // line it cannot read or refuses. copies: where `file` lines read from.
    int Run(replay::ScriptSource& source, replay::CopyReader copies);

    void Begins(const std::string& text) override;
    void Refused(const std::string& why) override;
    void ClockOff(long long done) override;
    void Look(const ScriptLine& line) override;

private:
    QWidget* Control(const std::string& name) const;
    void Show(const ScriptLine& c);
    void State(const ScriptLine& c);
    void Page(const ScriptLine& c);
    void ClockState(const ScriptLine& c);
    void Shot(const ScriptLine& c);
    void Chart(const ScriptLine& c);
    void Records(const ScriptLine& c);
    void ShotChart(const ScriptLine& c);
    void Log(const ScriptLine& c);
    void WriteShot(QWidget* widget, const std::string& name);

    ScriptDialogs& dialogs_;
    std::ostream& out_;
    std::ostream& err_;
    std::string shotFolder_ = ".";
};

} // namespace rollopack::script
