// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ScriptRunner.h"

#include "core/Errors.h"
#include "core/StateText.h"
#include "game/PlayerActions.h"
#include "replay/RecordBook.h"
#include "replay/RecordingFiles.h"
#include "replay/VisibleText.h"
#include "tools/script/ControlState.h"
#include "tools/script/ScriptDialogs.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/log/MessageLogWindow.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QStackedWidget>

namespace rollopack::script {

ScriptRunner::ScriptRunner(ui::GameWindow& form, ScriptDialogs& dialogs, std::ostream& out,
                           std::ostream& err)
    : WindowTarget(form), dialogs_(dialogs), out_(out), err_(err) {}

int ScriptRunner::Run(replay::ScriptSource& source, replay::CopyReader copies) {
    replay::LinePlayer player(source, *this, form_.engine(), {std::move(copies), nullptr});
    dialogs_.SetPlayer(&player);
    int status = 0;
    while (true) {
        try {
            if (player.PlayLine() == replay::Played::End)
                break;
        } catch (const Unreadable& e) {
            out_.flush();
            err_ << "rollopack-script: line " << player.Line() << ": "
                 << replay::Visible(e.what(), replay::MessageChars) << ": "
                 << replay::Visible(player.LineText(), replay::QuotedChars) << std::endl;
            status = 2;
            break;
        }
        // Posted work only: no timer may fire, so that nothing moves by itself.
        QCoreApplication::sendPostedEvents();
        // EXIT ends the game at once, and the script with it.
        if (!form_.isVisible())
            break;
    }
    dialogs_.SetPlayer(nullptr);
    return status;
}

void ScriptRunner::Begins(const std::string& text) {
    out_ << "> " << replay::Visible(text, replay::ShownLineChars) << std::endl;
}

QWidget* ScriptRunner::Control(const std::string& name) const {
    return hands_.Control(name);
}

// A press the player could not make is printed, and the script goes on.
void ScriptRunner::Refused(const std::string& why) {
    out_ << why << std::endl;
}

// A clock the player paused is not off: the game has it on.
void ScriptRunner::ClockOff(long long done) {
    const PacedClock& clock = form_.clock();
    out_ << "clock " << (clock.Enabled() && clock.Paused() ? "paused" : "off") << " after " << done
         << " ticks" << std::endl;
}

void ScriptRunner::Look(const ScriptLine& c) {
    switch (c.kind) {
    case replay::Command::Show:
        return Show(c);
    case replay::Command::State:
        return State(c);
    case replay::Command::Page:
        return Page(c);
    case replay::Command::Clock:
        return ClockState(c);
    case replay::Command::Chart:
        return Chart(c);
    case replay::Command::Records:
        return Records(c);
    case replay::Command::Shot:
        return Shot(c);
    case replay::Command::ShotChart:
        return ShotChart(c);
    case replay::Command::Log:
        return Log(c);
    default:
        throw Unreadable("nothing to look at");
    }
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

// The interval the clock ticks at now, or would tick at once on or resumed.
void ScriptRunner::ClockState(const ScriptLine&) {
    const PacedClock& clock = form_.clock();
    const char* state = !clock.Enabled() ? "off " : clock.Paused() ? "paused " : "on ";
    out_ << "clock " << state << clock.RunningInterval() << std::endl;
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

// One line a record, in the order of their places; the driver's records live
// for its run alone, so their date (today) is left out of the line.
void ScriptRunner::Records(const ScriptLine&) {
    const replay::RecordBook* book = form_.records();
    if (!book || book->Records().empty()) {
        out_ << "no records" << std::endl;
        return;
    }
    for (const Record& record : book->Records())
        out_ << replay::RecordText(record) << std::endl;
}

// The message log, oldest first, as its window shows it.
void ScriptRunner::Log(const ScriptLine&) {
    const MessageLog& log = form_.engine().Context().messages;
    out_ << "log: " << log.Entries().size() << " entries" << std::endl;
    for (const MessageLog::Entry& entry : log.Entries())
        out_ << "  " << ui::EntryLine(entry) << std::endl;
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
