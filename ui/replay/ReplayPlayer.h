// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/LinePlayer.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptText.h"
#include "ui/window/WindowTarget.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::ui {

class GameWindow;

// The folder a replay keeps its save file and history in, apart from the
// player's own: $XDG_STATE_HOME/rollopack/replay, or
// $HOME/.local/state/rollopack/replay; empty when neither is absolute.
QString ReplayFolder(const QString& xdgStateHome, const QString& home);

// The game's boxes while a replay plays: shown for a moment (none at the
// fastest speed) and closed with the recorded answer, the recorded ticks run
// while each is open. Once the viewer has taken over, the player's boxes.
class ReplayDialogs : public replay::AnsweredBoxes {
public:
    ReplayDialogs() = default;
    ~ReplayDialogs() override;

    // The player's boxes over the window, from the take-over on.
    void GoLive();
    // How long a box shows (0: not shown); whether to keep it open (paused).
    // Set by the player.
    std::function<int()> boxMs;
    std::function<bool()> holdBox;
    std::function<void(const std::string&)> shown;
    QWidget* window = nullptr;

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    bool Show(int kind, const std::string& text, bool question);

    std::unique_ptr<Dialogs> live_;
};

// Plays a recording in the real window, visibly, one step at a time at the
// speed the viewer picks, until its end or until the viewer takes the game
// over. It presses controls as a player's clicks do, through the window's
// wiring to the player actions and the one boundary, and only what a player
// could press then. The viewer's own clicks and keys on the game are held
// back until the take-over.
class ReplayPlayer : public QObject, public WindowTarget {
    Q_OBJECT
public:
    ReplayPlayer(GameWindow& form, ReplayDialogs& dialogs, replay::ScriptText& script,
                 replay::CopyPolicy copies);
    ~ReplayPlayer() override;

    // Runs when the game becomes the viewer's, before the game goes on.
    void SetOnTakeOver(std::function<void()> onTakeOver) { onTakeOver_ = std::move(onTakeOver); }
    // Hands the game over by itself at the end (continuing a game).
    void SetTakeOverAtEnd(bool atEnd) { takeOverAtEnd_ = atEnd; }

    void Start(std::size_t speed);

    bool Paused() const { return paused_; }
    bool Live() const { return live_; }
    bool Ended() const { return ended_; }
    const QString& Stopped() const { return stopped_; }
    // The text of the last box the replay met, shown or (at the fastest speed) not.
    const QString& LastBox() const { return lastBox_; }
    std::size_t Speed() const { return speed_; }
    int Line() const { return player_.Line(); }
    int LastLine() const { return script_.LastLine(); }

    void SetPaused(bool paused);
    void Faster();
    void Slower();
    void TakeOver();

    // What differs from the driver: a refusal stops the replay, and a box's ticks
    // let the viewer in.
    void Refused(const std::string& why) override;
    bool Breathe() override;
    // A replay writes nothing of its own: the lines that look are passed over.
    void Look(const replay::ScriptLine&) override {}

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();
    // How long the step just played shows, or -1 for one with nothing to see.
    int ShowsFor(replay::Played played) const;
    void End();
    void HandOver();
    void TellWhereItStopped();
    void Schedule(int ms);
    bool ViewerKey(int key);
    void ShowGame();
    bool HoldsPaint() const;

    ReplayDialogs& dialogs_;
    replay::ScriptText& script_;
    replay::LinePlayer player_;
    std::function<void()> onTakeOver_;
    QTimer timer_;
    QElapsedTimer slice_;
    QElapsedTimer shown_; // since the game was last shown
    bool paintOwed_ = false;
    bool letPaint_ = false;
    std::size_t speed_ = 0;
    bool paused_ = false;
    bool live_ = false;
    bool ended_ = false;
    bool busy_ = false;
    bool takeOverAsked_ = false;
    bool takeOverAtEnd_ = false;
    QString stopped_; // why the replay stopped before its end
    QString lastBox_;
};

} // namespace rollopack::ui
