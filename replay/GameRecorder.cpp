// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/GameRecorder.h"

#include "core/FileIo.h"
#include "display/Controls.h"
#include "game/Engine.h"
#include "game/PlayerActions.h"
#include "replay/PlayerSight.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace rollopack::replay {

GameRecorder::GameRecorder(std::shared_ptr<RecordingStore> store, uint32_t seed,
                           const PlayerSight* sight)
    : store_(std::move(store)), sight_(sight) {
    buffer_ = RecordingHeader() + "\n";
    Add(buffer_, SeedLine(seed));
    Write();
}

GameRecorder::~GameRecorder() {
    Finish();
}

void GameRecorder::Before(Engine& engine, const PlayerEvent& event) {
    switch (event.kind) {
    case PlayerEvent::Kind::Tick:
        TickBegins();
        return;
    case PlayerEvent::Kind::Key:
        // F9 is the one key the game reacts to; other keys reach it as clicks.
        if (event.f9)
            BeginAction();
        return;
    case PlayerEvent::Kind::Press:
    case PlayerEvent::Kind::Release:
    case PlayerEvent::Kind::Toggle:
        break;
    }
    BeginAction();
    Typed(engine);
    if (event.action)
        for (const GameFileRead& file : FilesRead(engine, *event.action))
            KeepFile(file);
}

void GameRecorder::After(Engine&, const PlayerEvent& event) {
    switch (event.kind) {
    case PlayerEvent::Kind::Tick:
        TickEnds();
        return;
    case PlayerEvent::Kind::Key:
        if (event.f9)
            EndAction(KeyLine("F9", event.ctrl, event.shift, event.alt));
        return;
    case PlayerEvent::Kind::Press:
        EndAction(ClickLine(event.action->Control));
        return;
    case PlayerEvent::Kind::Release:
        EndAction(SelectLine(event.action->Control, event.line));
        return;
    case PlayerEvent::Kind::Toggle:
        EndAction(ClickLine(event.control));
        return;
    }
}

// The driver can type only where the player could: on the foil list's page.
void GameRecorder::Typed(Engine& engine) {
    if (!sight_ || CouldPress(*sight_, control::FoilCombo) != Reach::Pressable)
        return;
    const std::string text = engine.Context().screen.ComboText(control::FoilCombo);
    if (text == typed_)
        return;
    typed_ = text;
    Before(TypeLine(control::FoilCombo, text));
}

void GameRecorder::BeginAction() {
    if (actionDepth_++ > 0)
        return;
    FlushTicks();
    before_.clear();
    boxTicks_.clear();
    boxTail_.clear();
    boxTailTicks_ = 0;
}

void GameRecorder::EndAction(const ScriptLine& line) {
    if (actionDepth_ == 0 || --actionDepth_ > 0)
        return;
    buffer_ += before_;
    before_.clear();
    // Each box of the action takes the next count in the driver; the last
    // boxes without ticks need none.
    while (!boxTicks_.empty() && boxTicks_.back() == 0)
        boxTicks_.pop_back();
    for (long long ticks : boxTicks_)
        Add(buffer_, BoxTickLine(ticks));
    boxTicks_.clear();
    boxTail_.clear();
    boxTailTicks_ = 0;
    Add(buffer_, line);
    Write();
}

void GameRecorder::Before(const ScriptLine& line) {
    Add(before_, line);
}

void GameRecorder::KeepFile(const GameFileRead& file) {
    if (!store_)
        return;
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadFileBytes(file.Path, file.MaxBytes);
    } catch (const std::exception&) {
        return; // the game reports it; a replay without it meets the same
    }
    const std::string name = file.CopyStem + "-" + std::to_string(++copies_) + file.CopyExtension;
    if (!store_->Keep(bytes, name)) {
        Stop();
        return;
    }
    Before(FileLine(file.Name, name));
}

void GameRecorder::TickBegins() {
    ++tickDepth_;
}

void GameRecorder::TickEnds() {
    if (tickDepth_ > 0)
        --tickDepth_;
    if (actionDepth_ > 0 && !openBoxes_.empty() && openBoxes_.back() >= 0) {
        ++boxTicks_.at(static_cast<std::size_t>(openBoxes_.back()));
        ++boxTailTicks_;
        WritePending();
    } else {
        ++pendingTicks_;
        if (actionDepth_ == 0)
            WritePending();
    }
}

void GameRecorder::BoxOpens() {
    if (actionDepth_ > 0 && tickDepth_ == 0) {
        openBoxes_.push_back(static_cast<int>(boxTicks_.size()));
        boxTicks_.push_back(0);
    } else {
        openBoxes_.push_back(-1);
    }
}

void GameRecorder::BoxCloses() {
    if (!openBoxes_.empty())
        openBoxes_.pop_back();
}

void GameRecorder::Answered(bool yes) {
    if (actionDepth_ > 0) {
        // A tick's question behind the action's box: in the tail too, before
        // the tick that asks, as below.
        if (tickDepth_ > 0 && !openBoxes_.empty() && openBoxes_.back() >= 0) {
            if (boxTailTicks_ > 0)
                Add(boxTail_, TickLine(boxTailTicks_));
            boxTailTicks_ = 0;
            Add(boxTail_, AnswerLine(yes));
        }
        Before(AnswerLine(yes));
        return;
    }
    // A tick's question: the ticks before this one first, since this tick
    // counts when it ends.
    FlushTicks();
    Add(buffer_, AnswerLine(yes));
}

void GameRecorder::Finish() {
    FlushTicks();
    Write();
}

void GameRecorder::Add(std::string& to, const ScriptLine& line) {
    to += FormatScriptLine(line) + "\n";
}

void GameRecorder::FlushTicks() {
    if (pendingTicks_ > 0)
        Add(buffer_, TickLine(pendingTicks_));
    pendingTicks_ = 0;
}

void GameRecorder::Write() {
    if (store_ && !buffer_.empty() && !store_->Append(buffer_))
        Stop();
    buffer_.clear();
}

// While an action's box is open, its ticks go as plain ticks, so that a game
// killed then replays to the same day. The action itself is not in the tail:
// it never ended, and its lines come only when it does.
void GameRecorder::WritePending() {
    std::string tail = buffer_;
    if (pendingTicks_ > 0)
        Add(tail, TickLine(pendingTicks_));
    if (actionDepth_ > 0) {
        tail += boxTail_;
        if (boxTailTicks_ > 0)
            Add(tail, TickLine(boxTailTicks_));
    }
    if (store_ && !store_->Pending(tail))
        Stop();
}

void GameRecorder::Stop() {
    const bool wasRecording = store_ != nullptr;
    if (wasRecording)
        std::fputs("rollopack: the recording cannot be written; the game goes on without it\n",
                   stderr);
    store_.reset();
    buffer_.clear();
    if (wasRecording && onStop_)
        onStop_();
}

void RecordedDialogs::Message(const std::string& text) {
    recorder_.BoxOpens();
    inner_.Message(text);
    recorder_.BoxCloses();
}

bool RecordedDialogs::Question(const std::string& text) {
    recorder_.BoxOpens();
    const bool yes = inner_.Question(text);
    recorder_.BoxCloses();
    recorder_.Answered(yes);
    return yes;
}

void RecordedDialogs::Error(const std::string& text) {
    recorder_.BoxOpens();
    inner_.Error(text);
    recorder_.BoxCloses();
}

} // namespace rollopack::replay
