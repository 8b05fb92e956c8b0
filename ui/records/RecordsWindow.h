// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/RecordBook.h"
#include "ui/widgets/ToolWindow.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace rollopack::ui {

// "Records": a tool window of the game's, not modal, that lists the fewest
// days to each goal with the date each was set, the helped ones marked, and
// starts a replay of the selected record's game in a program of its own. The
// game tells it of each change (Refresh); it reads the book again only when
// the book moved, and only while it is shown.
class RecordsWindow : public ToolWindow {
    Q_OBJECT
public:
    // Starts the replay of a recording's folder; whether it could.
    using Watch = std::function<bool(const QString& recording)>;

    RecordsWindow(std::shared_ptr<const replay::RecordBook> book, QWidget* parent = nullptr);

    // By default the game's own program with --replay.
    void SetWatch(Watch watch) { watch_ = std::move(watch); }

    QListWidget* list() const { return list_; }
    QPushButton* watchButton() const { return watchButton_; }

public slots:
    void Refresh() override;
    // Watches the selected record's game.
    void WatchSelected();

private:
    void Fill();
    void Selected();

    std::shared_ptr<const replay::RecordBook> book_;
    QListWidget* list_ = nullptr;
    QPushButton* watchButton_ = nullptr;
    QLabel* note_ = nullptr;
    Watch watch_;
    std::optional<uint64_t> shownVersion_;
};

// A record's line in the window: the line the driver prints, and the local
// date it was set.
QString RecordLine(const Record& record);

// The records window of a game window, or nullptr before it was first opened.
RecordsWindow* RecordsWindowOf(QWidget* window);
// Opens the records window of a game window beside it (made at the first call).
RecordsWindow* OpenRecordsWindow(QWidget* window, std::shared_ptr<const replay::RecordBook> book);

} // namespace rollopack::ui
