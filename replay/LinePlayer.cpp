// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/LinePlayer.h"

#include "core/FileIo.h"
#include "core/HistoryFile.h"
#include "core/LogFile.h"
#include "core/SaveFile.h"
#include "game/Engine.h"
#include "game/PlayerActions.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

namespace rollopack::replay {

// Plays a script against a window. Step pulls one line from the source and Play hands it to the
// target, the box queue or File, while a tick line is spent one tick per step. Queued answers and
// box ticks wait in boxes_ until the game opens a box and BoxOpens takes them, so their lines must
// come before the press that opens it. ReadCopiesFirst wraps a reader so that later file lines are
// served from memory.
CopyReader ReadCopiesFirst(const ScriptText& script, const CopyReader& read) {
    constexpr std::size_t Largest = std::max({SaveFileBytes, MaxHistoryBytes, MaxLogBytes});
    auto copies = std::make_shared<std::map<std::string, std::vector<uint8_t>>>();
    for (const ScriptLine& line : script.FileLines())
        if (!copies->count(line.text))
            (*copies)[line.text] = read(line.text, Largest);
    // The returned reader shares ownership of the map, so the copies live as long as it does.
    return [copies](const std::string& name, std::size_t maxBytes) {
        const auto found = copies->find(name);
        if (found == copies->end())
            throw Unreadable("no copy " + name);
        // The early read allowed the largest of the limits; the limit of the file being put back
        // is known only here.
        if (found->second.size() > maxBytes)
            throw Unreadable("the copy " + name + " is larger than the game's own file");
        return found->second;
    };
}

LinePlayer::LinePlayer(ScriptSource& source, LineTarget& target, Engine& engine, CopyPolicy copies)
    : source_(source), target_(target), engine_(engine), copies_(std::move(copies)) {}

Played LinePlayer::Step() {
    // A tick line in progress is spent before the next line is read.
    if (ticksLeft_ > 0)
        return FireOne();
    int number = 0;
    if (!source_.Next(text_, number))
        return Played::End;
    line_ = number;
    target_.Begins(text_);
    const ScriptLine line = ReadCommand(text_, commands_ == 0);
    ++commands_;
    return Play(line);
}

Played LinePlayer::PlayLine() {
    Played played = Step();
    // For `tick 3`, Step fires one and this loop the other two. FireOne zeroes ticksLeft_ when the
    // clock is off, which ends the loop early.
    while (ticksLeft_ > 0)
        FireOne();
    return played;
}

Played LinePlayer::Play(const ScriptLine& line) {
    switch (line.kind) {
    case Command::Click:
    case Command::Select:
    case Command::Type:
    case Command::Key:
        if (const std::optional<std::string> refused = target_.Press(line))
            target_.Refused(*refused);
        return Played::Action;
    case Command::Tick:
        // A tick line without a number is one tick; a count of 0 plays nothing.
        ticksLeft_ = line.number.value_or(1);
        ticksDone_ = 0;
        return ticksLeft_ > 0 ? FireOne() : Played::Nothing;
    case Command::Answer:
        boxes_.QueueAnswer(line.yes);
        return Played::Nothing;
    case Command::BoxTick:
        boxes_.QueueBoxTicks(line.number.value_or(0));
        return Played::Nothing;
    case Command::File:
        File(line);
        return Played::Nothing;
    case Command::Show:
    case Command::State:
    case Command::Page:
    case Command::Clock:
    case Command::Chart:
    case Command::Records:
    case Command::Shot:
    case Command::ShotChart:
    case Command::Log:
        target_.Look(line);
        return Played::Nothing;
    case Command::Seed:
        // The window was seeded before its new game.
        return Played::Nothing;
    }
    return Played::Nothing;
}

// One tick of the tick line now playing; the rest of the line is passed over
// once the clock is off.
Played LinePlayer::FireOne() {
    if (!target_.ClockOn()) {
        target_.ClockOff(ticksDone_);
        ticksLeft_ = 0;
        return Played::Nothing;
    }
    // Counted before the clock fires, so a tick that throws is not fired again by the next step.
    --ticksLeft_;
    ++ticksDone_;
    target_.FireClock();
    return Played::Tick;
}

// A box's ticks: a window keeps answering between two of them, and a viewer
// who takes over ends them there.
void LinePlayer::FireTicks(long long count) {
    for (long long done = 0; done < count; ++done) {
        if (!target_.ClockOn()) {
            target_.ClockOff(done);
            return;
        }
        target_.FireClock();
        if (!target_.Breathe())
            return;
    }
}

bool LinePlayer::BoxOpens(bool question) {
    // The ticks run before the answer is taken: a question asked by one of them is answered before
    // the outer one, the order in which the recorder writes them.
    if (const long long ticks = boxes_.TakeBoxTicks(target_.TickRunning()); ticks > 0)
        FireTicks(ticks);
    return question ? boxes_.TakeAnswer() : true;
}

namespace {

bool SameBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::size_t maxBytes) {
    try {
        // One byte over the limit is allowed, so a longer file on disk cannot match a copy of at
        // most maxBytes.
        return ReadFileBytes(path, maxBytes + 1) == bytes;
    } catch (const std::exception&) {
        // A missing or unreadable file counts as different, so File goes on to write it.
        return false;
    }
}

} // namespace

// A copy goes back where the game reads the file: only a file some player
// action reads (its row says which), written as SAVE writes, never through a
// link; a file that is already the same is left alone.
void LinePlayer::File(const ScriptLine& line) {
    const std::optional<GameFileRead> file = GameFileNamed(engine_, line.name);
    if (!file)
        throw Unreadable("no game file " + line.name);
    if (!copies_.read)
        throw Unreadable("no folder to read the copy " + line.text + " from");
    const std::vector<uint8_t> bytes = copies_.read(line.text, file->MaxBytes);
    // Compared before mayWrite is asked, so a file that may not be written still passes when its
    // bytes already match.
    if (SameBytes(file->Path, bytes, file->MaxBytes))
        return;
    if (copies_.mayWrite && !copies_.mayWrite(file->Path))
        throw Unreadable("the recording's " + line.name + " is not this game's");
    try {
        std::filesystem::create_directories(std::filesystem::path(file->Path).parent_path());
        WriteFileAtomically(file->Path, bytes);
    } catch (const std::exception& e) {
        throw Unreadable("cannot write " + file->Path + ": " + e.what());
    }
}

} // namespace rollopack::replay
