// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameRecorder.h"

#include "ui/Recordings.h"

#include <QtGlobal>

#include <utility>

namespace rollopack::ui {

// The heading and the seed go to the store at once, so a store that cannot be written ends the
// recording here, before the first action.
GameRecorder::GameRecorder(std::shared_ptr<RecordingStore> store, uint32_t seed)
    : store_(std::move(store)) {
    buffer_ = "# A game of Rollopack; play it again with: rollopack-script FILE\nseed " +
              std::to_string(seed) + "\n";
    Write();
}

GameRecorder::~GameRecorder() {
    Finish();
}

void GameRecorder::BeginAction() {
    // An action begun inside another only raises the depth: before_ and boxTicks_ belong to the
    // outermost one, and the inner one's own line is not written.
    if (actionDepth_++ > 0)
        return;
    FlushTicks();
    before_.clear();
    boxTicks_.clear();
}

void GameRecorder::EndAction(const std::string& line) {
    if (actionDepth_ == 0 || --actionDepth_ > 0)
        return;
    buffer_ += before_;
    before_.clear();
    // Each box of the action takes the next count in the driver; the last
    // boxes without ticks need none.
    while (!boxTicks_.empty() && boxTicks_.back() == 0)
        boxTicks_.pop_back();
    // The counts go by position. With 0, 3, 0, 0 the loop above leaves 0, 3, and the line "boxtick
    // 0" must stay so that the 3 falls to the second box.
    for (long long ticks : boxTicks_)
        buffer_ += "boxtick " + std::to_string(ticks) + "\n";
    boxTicks_.clear();
    buffer_ += line + "\n";
    Write();
}

void GameRecorder::Before(const std::string& line) {
    before_ += line + "\n";
}

void GameRecorder::KeepFile(const QString& source, const std::string& target,
                            const std::string& stem, const std::string& extension) {
    if (!store_)
        return;
    // One counter serves every stem, so no name comes twice in a recording: load-1.sav, then
    // scen2-2.rlp.
    const std::string name = stem + "-" + std::to_string(++copies_) + extension;
    if (!store_->Keep(source, QString::fromStdString(name))) {
        Stop();
        return;
    }
    Before("file " + target + " " + name);
}

void GameRecorder::TickBegins() {
    ++tickDepth_;
}

void GameRecorder::TickEnds() {
    if (tickDepth_ > 0)
        --tickDepth_;
    // A tick is charged to the innermost open box if the running action opened it. Otherwise it
    // waits in pendingTicks_ for the next flush, after the line of an action still running.
    if (actionDepth_ > 0 && !openBoxes_.empty() && openBoxes_.back() >= 0)
        ++boxTicks_[static_cast<std::size_t>(openBoxes_.back())];
    else
        ++pendingTicks_;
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

// If four ticks have ended and the fifth asks, "tick 4" and the answer are buffered, and the fifth
// is counted in a later tick line.
void GameRecorder::Answered(bool yes) {
    const std::string line = yes ? "answer yes" : "answer no";
    if (actionDepth_ > 0) {
        Before(line);
        return;
    }
    // A tick's question: the ticks before this one first, since this tick
    // counts when it ends.
    FlushTicks();
    buffer_ += line + "\n";
}

void GameRecorder::Finish() {
    FlushTicks();
    Write();
}

void GameRecorder::FlushTicks() {
    if (pendingTicks_ > 0)
        buffer_ += "tick " + std::to_string(pendingTicks_) + "\n";
    pendingTicks_ = 0;
}

void GameRecorder::Write() {
    if (store_ && !buffer_.empty() && !store_->Append(buffer_))
        Stop();
    // Emptied even without a store, so a stopped recording does not pile up lines in memory.
    buffer_.clear();
}

void GameRecorder::Stop() {
    // The store is dropped below, so the warning comes once.
    if (store_)
        qWarning("rollopack: the recording cannot be written; the game goes on without it");
    store_.reset();
    buffer_.clear();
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

} // namespace rollopack::ui
