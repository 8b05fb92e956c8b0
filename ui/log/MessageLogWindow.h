// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MessageLog.h"
#include "ui/widgets/ToolWindow.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QListView;

namespace rollopack::ui {

// The log's entries as lines of a list view: one row each, whatever the log's
// length, so that a long game's log costs no widget per entry.
class MessageLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the entries as they are now.
    void Take(const MessageLog& log);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList lines_;
};

// One entry as the window and the driver show it: "Day 12  message: ...", on
// one line, its text made visible (a log file is a stranger's).
std::string EntryLine(const MessageLog::Entry& entry);

// "Messages": a tool window of the game's, not modal, beside the game. The game
// tells it of each change (Refresh at every action's and tick's end); it
// redraws only when the log moved, and only while it is shown. The newest
// entry is at the bottom, scrolled to. Its check box is the player's choice
// of routine notices in the log rather than in boxes.
class MessageLogWindow : public ToolWindow {
    Q_OBJECT
public:
    MessageLogWindow(std::function<const MessageLog&()> log, bool noticesInLog,
                     QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    QCheckBox* noticesChoice() const { return choice_; }
    // How often the list took the log's entries: a test's witness that it is
    // told, not polling.
    int takes() const { return takes_; }

public slots:
    void Refresh() override;

signals:
    void noticesInLogChosen(bool inLog);

private:
    std::function<const MessageLog&()> log_;
    MessageLogModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QCheckBox* choice_ = nullptr;
    std::optional<uint64_t> shownVersion_;
    int takes_ = 0;
};

// Makes a click on `label` (the main page's notice line) call `open`, and gives
// the label its hint. The press is taken, so that it starts no drag of the window.
void OpenOnClick(QWidget* label, std::function<void()> open);

} // namespace rollopack::ui
