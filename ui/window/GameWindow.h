// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameWon.h"
#include "core/Random.h"
#include "game/Engine.h"
#include "game/Pace.h"
#include "ui/desktop/PlayerChoices.h"
#include "ui/ports/QtClock.h"
#include "ui/ports/QtScreen.h"

#include <QLocale>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QStackedWidget;

namespace rollopack {
class Boundary;
struct PlayerEvent;
struct PlayerAction;
} // namespace rollopack

namespace rollopack::replay {
class GameRecorder;
class MirroredRecording;
class PlayerSight;
class RecordBook;
class RecordingStore;
} // namespace rollopack::replay

namespace rollopack::ui {

class FirstInputGuard;
class KeyPreview;
class LazyPages;
class MessageLogWindow;
class PaceControl;

struct WindowOptions {
    QString appDir;    // the program folder
    QString saveFile;  // the save file's full path; empty: save/rlp.sav in appDir
    uint32_t seed = 0; // the random generator's one seed
    QLocale locale;    // gives the thousands separator
    QtClock::Firing firing = QtClock::Firing::Timer;
    Dialogs* dialogs = nullptr; // nullptr: Qt message boxes over the window
    // Where the game records what the player does; nullptr: no recording.
    std::shared_ptr<replay::RecordingStore> recording;
    // The game wanted a recording and could not start one: the player is told.
    bool recordingRefused = false;
    // The player's records, each with its game's recording when there is one;
    // nullptr: no records (a watched replay).
    std::shared_ptr<replay::RecordBook> records;
    // The player's choices file: read when the window opens, written when the
    // player changes a choice; empty: the defaults, kept for this run only.
    QString choicesFile;
};

// The game's one window: it builds the seven pages, gives the engine its ports
// and wires each control to its player action. Every event reaches the engine
// through the game's one boundary.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 975;
    static constexpr int ClientHeight = 632;

    explicit GameWindow(const WindowOptions& options);
    ~GameWindow() override;

    Engine& engine() { return *engine_; }
    QtScreen& screen() { return *screen_; }
    // The game's clock with the player's pace over it; the timer below it.
    PacedClock& clock() { return *clock_; }
    QtClock& timer() { return *timer_; }
    const PlayerChoices& choices() const { return choices_; }
    QStackedWidget* pageControl() const { return pageControl_; }
    // What a player could press now.
    const replay::PlayerSight& sight() const { return *sight_; }
    // Whether a tick of the clock is running now.
    bool TickRunning() const;
    // The widget a key typed now goes to first.
    QWidget* KeyTarget() const;
    // Whether the new game has been set up.
    bool activated() const;
    // Says once, in a box over the window, that the game is not recorded.
    void TellNotRecorded(bool fromStart);
    // The records the window keeps, or nullptr.
    const replay::RecordBook* records() const { return records_.get(); }
    // Opens the records window beside the game (R on the title and main pages).
    void OpenRecords();
    // The message log's window beside the game (L, or a click on the notice line).
    void OpenMessageLog();
    // The log's window, or nullptr before it was first opened.
    MessageLogWindow* messageLog() const { return messageLog_; }

    // The new game, once: right after the window's first frame, or at the first
    // input to it if that comes sooner. Later calls do nothing.
    void FormActivate();
    // The clock's tick. No tick runs inside another, nor while a tick's box is open.
    void Timer1Timer();

    // The player's pace, by the pace strip or the keys: never the game's, never
    // recorded. The speed is kept in the player's choices.
    void TogglePause();
    void ChooseSpeed(int32_t speed);

signals:
    // Dragging a page's background asks the window system to move the window.
    void systemMoveRequested();
    // An event of the game (an action, a key, a tick) has run: what shows the
    // game's figures outside the pages looks again.
    void gameChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakePages();
    // A page's controls meet their actions when the page is built.
    void WireActions(QWidget* sheet);
    void Wire(const PlayerAction& action);
    void WireCheckBoxes(QWidget* sheet);
    void PlaceOnDesktop();
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // The player's choice from the log's window: the game follows it, and it lasts.
    void ChooseNoticesInLog(bool inLog);
    // The keys the window answers itself, before the focused control and the
    // game: which it takes now, and what one does.
    bool KeepsKey(int key, Qt::KeyboardModifiers modifiers) const;
    void WindowKey(int key);
    bool OnMainPage() const;
    // The pace strip says the pace; a changed speed is kept.
    void PaceChanged();
    // An event at the game's boundary; then whatever shows the game outside the
    // pages hears of it.
    void Pass(const PlayerEvent& event);
    // A win told during the event now ending: its record, once the recorder
    // has written the event.
    void KeepRecord();
    void TellRecords(const QString& text, const char* boxName);

    QStackedWidget* pageControl_ = nullptr;
    std::unique_ptr<LazyPages> pages_;
    std::unique_ptr<replay::PlayerSight> sight_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<replay::GameRecorder> recorder_;
    std::unique_ptr<Dialogs> recordedDialogs_;
    Dialogs* dialogs_ = nullptr;
    std::unique_ptr<Random> random_;
    std::unique_ptr<QtScreen> screen_;
    std::unique_ptr<QtClock> timer_;
    std::unique_ptr<PacedClock> clock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Boundary> boundary_;
    KeyPreview* keyPreview_ = nullptr;
    FirstInputGuard* firstInput_ = nullptr;
    bool toldNotRecorded_ = false;
    std::shared_ptr<replay::RecordBook> records_;
    std::shared_ptr<replay::MirroredRecording> mirror_;
    std::optional<GameWon> won_;
    int passing_ = 0; // events passing now, one inside another's box
    MessageLogWindow* messageLog_ = nullptr;
    PaceControl* pace_ = nullptr;
    QString choicesFile_;
    PlayerChoices choices_;
};

} // namespace rollopack::ui
