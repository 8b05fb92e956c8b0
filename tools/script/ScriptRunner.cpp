// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ScriptRunner.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/StateText.h"
#include "game/PlayerActions.h"
#include "replay/RecordingFiles.h"
#include "replay/VisibleText.h"
#include "tools/script/ControlState.h"
#include "tools/script/ScriptDialogs.h"
#include "ui/BalanceChartWindow.h"
#include "ui/GameWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QStackedWidget>

#include <filesystem>

namespace rollopack::script {

ScriptRunner::ScriptRunner(ui::GameWindow& form, ScriptDialogs& dialogs, std::ostream& out,
                           std::ostream& err)
    : form_(form), hands_(form), dialogs_(dialogs), out_(out), err_(err) {
    dialogs_.ticker = [this](long long count) { FireTicks(count); };
}

int ScriptRunner::Run(std::istream& script) {
    return Run(
        [&script](std::string& line) { return static_cast<bool>(std::getline(script, line)); });
}

int ScriptRunner::Run(const LineSource& next) {
    std::string raw;
    int lineNumber = 0;
    while (next(raw)) {
        ++lineNumber;
        const std::string line = replay::Trimmed(raw);
        if (replay::IsCommentOrBlank(line))
            continue;
        out_ << "> " << replay::Visible(line, replay::ShownLineChars) << std::endl;
        try {
            RunCommand(replay::ParseScriptLine(line));
            ++commands_;
        } catch (const Unreadable& e) {
            out_.flush();
            err_ << "rollopack-script: line " << lineNumber << ": "
                 << replay::Visible(e.what(), replay::MessageChars) << ": "
                 << replay::Visible(line, replay::QuotedChars) << std::endl;
            return 2;
        }
        // Posted work only: no timer may fire, so that nothing moves by itself.
        QCoreApplication::sendPostedEvents();
        // EXIT ends the game at once, and the script with it.
        if (!form_.isVisible())
            return 0;
    }
    return 0;
}

void ScriptRunner::RunCommand(const ScriptLine& c) {
    using Handler = void (ScriptRunner::*)(const ScriptLine&);
    static const std::pair<replay::Command, Handler> Commands[] = {
        {replay::Command::Click, &ScriptRunner::Press},
        {replay::Command::Answer, &ScriptRunner::Answer},
        {replay::Command::Tick, &ScriptRunner::Tick},
        {replay::Command::Key, &ScriptRunner::Press},
        {replay::Command::Select, &ScriptRunner::Press},
        {replay::Command::Type, &ScriptRunner::Press},
        {replay::Command::Show, &ScriptRunner::Show},
        {replay::Command::State, &ScriptRunner::State},
        {replay::Command::Page, &ScriptRunner::Page},
        {replay::Command::Clock, &ScriptRunner::ClockState},
        {replay::Command::Shot, &ScriptRunner::Shot},
        {replay::Command::Chart, &ScriptRunner::Chart},
        {replay::Command::ShotChart, &ScriptRunner::ShotChart},
        {replay::Command::Seed, &ScriptRunner::Seed},
        {replay::Command::File, &ScriptRunner::File},
        {replay::Command::BoxTick, &ScriptRunner::BoxTick},
    };
    for (const auto& [kind, handler] : Commands)
        if (c.kind == kind)
            return (this->*handler)(c);
}

QWidget* ScriptRunner::Control(const std::string& name) const {
    return hands_.Control(name);
}

// A press the player could not make is printed, and the script goes on.
void ScriptRunner::Press(const ScriptLine& c) {
    if (const std::optional<ui::Refusal> refused = hands_.Press(c))
        out_ << refused->Text() << std::endl;
}

void ScriptRunner::Answer(const ScriptLine& c) {
    dialogs_.Queue().QueueAnswer(c.yes);
}

void ScriptRunner::Tick(const ScriptLine& c) {
    FireTicks(c.number.value_or(1));
}

void ScriptRunner::FireTicks(long long count) {
    for (long long done = 0; done < count; ++done) {
        if (!form_.clock().Enabled()) {
            out_ << "clock off after " << done << " ticks" << std::endl;
            return;
        }
        dialogs_.EnterTick();
        form_.Timer1Timer();
        dialogs_.LeaveTick();
    }
}

// The seed was given to the window before its new game (main reads it first).
void ScriptRunner::Seed(const ScriptLine&) {
    if (commands_ > 0)
        throw Unreadable("seed comes only as the first command");
}

// Puts a copy kept beside the script where the game reads the file: only a
// file some player action reads (its row says which), only from a plain file
// inside the script's folder, never larger than the game's own, and written
// as SAVE writes, never through a link.
void ScriptRunner::File(const ScriptLine& c) {
    const std::optional<GameFileRead> file = GameFileNamed(form_.engine(), c.name);
    if (!file)
        throw Unreadable("no game file " + c.name);
    if (!readCopy_)
        throw Unreadable("no folder to read the copy " + c.text + " from");
    const std::vector<uint8_t> bytes = readCopy_(c.text, file->MaxBytes);
    // A file that is already the same is left alone (a level of the folder that cannot be written).
    try {
        if (ReadFileBytes(file->Path, file->MaxBytes + 1) == bytes)
            return;
    } catch (const FileError&) {
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(file->Path).parent_path());
        WriteFileAtomically(file->Path, bytes);
    } catch (const std::exception& e) {
        throw Unreadable("cannot write " + file->Path + ": " + e.what());
    }
}

void ScriptRunner::BoxTick(const ScriptLine& c) {
    dialogs_.Queue().QueueBoxTicks(*c.number);
}

void ScriptRunner::Show(const ScriptLine& c) {
    out_ << DescribeControl(c.name, Control(c.name)) << std::endl;
}

void ScriptRunner::State(const ScriptLine& c) {
    const GameContext& game = form_.engine().Context();
    const std::string& args = c.name;
    if (args == "Difficulty") {
        out_ << args << " = " << game.difficulty << std::endl;
    } else if (args == "ItemCount") {
        out_ << args << " = " << game.catalog.Count() << std::endl;
    } else if (c.catalogIndex) {
        const CatalogItem& item = game.catalog.At(*c.catalogIndex);
        const std::string& field = c.catalogField;
        out_ << args << " = ";
        if (field == "Width")
            out_ << item.Width;
        else
            out_ << '"'
                 << (field == "Plural" ? item.Plural
                     : field == "Name" ? item.Name
                                       : item.Kind)
                 << '"';
        out_ << std::endl;
    } else if (const std::optional<int32_t> value = FieldValue(game.state, args)) {
        out_ << args << " = " << *value << std::endl;
    } else {
        throw Unreadable("no game value named " + args);
    }
}

void ScriptRunner::Page(const ScriptLine&) {
    out_ << form_.screen().ActivePage() << std::endl;
}

void ScriptRunner::ClockState(const ScriptLine&) {
    out_ << "clock " << (form_.clock().Enabled() ? "on " : "off ") << form_.clock().Interval()
         << std::endl;
}

namespace {

std::string ShotNameRefusal(const std::string& name) {
    return "a shot is a plain file name ending in .png, not " + name;
}

} // namespace

void ScriptRunner::Shot(const ScriptLine& c) {
    WriteShot(&form_, c.name);
}

// A picture goes only into the shot folder, under a plain name, never through a link.
void ScriptRunner::WriteShot(QWidget* widget, const std::string& name) {
    if (!replay::IsShotName(name))
        throw Unreadable(ShotNameRefusal(name));
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !widget->grab().save(&buffer, "PNG"))
        throw Unreadable("cannot draw " + name);
    replay::WriteShot(replay::Folder(shotFolder_), name,
                      std::vector<uint8_t>(png.begin(), png.end()));
}

// One line a day, oldest first: the day, its end balance, then each reason that
// moved the balance that day with its sum; last the day in progress, as the
// chart's "today", so that a game that ends bankrupt shows its last money.
void ScriptRunner::Chart(const ScriptLine&) {
    const GameContext& game = form_.engine().Context();
    for (const Ledger::Day& day : game.ledger.Days())
        out_ << DayRow(day, game.separator) << std::endl;
    out_ << TodayRow(game.ledger, game.separator) << std::endl;
}

// The chart window's picture; it opens as a click on the balance would open it.
void ScriptRunner::ShotChart(const ScriptLine& c) {
    // A name refused opens no window.
    if (!replay::IsShotName(c.name))
        throw Unreadable(ShotNameRefusal(c.name));
    ui::BalanceChartWindow* chart = ui::BalanceChartOf(&form_);
    if (!chart || !chart->isVisible()) {
        QWidget* balance = Control("Label143");
        const QPoint at = balance->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, balance->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(balance, &click);
        }
        chart = ui::BalanceChartOf(&form_);
    }
    if (!chart)
        throw Unreadable("the balance opens no chart");
    chart->Refresh();
    WriteShot(chart, c.name);
}

} // namespace rollopack::script
