// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/RecordsWindow.h"

#include "ui/chart/BalanceChartWindow.h"
#include "ui/widgets/ToolWindowPlacement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rollopack::ui {

namespace {

// Lists the book's records in a window and starts the chosen one's replay as a separate process.
// Fill adds one line per record in the book's order, so a list row is also an index into
// Records(). Selected and WatchSelected depend on that and check the range, because the
// placeholder line has a row but no record. OpenRecordsWindow gives the window a fixed object
// name, by which RecordsWindowOf finds it again.
constexpr const char* WindowName = "RecordsWindow";

bool StartReplay(const QString& recording) {
    // The arguments go as a list without a shell, so spaces in the path need no quoting. True
    // means only that the process started, not that the replay could be read.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--replay"), recording});
}

} // namespace

QString RecordLine(const Record& record) {
    // SetAt counts seconds in UTC, and the date is taken after the change to local time: 86399 is
    // 23:59:59 UTC on the first day, and already the second day at UTC+1.
    const QString date = QDateTime::fromSecsSinceEpoch(record.SetAt, Qt::UTC)
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd"));
    return QString::fromStdString(replay::RecordText(record)) + QStringLiteral(" (set ") + date +
           QStringLiteral(")");
}

RecordsWindow::RecordsWindow(std::shared_ptr<const replay::RecordBook> book, QWidget* parent)
    : ToolWindow(parent), book_(std::move(book)), watch_(StartReplay) {
    setWindowTitle(QStringLiteral("Records"));
    // Closing only hides the window, so the next opening finds the same object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(420, 320);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("RecordsList"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("RecordsNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    watchButton_ = new QPushButton(QStringLiteral("Watch"), this);
    watchButton_->setObjectName(QStringLiteral("RecordsWatch"));
    watchButton_->setToolTip(QStringLiteral("Replays the selected record's game up to its win"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* row = new QHBoxLayout;
    row->addWidget(note_, 1);
    row->addWidget(watchButton_);
    layout->addLayout(row);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { Selected(); });
    // Activating a line does not pass through the button, so WatchSelected has to check for a
    // recording itself even where the button is disabled.
    connect(list_, &QListWidget::itemActivated, this, [this] { WatchSelected(); });
    connect(watchButton_, &QPushButton::clicked, this, &RecordsWindow::WatchSelected);
    Fill();
}

void RecordsWindow::Refresh() {
    // A hidden window leaves shownVersion_ as it was, so a change missed meanwhile still counts as
    // new at a later Refresh.
    if (!isVisible() || shownVersion_ == book_->Version())
        return;
    Fill();
}

// List lines are plain text: nothing a file held is read as markup.
void RecordsWindow::Fill() {
    shownVersion_ = book_->Version();
    // Read before clear(), which loses the current row.
    const int row = list_->currentRow();
    list_->clear();
    for (const Record& record : book_->Records())
        list_->addItem(RecordLine(record));
    if (list_->count() == 0)
        list_->addItem(QStringLiteral("No records yet: win a level or the free game."));
    // The placeholder guarantees at least one line, so the upper bound is never below 0. Row 4
    // with three lines left becomes 2, and -1 becomes 0.
    list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
    Selected();
}

void RecordsWindow::Selected() {
    const int row = list_->currentRow();
    const std::vector<Record>& records = book_->Records();
    // On the placeholder, row is 0 and the size is 0, so nothing counts as selected.
    const bool some = row >= 0 && static_cast<std::size_t>(row) < records.size();
    const bool recorded =
        some && !book_->RecordingOf(records[static_cast<std::size_t>(row)]).empty();
    watchButton_->setEnabled(recorded);
    note_->setText(!some || recorded ? QString()
                                     : QStringLiteral("This record's game was not kept."));
}

void RecordsWindow::WatchSelected() {
    const int row = list_->currentRow();
    const std::vector<Record>& records = book_->Records();
    if (row < 0 || static_cast<std::size_t>(row) >= records.size())
        return;
    const std::string folder = book_->RecordingOf(records[static_cast<std::size_t>(row)]);
    if (folder.empty())
        return;
    // The folder's bytes are decoded as a file name, not as UTF-8 text. A failure message stays
    // until Selected next sets the note.
    if (!watch_(QFile::decodeName(folder.c_str())))
        note_->setText(QStringLiteral("The replay could not be started."));
}

RecordsWindow* RecordsWindowOf(QWidget* window) {
    return window->findChild<RecordsWindow*>(QString::fromLatin1(WindowName),
                                             Qt::FindDirectChildrenOnly);
}

RecordsWindow* OpenRecordsWindow(QWidget* window, std::shared_ptr<const replay::RecordBook> book) {
    RecordsWindow* records = RecordsWindowOf(window);
    // The book is used only when the window is made; a later call shows the existing window with
    // the book it already has.
    if (!records) {
        records = new RecordsWindow(std::move(book), window);
        records->setObjectName(QString::fromLatin1(WindowName));
    }
    ShowToolWindow(window, records, AreasInSight(window));
    return records;
}

} // namespace rollopack::ui
