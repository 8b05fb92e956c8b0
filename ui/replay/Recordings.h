// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/GameRecorder.h"

#include <QDateTime>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace rollopack::ui {

using replay::RecordingStore;

// The player's recordings folder: $XDG_STATE_HOME/rollopack/recordings, or
// $HOME/.local/state/rollopack/recordings; empty when neither is absolute.
QString RecordingsFolder(const QString& xdgStateHome, const QString& home);

// The script's name inside a recording that keeps copies (a folder).
inline const QString RecordingScript = QString::fromLatin1(replay::RecordingScriptName);

// One run's recording on disk: NAME.script in folder, named by the start time;
// once it keeps a copy it becomes the folder NAME/ holding recording.script and
// the copies. Appends go straight to the file, in the small pieces the recorder
// hands over.
class RecordingFile : public RecordingStore {
public:
    // Starts a recording in folder (made when missing) and removes the oldest
    // recordings there beyond keep. nullptr when the folder cannot be written.
    static std::unique_ptr<RecordingFile> Start(const QString& folder, const QDateTime& start,
                                                int keep = 10);
    ~RecordingFile() override;

    bool Append(const std::string& bytes) override;
    bool Keep(const std::vector<uint8_t>& bytes, const std::string& name) override;
    bool Pending(const std::string& tail) override;

    // The script's path now (it moves into the folder with the first copy).
    QString ScriptPath() const;

private:
    RecordingFile(QString folder, QString name, int fd);

    QString folder_;
    QString name_; // the start time, without extension
    int fd_;
    bool inFolder_ = false;
    off_t end_ = 0;     // the script's appended bytes
    off_t tailEnd_ = 0; // and its pending tail after them
};

// The newest recording in folder (a script file or a recording's folder, by
// its name's start time), or empty when there is none. Links are passed over.
QString NewestRecording(const QString& folder);

// Removes the oldest recordings in folder (by their names' start times) so
// that at most keep remain; other files are left alone.
void PruneRecordings(const QString& folder, int keep);

} // namespace rollopack::ui
