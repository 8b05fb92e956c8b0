// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplayPlayer.h"

#include "core/FileIo.h"
#include "game/PlayerActions.h"
#include "replay/VisibleText.h"
#include "ui/GameFolders.h"
#include "ui/GameWindow.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <exception>
#include <iostream>

namespace rollopack::ui {

using replay::Command;
using replay::ScriptLine;
using replay::Unreadable;

namespace {

// At the fastest speed the steps run in slices this long, so that the window
// still paints and the viewer's buttons still answer.
constexpr qint64 SliceMs = 30;

} // namespace

QString ReplayFolder(const QString& xdgStateHome, const QString& home) {
    return XdgFolder(xdgStateHome, home, QStringLiteral(".local/state"),
                     QStringLiteral("rollopack/replay"));
}

ReplayDialogs::~ReplayDialogs() = default;

// From here on Message, Question and Error go to real boxes that wait for the player.
void ReplayDialogs::GoLive() {
    live_ = std::make_unique<QtDialogs>(window);
}

// The answer is settled by Opens before the box appears. A click on the box only ends the wait
// sooner and does not change what is returned.
bool ReplayDialogs::Show(int kind, const std::string& text, bool question) {
    // The ticks that ran while the player's box was open, then the box.
    const bool yes = Opens(question);
    if (shown)
        shown(text);
    const int ms = boxMs ? boxMs() : 0;
    // With no display time the box is not made at all and only its text is reported through shown.
    if (ms <= 0)
        return yes;
    auto box = MakeBox(static_cast<QMessageBox::Icon>(kind), QString::fromStdString(text),
                       question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window);
    // Not modal: the Replay window stays usable while the box shows. The
    // viewer's clicks on the game are held back anyway.
    QEventLoop shownFor;
    QTimer close;
    close.setSingleShot(true);
    // When the time is up but the box is to be held, as during a pause, it looks again every 100
    // ms. After a resume the box thus closes within about that time.
    QObject::connect(&close, &QTimer::timeout, &shownFor, [&] {
        if (holdBox && holdBox())
            close.start(100);
        else
            shownFor.quit();
    });
    QObject::connect(box.get(), &QDialog::finished, &shownFor, &QEventLoop::quit);
    box->show();
    close.start(ms);
    // Runs a nested event loop, so keys and timers are handled while the recorded step is still
    // under way. ReplayPlayer guards its steps with busy_ for this reason.
    shownFor.exec();
    box->hide();
    return yes;
}

void ReplayDialogs::Message(const std::string& text) {
    if (live_)
        return live_->Message(text);
    Show(QMessageBox::NoIcon, text, false);
}

bool ReplayDialogs::Question(const std::string& text) {
    if (live_)
        return live_->Question(text);
    return Show(QMessageBox::Question, text, true);
}

void ReplayDialogs::Error(const std::string& text) {
    if (live_)
        return live_->Error(text);
    Show(QMessageBox::Critical, text, false);
}

ReplayPlayer::ReplayPlayer(GameWindow& form, ReplayDialogs& dialogs,
                           std::vector<replay::ReplayLine> lines, Copies copies)
    : form_(form), hands_(form), dialogs_(dialogs), cursor_(std::move(lines)),
      copies_(std::move(copies)) {
    // Fires once per start, so a step decides when the next one comes.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReplayPlayer::Step);
    dialogs_.window = &form_;
    // These callbacks hold this player's address, so the dialogs must not call them once it is
    // gone.
    dialogs_.ticker = [this](long long count) { FireTicks(count); };
    // The speed is read when a box opens, so a change of speed counts from the next box.
    dialogs_.boxMs = [this] {
        return replay::StepMs(replay::ReplaySpeeds()[speed_], replay::StepKind::Box,
                              form_.clock().Interval());
    };
    // Asking to take over releases a box held by a pause; otherwise the step could not finish and
    // the hand-over would never come.
    dialogs_.holdBox = [this] { return paused_ && !takeOverAsked_; };
    dialogs_.shown = [this](const std::string& text) {
        lastBox_ = QString::fromStdString(text);
        emit changed();
    };
    // A filter on the application sees the events of all its objects, so eventFilter has to pick
    // out the windows that concern it.
    qApp->installEventFilter(this);
}

ReplayPlayer::~ReplayPlayer() {
    qApp->removeEventFilter(this);
}

void ReplayPlayer::Start(std::size_t speed) {
    // A speed beyond the table is lowered to the fastest, since speed_ is used as an index.
    speed_ = std::min(speed, replay::FastestSpeed());
    form_.FormActivate();
    Schedule(replay::StepMs(replay::ReplaySpeeds()[speed_], replay::StepKind::Action,
                            form_.clock().Interval()));
    emit changed();
}

void ReplayPlayer::Schedule(int ms) {
    // The one gate for the timer: no step is planned when live, ended or paused. A negative time,
    // such as Play's -1, becomes 0.
    if (!live_ && !ended_ && !paused_)
        timer_.start(std::max(ms, 0));
}

void ReplayPlayer::SetPaused(bool paused) {
    if (live_ || ended_ || paused == paused_)
        return;
    paused_ = paused;
    // On resuming inside a step nothing is planned here, because Step plans the next one itself
    // when it is done.
    if (paused_)
        timer_.stop();
    else if (!busy_)
        Schedule(0);
    emit changed();
}

void ReplayPlayer::Faster() {
    if (speed_ < replay::FastestSpeed())
        ++speed_;
    // The step now waiting ends at once rather than at the old speed.
    if (timer_.isActive())
        timer_.start(0);
    emit changed();
}

// A step already waiting keeps its shorter time; the new speed counts from the next one.
void ReplayPlayer::Slower() {
    if (speed_ > 0)
        --speed_;
    emit changed();
}

void ReplayPlayer::TakeOver() {
    if (live_)
        return;
    // Inside a step (a box showing): once the step is done.
    if (busy_) {
        // Step looks at this flag when the current line has been played and then hands over.
        takeOverAsked_ = true;
        return;
    }
    HandOver();
}

// Also works after the replay has ended. live_ is set first, so that neither Step nor Schedule can
// carry on while the filter, the dialogs and the clock are switched to the player.
void ReplayPlayer::HandOver() {
    live_ = true;
    timer_.stop();
    qApp->removeEventFilter(this);
    dialogs_.GoLive();
    form_.clock().SetFiring(QtClock::Firing::Timer);
    if (onTakeOver_)
        onTakeOver_();
    const GameState& s = form_.engine().Context().state;
    std::cerr << "replay: taken over at line " << cursor_.Line() << " (day " << s.Day
              << ", balance " << s.Saldo << ", " << s.StockCount << " stock lines)" << std::endl;
    emit changed();
}

void ReplayPlayer::End() {
    ended_ = true;
    timer_.stop();
    // An empty stopped_ means the script ran to its end; otherwise it holds the reason Step
    // caught.
    if (stopped_.isEmpty())
        std::cerr << "replay: finished at line " << cursor_.Line() << std::endl;
    else
        std::cerr << "replay: stopped at line " << cursor_.Line() << ": "
                  << replay::Visible(stopped_.toStdString(), replay::MessageChars) << std::endl;
    emit changed();
    if (takeOverAtEnd_)
        HandOver();
}

// Plays script lines until one takes time, then plans the next step after that time. Errors from a
// line end the replay instead of leaving this method.
void ReplayPlayer::Step() {
    if (busy_ || paused_ || live_ || ended_)
        return;
    int ms = 0;
    {
        // Boxes run nested event loops in which the timer or a key can call back into the player.
        // busy_ turns such a nested Step away and is reset on leaving the block.
        const QScopedValueRollback busy(busy_, true);
        QElapsedTimer slice;
        slice.start();
        while (true) {
            if (cursor_.Done()) {
                // Cleared by hand because End runs before the block is left; a take-over asked for
                // from its signal would otherwise be put off with no step left to carry it out.
                busy_ = false;
                End();
                return;
            }
            try {
                ms = Play(cursor_.Next());
            } catch (const std::exception& e) {
                stopped_ = QString::fromStdString(e.what());
                busy_ = false;
                End();
                return;
            }
            // Lines that return -1 are followed at once by the next. A time of 0 goes on until the
            // slice is used up: after 12 ms another line is played, after 30 ms the loop ends and
            // the window can paint.
            if (takeOverAsked_ || paused_ || ms > 0 || (ms == 0 && slice.elapsed() >= SliceMs))
                break;
        }
    }
    if (takeOverAsked_) {
        HandOver();
        return;
    }
    emit changed();
    Schedule(ms);
}

// Returns the wait after the line in milliseconds, or -1 for lines that only prepare something.
// The waits of presses are worked out beforehand, so a speed changed while a box shows counts from
// the next line.
int ReplayPlayer::Play(const ScriptLine& line) {
    const replay::ReplaySpeed& speed = replay::ReplaySpeeds()[speed_];
    const int interval = form_.clock().Interval();
    const int action = replay::StepMs(speed, replay::StepKind::Action, interval);
    switch (line.kind) {
    case Command::Click:
    case Command::Select:
    case Command::Type:
    case Command::Key:
        // A press the player could not make ends the replay there.
        if (const std::optional<Refusal> refused = hands_.Press(line))
            throw Unreadable(refused->Text());
        return action;
    case Command::Tick:
        FireTicks(1);
        return replay::StepMs(speed, replay::StepKind::Tick, interval);
    case Command::Answer:
        // Only queued here, so that the answer is ready before a later line opens the question.
        dialogs_.Queue().QueueAnswer(line.yes);
        return -1;
    case Command::BoxTick:
        dialogs_.Queue().QueueBoxTicks(line.number.value_or(0));
        return -1;
    case Command::File:
        File(line);
        return -1;
    default:
        return -1;
    }
}

// A copy goes where the game reads the file only inside the replay's own
// folder (the save file and its history); the game's data is never written:
// there the copy must be what the game already has.
void ReplayPlayer::File(const ScriptLine& line) {
    const std::optional<GameFileRead> file = GameFileNamed(form_.engine(), line.name);
    if (!file)
        throw Unreadable("no game file " + line.name);
    // The game's own size limit for this file also applies to the copy.
    const std::vector<uint8_t> bytes = copies_(line.text, file->MaxBytes);
    const QString own = QFileInfo(QString::fromStdString(form_.engine().SaveFile())).absolutePath();
    // Compares whole folder paths. With the save file in /r, a file /r/a is written, while
    // /r/sub/a and /d/a are only compared.
    if (QFileInfo(QString::fromStdString(file->Path)).absolutePath() == own) {
        WriteFileAtomically(file->Path, bytes);
        return;
    }
    std::vector<uint8_t> current;
    // A file that cannot be read leaves current empty, so a copy with any content is then refused
    // as different.
    try {
        current = ReadFileBytes(file->Path, file->MaxBytes);
    } catch (const std::exception&) {
    }
    if (current != bytes)
        throw Unreadable("the recording's " + line.name + " is not this game's");
}

void ReplayPlayer::FireTicks(long long count) {
    for (long long done = 0; done < count; ++done) {
        // Asked before each tick, since a tick can itself stop the clock. If the second of five
        // ticks does so, the other three are not fired.
        if (!form_.clock().Enabled()) {
            cursor_.SkipTicks();
            return;
        }
        // Marks the tick for the dialogs, so that they can tell a box opened inside it from one
        // opened by a press.
        dialogs_.EnterTick();
        form_.Timer1Timer();
        dialogs_.LeaveTick();
    }
}

// Returns whether the key was used, so that the caller can keep it from the widgets.
bool ReplayPlayer::ViewerKey(int key) {
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_P:
        SetPaused(!paused_);
        return true;
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so the unshifted key works as well.
    case Qt::Key_Equal:
    case Qt::Key_Right:
        Faster();
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Left:
        Slower();
        return true;
    case Qt::Key_T:
        TakeOver();
        return true;
    default:
        return false;
    }
}

// The viewer's clicks and keys on the game wait for the take-over; the
// viewer's keys steer the replay.
bool ReplayPlayer::eventFilter(QObject* watched, QEvent* event) {
    // EXIT in the recording ends the recorded game, not the viewer's window.
    if (!live_ && hands_.Sending() && event->type() == QEvent::Close && watched == &form_) {
        event->ignore();
        return true;
    }
    // Events sent by hands_ are the replay's own and must reach the game. Objects that are not
    // widgets are passed over, as the same input comes again to a widget.
    if (live_ || hands_.Sending() || !IsPlayerInput(event->type()) || !watched->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const bool onGame = window == &form_;
    const bool onControls = window && window->parentWidget() == &form_ &&
                            window->objectName() == QLatin1String("ReplayControls");
    if (!onGame && !onControls)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held key are left out, or holding Space would switch the pause on and off.
        if (!key->isAutoRepeat() && key->modifiers() == Qt::NoModifier && ViewerKey(key->key()))
            return true;
        // Covers keyboards where plus needs Shift, which the test for no modifier turns away.
        if (key->modifiers() == Qt::ShiftModifier && key->key() == Qt::Key_Plus)
            return ViewerKey(key->key());
    }
    // Input to the game window stops here, while the controls window gets what was not used as a
    // viewer's key, so its buttons work.
    return onGame;
}

} // namespace rollopack::ui
