// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <string>

namespace rollopack::ui {

// Where a recording's bytes go. Either call may fail (full disk, read-only
// folder); the recorder then stops recording and the game goes on.
class RecordingStore {
public:
    virtual ~RecordingStore() = default;
    // Appends to the script.
    virtual bool Append(const std::string& bytes) = 0;
    // Keeps a copy of source beside the script under a plain file name.
    virtual bool Keep(const QString& source, const QString& name) = 0;
};

// The player's recordings folder: $XDG_STATE_HOME/rollopack/recordings, or
// $HOME/.local/state/rollopack/recordings; empty when neither is absolute.
QString RecordingsFolder(const QString& xdgStateHome, const QString& home);

// The script's name inside a recording that keeps copies (a folder).
inline const QString RecordingScript = QStringLiteral("recording.script");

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
    bool Keep(const QString& source, const QString& name) override;

    // The script's path now (it moves into the folder with the first copy).
    QString ScriptPath() const;

private:
    RecordingFile(QString folder, QString name, int fd);

    QString folder_;
    QString name_; // the start time, without extension
    int fd_;
    bool inFolder_ = false;
};

// Removes the oldest recordings in folder (by their names' start times) so
// that at most keep remain; other files are left alone.
void PruneRecordings(const QString& folder, int keep);

} // namespace rollopack::ui
