// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Dialogs.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::ui {

class RecordingStore;

// Writes what the player does as a script of the driver, so that
// `rollopack-script` plays the same game again: the seed first, then each
// action as the line that presses it, preceded by what the driver needs queued
// before it (the typed text, copies of loaded files, answers, ticks inside its
// boxes), with the clock's ticks between actions as `tick N`.
//
// Ticks only count; lines are kept in memory and handed to the store after each
// action. A store that fails ends the recording, never the game.
class GameRecorder {
public:
    GameRecorder(std::shared_ptr<RecordingStore> store, uint32_t seed);
    ~GameRecorder();

    bool Recording() const { return store_ != nullptr; }

    // A player's action: Begin before it runs, End with its line after it.
    void BeginAction();
    void EndAction(const std::string& line);
    // A line the driver needs before the action now running (after BeginAction).
    void Before(const std::string& line);
    // Keeps a copy of the file the action now running reads as target (a path of
    // the game folder), and writes the line that puts it back; stem and extension
    // name the copy.
    void KeepFile(const QString& source, const std::string& target, const std::string& stem,
                  const std::string& extension);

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
    void FlushTicks();
    void Write();
    void Stop();

    std::shared_ptr<RecordingStore> store_;
    std::string buffer_; // lines not yet handed to the store
    std::string before_; // the running action's lines before its own
    long long pendingTicks_ = 0;
    int actionDepth_ = 0;
    int tickDepth_ = 0;
    // Ticks that ran while each box of the running action was open.
    std::vector<long long> boxTicks_;
    // For each open box: its place in boxTicks_, or -1 for a box of a tick.
    std::vector<int> openBoxes_;
    int copies_ = 0;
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

} // namespace rollopack::ui
