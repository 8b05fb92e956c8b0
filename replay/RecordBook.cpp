// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/RecordBook.h"

#include "core/FileIo.h"
#include "replay/ScriptLine.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace rollopack::replay {

namespace fs = std::filesystem;

namespace {

// Keeps the records of won games and, beside them, the recording of the game that set each. The
// constructor loads the records file; Win puts a better result into records_, then writes the
// recording's folder and after it the records file. RecordingOf finds that folder again through
// the same PlaceName. With an empty folder name the records live in memory alone.
constexpr const char* DifficultyNames[] = {"", "EASY", "NORMAL", "HARD"};

std::vector<uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The records folder, made private to the player when it is new. Anything but
// a folder there (a link too) is refused.
void MakeFolder(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status))
            throw FileError("the records folder " + folder + " is not a folder");
        return;
    }
    // create_directories also returns false when the folder already exists, so only false together
    // with an error is a failure.
    if (!fs::create_directories(folder, error) && error)
        throw FileError("cannot make " + folder + ": " + error.message());
    fs::permissions(folder, fs::perms::owner_all, error);
}

} // namespace

RecordBook::RecordBook(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty())
        Read();
}

// A file the game did not write as it writes it is refused in one line, moved
// aside (never overwritten) and the records start afresh; when it cannot be
// moved, no record of this run is written over it.
void RecordBook::Read() {
    const fs::path path = fs::path(folder_) / RecordsFileName;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // No file yet is no refusal: the records start empty and stay writable.
    if (!fs::exists(status))
        return;
    std::string why;
    try {
        // Thrown inside the try so that a link takes the same way out as a file that cannot be
        // decoded.
        if (fs::is_symlink(status))
            throw FileError("a link, not a file");
        records_ = DecodeRecords(ReadFileBytes(path.string(), MaxRecordsBytes + 1));
        return;
    } catch (const std::exception& e) {
        why = e.what();
    }
    records_.clear();
    fs::rename(path, fs::path(folder_) / RefusedRecordsName, error);
    if (error) {
        // Win still updates records_ in memory but stops before it writes.
        writable_ = false;
        refusal_ = "The records file " + path.string() + " was refused (" + why +
                   "); it is left as it is and no record is kept this time.";
    } else {
        refusal_ = "The records file " + path.string() + " was refused (" + why +
                   "); it was moved aside to " + RefusedRecordsName +
                   " and the records start afresh.";
    }
}

std::optional<NewRecord> RecordBook::Win(const GameWon& win, int64_t now,
                                         const std::optional<RecordingCopy>& recording) {
    const std::optional<Record> record = RecordOf(win, now);
    if (!record)
        return std::nullopt;
    NewRecord set{.record = *record, .beaten = std::nullopt, .trouble = {}};
    // Copied out before Improve changes records_, or the beaten record would be lost to the
    // caller.
    for (const Record& r : records_)
        if (SamePlace(r, *record))
            set.beaten = r;
    if (!Improve(records_, *record))
        return std::nullopt;
    // Rises as soon as records_ has changed, whether or not the writing below succeeds.
    ++version_;
    if (folder_.empty())
        return set;
    if (!writable_) {
        set.trouble = "The record is not written: the refused records file is still in its place.";
        return set;
    }
    try {
        MakeFolder(folder_);
        // A recording that cannot be kept only fills trouble; the records file is still written
        // after it.
        set.trouble = KeepRecording(*record, recording);
        WriteFileAtomically((fs::path(folder_) / RecordsFileName).string(),
                            EncodeRecords(records_));
    } catch (const std::exception& e) {
        set.trouble = std::string("The record could not be written: ") + e.what();
    }
    return set;
}

// Written whole in a new folder, then put in the place of the beaten record's
// game, so that the folder never holds half of one game. What cannot be
// written leaves no recording for the place.
std::string RecordBook::KeepRecording(const Record& record,
                                      const std::optional<RecordingCopy>& recording) {
    const fs::path place = fs::path(folder_) / PlaceName(record);
    const fs::path fresh = fs::path(folder_) / ("." + PlaceName(record) + ".new");
    std::error_code error;
    // Clears what an interrupted run left behind; create_directory returns false for an existing
    // folder, which would refuse the recording.
    fs::remove_all(fresh, error);
    if (!recording) {
        // The old folder holds the beaten record's game, which must not stand for the new one.
        fs::remove_all(place, error);
        return "This game's recording is not kept: the game was not recorded whole.";
    }
    try {
        if (!fs::create_directory(fresh))
            throw FileError("cannot make " + fresh.string());
        for (const auto& [name, bytes] : recording->copies) {
            // The script's own name is reserved for the script written after the copies.
            if (!IsCopyName(name) || name == RecordingScriptName)
                continue;
            WriteFileAtomically((fresh / name).string(), bytes);
        }
        WriteFileAtomically((fresh / RecordingScriptName).string(), BytesOf(recording->script));
        // The old folder goes first because a rename cannot replace a folder that has files in it.
        fs::remove_all(place);
        fs::rename(fresh, place);
        return {};
    } catch (const std::exception& e) {
        fs::remove_all(fresh, error);
        fs::remove_all(place, error);
        return std::string("This game's recording could not be kept: ") + e.what();
    }
}

std::string RecordBook::RecordingOf(const Record& record) const {
    if (folder_.empty())
        return {};
    const fs::path place = fs::path(folder_) / PlaceName(record);
    std::error_code error;
    // symlink_status does not follow links, so a link in place of the folder or the script counts
    // as no recording.
    if (!fs::is_directory(fs::symlink_status(place, error)) ||
        !fs::is_regular_file(fs::symlink_status(place / RecordingScriptName, error)))
        return {};
    return place.string();
}

std::string RecordText(const Record& record) {
    // Difficulty indexes DifficultyNames unchecked, so it must be 0 to 3 for a numbered level.
    // Level 2, Difficulty 3, Days 1 and Loaded give "level 2 HARD: 1 day, loaded".
    std::string text = record.Level == 0 ? std::string("free game")
                                         : "level " + std::to_string(record.Level) + " " +
                                               DifficultyNames[record.Difficulty];
    text += ": " + std::to_string(record.Days) + (record.Days == 1 ? " day" : " days");
    if (record.CtrlF9)
        text += ", Ctrl+F9";
    if (record.Loaded)
        text += ", loaded";
    return text;
}

} // namespace rollopack::replay
