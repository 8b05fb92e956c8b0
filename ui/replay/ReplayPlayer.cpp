// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/ReplayPlayer.h"

#include "game/PlayerActions.h"
#include "replay/VisibleText.h"
#include "ui/desktop/GameFolders.h"
#include "ui/desktop/PlayerInput.h"
#include "ui/ports/QtDialogs.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
// At the fastest speed the game is shown this often, not after every slice:
// painting it after every slice took a sixth of a long replay's time.
constexpr qint64 ShowEveryMs = 200;

} // namespace

QString ReplayFolder(const QString& xdgStateHome, const QString& home) {
    return XdgFolder(xdgStateHome, home, QStringLiteral(".local/state"),
                     QStringLiteral("rollopack/replay"));
}

ReplayDialogs::~ReplayDialogs() = default;

void ReplayDialogs::GoLive() {
    live_ = std::make_unique<QtDialogs>(window);
}

bool ReplayDialogs::Show(int kind, const std::string& text, bool question) {
    // The ticks that ran while the player's box was open, then the box.
    const bool yes = Opens(question);
    if (shown)
        shown(text);
    const int ms = boxMs ? boxMs() : 0;
    if (ms <= 0)
        return yes;
    auto box = MakeBox(static_cast<QMessageBox::Icon>(kind), QString::fromStdString(text),
                       question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window);
    // Not modal: the Replay window stays usable while the box shows. The
    // viewer's clicks on the game are held back anyway.
    QEventLoop shownFor;
    QTimer close;
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, &shownFor, [&] {
        if (holdBox && holdBox())
            close.start(100);
        else
            shownFor.quit();
    });
    QObject::connect(box.get(), &QDialog::finished, &shownFor, &QEventLoop::quit);
    box->show();
    close.start(ms);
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

ReplayPlayer::ReplayPlayer(GameWindow& form, ReplayDialogs& dialogs, replay::ScriptText& script,
                           replay::CopyPolicy copies)
    : WindowTarget(form), dialogs_(dialogs), script_(script),
      player_(script, *this, form.engine(), std::move(copies)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReplayPlayer::Step);
    dialogs_.window = &form_;
    dialogs_.SetPlayer(&player_);
    dialogs_.boxMs = [this] {
        return replay::StepMs(replay::ReplaySpeeds()[speed_], replay::StepKind::Box,
                              form_.clock().Interval());
    };
    dialogs_.holdBox = [this] { return paused_ && !takeOverAsked_; };
    dialogs_.shown = [this](const std::string& text) {
        lastBox_ = QString::fromStdString(text);
        // A box not shown inside a step is told of with the rest of its slice.
        if (dialogs_.boxMs() > 0 || !busy_)
            emit changed();
    };
    qApp->installEventFilter(this);
}

ReplayPlayer::~ReplayPlayer() {
    dialogs_.SetPlayer(nullptr);
    qApp->removeEventFilter(this);
}

void ReplayPlayer::Start(std::size_t speed) {
    speed_ = std::min(speed, replay::FastestSpeed());
    form_.FormActivate();
    shown_.start();
    Schedule(replay::StepMs(replay::ReplaySpeeds()[speed_], replay::StepKind::Action,
                            form_.clock().Interval()));
    emit changed();
}

void ReplayPlayer::Schedule(int ms) {
    if (!live_ && !ended_ && !paused_)
        timer_.start(std::max(ms, 0));
}

void ReplayPlayer::SetPaused(bool paused) {
    if (live_ || ended_ || paused == paused_)
        return;
    paused_ = paused;
    ShowGame();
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

void ReplayPlayer::Slower() {
    if (speed_ > 0)
        --speed_;
    emit changed();
}

void ReplayPlayer::TakeOver() {
    if (live_)
        return;
    // Inside a step (a box showing, a box's ticks): once the step is done.
    if (busy_) {
        takeOverAsked_ = true;
        return;
    }
    HandOver();
}

void ReplayPlayer::HandOver() {
    live_ = true;
    timer_.stop();
    qApp->removeEventFilter(this);
    dialogs_.GoLive();
    ShowGame();
    form_.timer().SetFiring(QtClock::Firing::Timer);
    if (onTakeOver_)
        onTakeOver_();
    const GameState& s = form_.engine().Context().state;
    std::cerr << "replay: taken over at line " << player_.Line() << " (day " << s.Day
              << ", balance " << s.Saldo << ", " << s.StockCount << " stock lines)" << std::endl;
    emit changed();
}

void ReplayPlayer::End() {
    ended_ = true;
    timer_.stop();
    ShowGame();
    if (stopped_.isEmpty())
        std::cerr << "replay: finished at line " << player_.Line() << std::endl;
    else
        std::cerr << "replay: stopped at line " << player_.Line() << ": "
                  << replay::Visible(stopped_.toStdString(), replay::MessageChars) << std::endl;
    emit changed();
    if (!takeOverAtEnd_)
        return;
    HandOver();
    if (!stopped_.isEmpty() || script_.Cut() > 0)
        TellWhereItStopped();
}

// A game continued short of its recording's end is not the player's last one:
// the player is told where it stopped and what they play on with.
void ReplayPlayer::TellWhereItStopped() {
    const GameState& s = form_.engine().Context().state;
    const QString why = !stopped_.isEmpty()
                            ? tr("it stopped at line %1 of %2: %3")
                                  .arg(player_.Line())
                                  .arg(script_.LastLine())
                                  .arg(QString::fromStdString(replay::Visible(
                                      stopped_.toStdString(), replay::MessageChars)))
                            : tr("its line %1 was cut short and is left out").arg(script_.Cut());
    const QString text =
        tr("The last game could not be continued to its end: %1.\n\nYou play on from day %2 "
           "with a balance of %3; a new recording begins here.")
            .arg(why)
            .arg(s.Day)
            .arg(s.Saldo);
    QTimer::singleShot(0, &form_, [this, text] {
        auto box = MakeBox(QMessageBox::Warning, text, QMessageBox::Ok, &form_);
        box->setTextFormat(Qt::PlainText);
        box->exec();
    });
}

void ReplayPlayer::Step() {
    if (busy_ || paused_ || live_ || ended_)
        return;
    int ms = 0;
    {
        const QScopedValueRollback busy(busy_, true);
        slice_.start();
        while (true) {
            replay::Played played = replay::Played::End;
            try {
                played = player_.Step();
            } catch (const std::exception& e) {
                stopped_ = QString::fromStdString(replay::Visible(e.what(), replay::MessageChars));
            }
            if (played == replay::Played::End) {
                busy_ = false;
                End();
                return;
            }
            ms = ShowsFor(played);
            if (takeOverAsked_ || paused_ || ms > 0 || (ms == 0 && slice_.elapsed() >= SliceMs))
                break;
        }
    }
    if (takeOverAsked_) {
        HandOver();
        return;
    }
    if (ms > 0 || shown_.elapsed() >= ShowEveryMs)
        ShowGame();
    Schedule(ms);
}

// The game's paint held back since it was last shown, and the Replay window's
// line and box, now.
void ReplayPlayer::ShowGame() {
    shown_.start();
    if (paintOwed_) {
        paintOwed_ = false;
        letPaint_ = true;
        QCoreApplication::postEvent(&form_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }
    emit changed();
}

// At the fastest speed, between two showings, the game's paint waits.
bool ReplayPlayer::HoldsPaint() const {
    return !live_ && !ended_ && !paused_ && !letPaint_ && speed_ == replay::FastestSpeed() &&
           shown_.isValid() && shown_.elapsed() < ShowEveryMs;
}

int ReplayPlayer::ShowsFor(replay::Played played) const {
    const replay::ReplaySpeed& speed = replay::ReplaySpeeds()[speed_];
    const int interval = form_.clock().Interval();
    switch (played) {
    case replay::Played::Action:
        return replay::StepMs(speed, replay::StepKind::Action, interval);
    case replay::Played::Tick:
        return replay::StepMs(speed, replay::StepKind::Tick, interval);
    case replay::Played::Nothing:
    case replay::Played::End:
        break;
    }
    return -1;
}

// A press the player could not make ends the replay there.
void ReplayPlayer::Refused(const std::string& why) {
    throw Unreadable(why);
}

// Between a box's ticks, however many the recording asks for, the window
// paints and the viewer's Pause and Take over answer.
bool ReplayPlayer::Breathe() {
    if (slice_.elapsed() >= SliceMs) {
        if (shown_.elapsed() >= ShowEveryMs)
            ShowGame();
        QCoreApplication::processEvents();
        while (paused_ && !takeOverAsked_ && form_.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        slice_.start();
    }
    // A viewer who closed the game ends the ticks too: the program ends once
    // the step is over.
    return !takeOverAsked_ && form_.isVisible();
}

bool ReplayPlayer::ViewerKey(int key) {
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_P:
        SetPaused(!paused_);
        return true;
    case Qt::Key_Plus:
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
    if (event->type() == QEvent::UpdateRequest && watched == &form_) {
        if (HoldsPaint()) {
            paintOwed_ = true;
            return true;
        }
        letPaint_ = false;
        return false;
    }
    // The hands' own events are sent, never spontaneous: what comes from the
    // window system while they press (a box's ticks let events in) is the viewer's.
    const bool hands = hands_.Sending() && !event->spontaneous();
    // EXIT in the recording ends the recorded game, not the viewer's window.
    if (!live_ && hands && event->type() == QEvent::Close && watched == &form_) {
        event->ignore();
        return true;
    }
    if (live_ || hands || !IsPlayerInput(event->type()) || !watched->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const bool onGame = window == &form_;
    const bool onControls = window && window->parentWidget() == &form_ &&
                            window->objectName() == QLatin1String("ReplayControls");
    if (!onGame && !onControls)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && key->modifiers() == Qt::NoModifier && ViewerKey(key->key()))
            return true;
        if (key->modifiers() == Qt::ShiftModifier && key->key() == Qt::Key_Plus)
            return ViewerKey(key->key());
        // The button says "(T)": a capital T takes over as well.
        if (!key->isAutoRepeat() && key->modifiers() == Qt::ShiftModifier &&
            key->key() == Qt::Key_T)
            return ViewerKey(key->key());
    }
    return onGame;
}

} // namespace rollopack::ui
