// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rollopack {
class Engine;
}

namespace rollopack::replay {

// The window a script plays on, as the driver and the watched replay each
// have it. What differs between the two is here; the rest is the player's.
class LineTarget {
public:
    virtual ~LineTarget() = default;
    // A command line is about to play (the driver prints it).
    virtual void Begins(const std::string& text) { (void)text; }
    // Presses a click, select, type or key line as a player's hand would; the
    // refusal's text when the player could not. Throws Unreadable.
    virtual std::optional<std::string> Press(const ScriptLine& line) = 0;
    // A press the player could not make: the driver says so and goes on, a
    // replay stops there (throws).
    virtual void Refused(const std::string& why) = 0;
    // The clock, as its timer fires it; whether it runs; whether one of its
    // ticks is running now (its boxes take no queued ticks).
    virtual bool ClockOn() const = 0;
    virtual void FireClock() = 0;
    virtual bool TickRunning() const = 0;
    // A count of ticks found the clock off after so many.
    virtual void ClockOff(long long done) { (void)done; }
    // Between two of a box's ticks: false ends them there (the viewer took
    // over). A window keeps answering here.
    virtual bool Breathe() { return true; }
    // The lines that only look or take pictures: show, state, page, clock,
    // chart, records, shot, shot-chart, log.
    virtual void Look(const ScriptLine& line) = 0;
};

// Where a `file` line's copy comes from and where it may go. Every copy is
// read through `read`, at most the game's own file's size; it goes where the
// game reads the file only where `mayWrite` allows, and elsewhere must be what
// the game already has there (the game's data is never written by a replay).
using CopyReader =
    std::function<std::vector<uint8_t>(const std::string& copy, std::size_t maxBytes)>;
struct CopyPolicy {
    CopyReader read;
    std::function<bool(const std::string& path)> mayWrite;
};

// Every copy the script names, read before its first line plays, so that a
// recording changed or pruned while it plays plays as it was opened; each at
// most the largest file the game writes, and when it plays at most its own
// file's size. Throws Unreadable.
CopyReader ReadCopiesFirst(const ScriptText& script, const CopyReader& read);

// What one step played.
enum class Played {
    Nothing, // a line that queues, looks or puts a copy back
    Action,  // a press
    Tick,    // one tick of the clock
    End,     // the script has no more lines
};

// Plays a script's lines on a window, for the script driver and the watched
// replay alike: presses as a player's hand, the clock's ticks, the boxes with
// their queued answers and the ticks that ran while each was open, and the
// copies of the files the game read. One step is one line, or one tick of a
// `tick N` line, so that a window can pace, pause or hand over between two.
class LinePlayer {
public:
    LinePlayer(ScriptSource& source, LineTarget& target, Engine& engine, CopyPolicy copies);

    // Throws Unreadable for a line that cannot be read or played.
    Played Step();
    // The rest of the line now playing, all its ticks.
    Played PlayLine();

    // The line of the step last taken; 0 before the first.
    int Line() const { return line_; }
    const std::string& LineText() const { return text_; }

    // A box of the game opens: the ticks that ran while the player had it
    // open (none for a box of a tick), then its answer, yes for a box that
    // asks nothing and for a question with none queued.
    bool BoxOpens(bool question);

private:
    Played Play(const ScriptLine& line);
    Played FireOne();
    void FireTicks(long long count);
    void File(const ScriptLine& line);

    ScriptSource& source_;
    LineTarget& target_;
    Engine& engine_;
    CopyPolicy copies_;
    BoxQueue boxes_;
    long long ticksLeft_ = 0; // of the tick line now playing
    long long ticksDone_ = 0;
    int commands_ = 0;
    int line_ = 0;
    std::string text_;
};

// The game's boxes as a script answers them; how a box shows is left to the
// kind of boxes.
class AnsweredBoxes : public Dialogs {
public:
    void SetPlayer(LinePlayer* player) { player_ = player; }

protected:
    bool Opens(bool question) { return player_ ? player_->BoxOpens(question) : true; }

private:
    LinePlayer* player_ = nullptr;
};

} // namespace rollopack::replay
