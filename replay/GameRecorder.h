// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"
#include "game/Boundary.h"
#include "game/PlayerActions.h"
#include "replay/ScriptLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rollopack::replay {

class PlayerSight;

// Where a recording's bytes go. Either call may fail (full disk, read-only
// folder); the recorder then stops recording and the game goes on.
class RecordingStore {
public:
    virtual ~RecordingStore() = default;
    // Appends to the script.
    virtual bool Append(const std::string& bytes) = 0;
    // Keeps a copy of a file the game read beside the script, under a plain file name.
    virtual bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) = 0;
    // The lines not yet appended (the ticks since the last action), written
    // after the script without becoming part of it: the next Pending or Append
    // replaces them, so that a game killed mid-day keeps its ticks.
    virtual bool Pending(const std::string& tail) {
        (void)tail;
        return true;
    }
};

// The script's name inside a recording that keeps copies (a folder).
inline constexpr const char* RecordingScriptName = "recording.script";

// Writes what the player does as a script of the driver, so that
// `rollopack-script` plays the same game again: the seed first, then each
// action as the line that presses it, preceded by what the driver needs queued
// before it (the typed text, copies of the files it reads, answers, ticks
// inside its boxes), with the clock's ticks between actions as `tick N`.
//
// It watches the game's one boundary. Ticks count; lines are handed to the
// store after each action, and the ticks since then after each tick as its
// pending tail, those behind a box of an action still open too. A store that
// fails ends the recording, never the game; onStop hears of it once.
class GameRecorder : public BoundaryWatch {
public:
    // sight: where the player could type (the foil list's text); nullptr: nowhere.
    GameRecorder(std::shared_ptr<RecordingStore> store, uint32_t seed,
                 const PlayerSight* sight = nullptr);
    ~GameRecorder() override;

    bool Recording() const { return store_ != nullptr; }
    // Called once when the store fails and the recording ends.
    void SetOnStop(std::function<void()> onStop) { onStop_ = std::move(onStop); }

    void Before(Engine& engine, const PlayerEvent& event) override;
    void After(Engine& engine, const PlayerEvent& event) override;

    // A player's action: Begin before it runs, End with its line after it.
    void BeginAction();
    void EndAction(const ScriptLine& line);
    // A line the driver needs before the action now running (after BeginAction).
    void Before(const ScriptLine& line);
    // Keeps a copy of a file the action now running reads, and writes the line
    // that puts it back. A file that cannot be read is not kept.
    void KeepFile(const GameFileRead& file);

    // The clock's tick, around the engine's tick.
    void TickBegins();
    void TickEnds();

    // A box of the game opens and closes; a question's answer.
    void BoxOpens();
    void BoxCloses();
    void Answered(bool yes);

    // Writes the ticks since the last action.
    void Finish();

private:
    void Typed(Engine& engine);
    void Add(std::string& to, const ScriptLine& line);
    void FlushTicks();
    void Write();
    void WritePending();
    void Stop();

    std::shared_ptr<RecordingStore> store_;
    const PlayerSight* sight_;
    std::string buffer_; // lines not yet handed to the store
    std::string before_; // the running action's lines before its own
    long long pendingTicks_ = 0;
    int actionDepth_ = 0;
    int tickDepth_ = 0;
    // Ticks that ran while each box of the running action was open.
    std::vector<long long> boxTicks_;
    // The same ticks as plain lines, with their questions' answers, for the
    // pending tail while the action has not ended.
    std::string boxTail_;
    long long boxTailTicks_ = 0;
    // For each open box: its place in boxTicks_, or -1 for a box of a tick.
    std::vector<int> openBoxes_;
    int copies_ = 0;
    std::optional<std::string> typed_; // the foil list's text last recorded
    std::function<void()> onStop_;
};

// The game's boxes with their answers recorded.
class RecordedDialogs : public Dialogs {
public:
    RecordedDialogs(Dialogs& inner, GameRecorder& recorder) : inner_(inner), recorder_(recorder) {}

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    Dialogs& inner_;
    GameRecorder& recorder_;
};

} // namespace rollopack::replay
