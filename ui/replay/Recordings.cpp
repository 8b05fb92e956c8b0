// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/Recordings.h"

#include "ui/desktop/GameFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace rollopack::ui {

namespace {

// Stores each run's recording in one directory, where the name alone gives its age. Start finds a
// free name, opens the script and prunes; the object it returns owns the descriptor until it is
// destroyed. Append and Pending share end_ and tailEnd_: settled bytes lie before end_, a
// replaceable tail after it, and both write from end_ on. Keep turns the recording into a folder
// while the script stays open. NewestRecording and PruneRecordings both rely on the oldest-first
// order of RecordingsIn.
const QString NameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString Extension = QStringLiteral(".script");

// A recording's name: its start time ("yyyy-MM-dd_HH-mm-ss"), a number of one
// to six digits when two start in one second, and ".script" on a file. Read by
// hand: a pattern engine at every start costs more than the whole check.
struct RecordingName {
    QString stamp;
    int number;
};

// Accepts ASCII digits only, where QChar::isDigit would also take those of other scripts.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// For a stamp followed by "-2.script", the rest after the stamp is "-2.script", then "-2", then
// the digits "2", which gives number 2. A bare stamp gets number 1, so it sorts before its
// numbered followers.
std::optional<RecordingName> ParseRecordingName(QStringView name) {
    static constexpr char StampShape[] = "0000-00-00_00-00-00"; // 0: a digit
    constexpr qsizetype StampLength = sizeof(StampShape) - 1;
    // This check comes first because the loop and sliced() below need all 19 characters to be
    // there.
    if (name.size() < StampLength)
        return std::nullopt;
    for (qsizetype i = 0; i < StampLength; ++i) {
        const bool digit = StampShape[i] == '0';
        // Only the shape is checked, not the calendar: a month of 99 passes.
        if (digit ? !IsDigit(name[i]) : name[i] != QLatin1Char(StampShape[i]))
            return std::nullopt;
    }
    QStringView rest = name.sliced(StampLength);
    if (rest.endsWith(Extension))
        rest.chop(Extension.size());
    if (rest.isEmpty())
        return RecordingName{name.first(StampLength).toString(), 1};
    // rest is not empty here, so sliced(1) is in range. The limit of six digits keeps the number
    // at 999999 or less, well inside an int.
    const QStringView digits = rest.sliced(1);
    if (rest[0] != QLatin1Char('-') || digits.isEmpty() || digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), IsDigit))
        return std::nullopt;
    return RecordingName{name.first(StampLength).toString(), digits.toInt()};
}

// Writes at offset (the file's end when negative).
bool WriteAll(int fd, const char* data, std::size_t size, off_t offset = -1) {
    while (size > 0) {
        const ssize_t written =
            offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
        // A signal may interrupt the call before anything is written; the same bytes are then
        // tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since a call that makes no progress could repeat forever.
        if (written <= 0)
            return false;
        // A call may write less than asked: after 4 of 10 bytes, the next round writes the other
        // 6, and at a given offset 4 further on.
        data += written;
        size -= static_cast<std::size_t>(written);
        if (offset >= 0)
            offset += written;
    }
    return true;
}

int OpenNew(const QString& path) {
    // O_EXCL makes the call fail with EEXIST when the name is taken, so no existing file is
    // overwritten. Mode 0600 lets only the owner read the file, and O_CLOEXEC keeps the descriptor
    // out of programs started from here.
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                  0600);
}

// The recordings in folder, oldest first: by start time, then by the number
// within one second. Links are no recordings.
std::vector<QFileInfo> RecordingsIn(const QString& folder) {
    const QDir dir(folder);
    std::vector<std::pair<std::pair<QString, int>, QFileInfo>> found;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const std::optional<RecordingName> name = ParseRecordingName(entry.fileName());
        if (!name || entry.isSymLink())
            continue;
        // A folder is a recording only without an extension, a file only with one.
        if (entry.isDir() == entry.fileName().endsWith(Extension))
            continue;
        found.push_back({{name->stamp, name->number}, entry});
    }
    // The stamp's fields have fixed widths, largest unit first, so text order is time order. The
    // number compares as an int, which puts 10 after 2; sorting by file name would not.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QFileInfo> entries;
    for (auto& f : found)
        entries.push_back(std::move(f.second));
    return entries;
}

} // namespace

QString RecordingsFolder(const QString& xdgStateHome, const QString& home) {
    return XdgFolder(xdgStateHome, home, QStringLiteral(".local/state"),
                     QStringLiteral("rollopack/recordings"));
}

std::unique_ptr<RecordingFile> RecordingFile::Start(const QString& folder, const QDateTime& start,
                                                    int keep) {
    // An empty path has to be refused here, because QDir takes it as the current directory.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    const QDir dir(folder);
    const QString stamp = start.toString(NameFormat);
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? stamp : stamp + QStringLiteral("-%1").arg(n);
        // A recording that became a folder has no script file under its old name, so the exclusive
        // open below would not notice that the name is used.
        if (QFileInfo::exists(dir.filePath(name)))
            continue;
        const int fd = OpenNew(dir.filePath(name + Extension));
        if (fd >= 0) {
            // The new file already exists and counts towards keep: with ten older recordings and
            // keep 10, eleven are found and one is removed.
            PruneRecordings(folder, keep);
            return std::unique_ptr<RecordingFile>(new RecordingFile(folder, name, fd));
        }
        // Only a taken name is worth another number; other errors, such as a missing permission,
        // would come back with each one.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

RecordingFile::RecordingFile(QString folder, QString name, int fd)
    : folder_(std::move(folder)), name_(std::move(name)), fd_(fd) {}

RecordingFile::~RecordingFile() {
    ::close(fd_);
}

QString RecordingFile::ScriptPath() const {
    const QDir dir(folder_);
    return inFolder_ ? dir.filePath(name_ + QLatin1Char('/') + RecordingScript)
                     : dir.filePath(name_ + Extension);
}

// Written where the pending tail began, over it; a tail longer than what
// replaces it is cut off.
bool RecordingFile::Append(const std::string& bytes) {
    if (!WriteAll(fd_, bytes.data(), bytes.size(), end_))
        return false;
    // end_ moves only after the whole write, so an Append whose write failed leaves the next one
    // starting at the same place.
    end_ += static_cast<off_t>(bytes.size());
    // With end_ at 100 and a tail up to 130, appending 10 bytes moves end_ to 110 and cuts the
    // file there; otherwise 20 bytes of the old tail would remain.
    if (tailEnd_ > end_ && ::ftruncate(fd_, end_) != 0)
        return false;
    tailEnd_ = end_;
    return true;
}

// end_ stays where it is, so the next Append or Pending overwrites this tail.
bool RecordingFile::Pending(const std::string& tail) {
    if (!WriteAll(fd_, tail.data(), tail.size(), end_))
        return false;
    const off_t tailEnd = end_ + static_cast<off_t>(tail.size());
    // A tail shorter than the last one would leave the old one's final bytes behind it, so the
    // file is cut.
    if (tailEnd < tailEnd_ && ::ftruncate(fd_, tailEnd) != 0)
        return false;
    tailEnd_ = tailEnd;
    return true;
}

bool RecordingFile::Keep(const std::vector<uint8_t>& bytes, const std::string& name) {
    const QDir dir(folder_);
    if (!inFolder_) {
        // The open script moves into the folder and is written on where it is.
        if (!dir.mkdir(name_) ||
            !QFile::rename(dir.filePath(name_ + Extension),
                           dir.filePath(name_ + QLatin1Char('/') + RecordingScript)))
            return false;
        // Set only once the rename has succeeded, because ScriptPath follows this flag.
        inFolder_ = true;
    }
    // The open is exclusive, so a second copy under the same name fails and the first stays as it
    // was.
    const int fd = OpenNew(dir.filePath(name_ + QLatin1Char('/') + QString::fromStdString(name)));
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // close() stands first so that the descriptor is released even when the write failed; its own
    // result counts because some write errors show only there.
    return ::close(fd) == 0 && written;
}

QString NewestRecording(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const std::vector<QFileInfo> found = RecordingsIn(folder);
    return found.empty() ? QString() : found.back().filePath();
}

void PruneRecordings(const QString& folder, int keep) {
    const std::vector<QFileInfo> found = RecordingsIn(folder);
    const std::size_t excess = found.size() > static_cast<std::size_t>(std::max(keep, 0))
                                   ? found.size() - static_cast<std::size_t>(keep)
                                   : 0;
    // The list is oldest first, so removal starts at the front: with 12 found and keep 10, entries
    // 0 and 1 go.
    for (std::size_t i = 0; i < excess; ++i) {
        const QFileInfo& entry = found[i];
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace rollopack::ui
