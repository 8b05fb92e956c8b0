// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/GameRecorder.h"
#include "replay/RecordingFiles.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace rollopack::replay {

class HeldRecording;

// How many recordings the folder keeps.
inline constexpr int KeptRecordings = 10;

// A recording's name: its start time "yyyy-MM-dd_HH-mm-ss", then "-N" (N of
// one to six digits) when two start in one second, then ".script" on a file.
struct RecordingName {
    std::string stamp;
    int number = 1;
};
// The name's parts, or false for a name of another shape.
bool ParseRecordingName(const std::string& name, RecordingName& parsed);

// The start time as a recording's name gives it.
std::string RecordingStamp(const std::tm& start);
// The local time now.
std::tm LocalTimeNow();

// One run's recording on disk: NAME.script in folder, named by the start time;
// once it keeps a copy it becomes the folder NAME/ holding recording.script and
// the copies. Appends go straight to the file, in the small pieces the recorder
// hands over. A write cut short (a full disk) takes the file back to the end of
// the last whole write, so that the file never ends in half a line, and fails:
// every later write fails too.
class RecordingFile : public RecordingStore {
public:
    // Starts a recording in folder (made when missing) and removes the oldest
    // recordings there beyond keep. nullptr when the folder cannot be written.
    static std::unique_ptr<RecordingFile> Start(const std::string& folder, const std::tm& start,
                                                int keep = KeptRecordings);
    // Starts a recording that no one takes for one until it is whole (a
    // take-over writes a whole recording at once): under a hidden name that
    // NewestRecording and PruneRecordings pass over, until Publish. What a kill
    // left of such a recording long ago is removed first.
    static std::unique_ptr<RecordingFile> StartHidden(const std::string& folder,
                                                      const std::tm& start);
    // A hidden recording that was never published is removed.
    ~RecordingFile() override;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    bool Append(const std::string& bytes) override;
    bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) override;
    bool Pending(const std::string& tail) override;

    // Gives a hidden recording its name by its start time and removes the
    // oldest recordings beyond keep. False when it cannot be renamed; the
    // recording is then removed and every later write fails.
    bool Publish(int keep = KeptRecordings);

    // The script's path now (it moves into the folder with the first copy).
    std::string ScriptPath() const;

private:
    static std::unique_ptr<RecordingFile> Create(const std::string& folder, const std::tm& start,
                                                 bool hidden);
    RecordingFile(std::string path, Folder folder, std::string stamp, std::string name, int fd,
                  bool hidden);
    bool CutBack();
    void Remove();

    std::string path_; // the recordings folder as named
    Folder folder_;
    std::string stamp_;             // the start time
    std::string name_;              // the recording's name now, without extension
    std::vector<std::string> kept_; // the copies written
    int fd_;
    int ownFolder_ = -1; // the recording's folder, once it keeps a copy
    bool hidden_;
    bool broken_ = false;
    long long end_ = 0;     // the script's appended bytes
    long long tailEnd_ = 0; // and its pending tail after them
};

// The newest recording in folder (a script file or a recording's folder, by
// its name's start time), or empty when there is none. Links are passed over.
std::string NewestRecording(const std::string& folder);

// The newest recording in folder that the game can play: its script read and
// checked as a replay reads it (a last line cut short left out), a line it
// cannot read refusing it; empty when none can be played.
std::string NewestPlayableRecording(const std::string& folder);

// Removes the oldest recordings in folder (by their names' start times) so
// that at most keep remain; other files are left alone.
void PruneRecordings(const std::string& folder, int keep);

// The held recording of a replay taken over, written whole as a new recording
// in folder before it takes its name, so that a kill or a full disk during the
// write leaves the older recordings the newest. The recording then goes on
// there. False when it could not be written (nothing of it is left).
bool WriteTakenOver(HeldRecording& held, const std::string& folder, const std::tm& start);

} // namespace rollopack::replay
