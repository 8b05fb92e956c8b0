// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/MessageLogWindow.h"

#include "replay/VisibleText.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace rollopack::ui {

namespace {

// A box's text may hold line ends; the log shows each entry on one line.
std::string OneLine(std::string text) {
    // Works on its own copy, one space for each line end, so the entry in the log keeps its text.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A plain widget has no click signal, so this filter watches the mouse events sent to it. The
// label is its parent and deletes it.
class ClickOpens : public QObject {
public:
    ClickOpens(QWidget* label, std::function<void()> open)
        : QObject(label), open_(std::move(open)) {}

    // Returning false lets an event go on to the label; true ends it here. Other buttons pass
    // through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const auto* label = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // Checking the position lets a player drag off the label to change their mind.
        if (event->type() == QEvent::MouseButtonRelease &&
            label->rect().contains(mouse->position().toPoint()))
            open_();
        return true;
    }

private:
    std::function<void()> open_;
};

} // namespace

// Line ends become spaces before Visible gets the text, and MaxTextBytes goes with it as the
// limit. The day, the kind and the answer are added outside that limit.
std::string EntryLine(const MessageLog::Entry& entry) {
    std::string line = "Day " + std::to_string(entry.Day) + "  " + KindName(entry.kind) + ": " +
                       replay::Visible(OneLine(entry.Text), MessageLog::MaxTextBytes);
    if (entry.kind == MessageLog::Kind::Question)
        line += entry.Yes ? " -> yes" : " -> no";
    return line;
}

// Rebuilds all the lines rather than adding the new ones. The reset calls must enclose the change,
// since they tell the view to drop the rows it knew.
void MessageLogModel::Take(const MessageLog& log) {
    beginResetModel();
    lines_.clear();
    lines_.reserve(static_cast<qsizetype>(log.Entries().size()));
    for (const MessageLog::Entry& entry : log.Entries())
        lines_.push_back(QString::fromStdString(EntryLine(entry)));
    endResetModel();
}

int MessageLogModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant MessageLogModel::data(const QModelIndex& index, int role) const {
    // An empty value for the other roles leaves font, colour and the like to the view's defaults.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size())
        return {};
    return lines_[index.row()];
}

MessageLogWindow::MessageLogWindow(std::function<const MessageLog&()> log, bool noticesInLog,
                                   QWidget* parent)
    : ToolWindow(parent), log_(std::move(log)) {
    setWindowTitle(QStringLiteral("Messages"));
    // Closing only hides the window, so the list and the version last shown are still there when
    // it opens again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 360);
    setMinimumSize(320, 200);
    model_ = new MessageLogModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("MessageLogList"));
    list_->setModel(model_);
    // Every row one line high: the view lays out only the rows in sight.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideRight);
    choice_ = new QCheckBox(QStringLiteral("Late penalties in this log, not in a box"), this);
    choice_->setObjectName(QStringLiteral("NoticesInLogChoice"));
    // Set before the signal is connected, so that restoring the saved choice is not reported as a
    // new one.
    choice_->setChecked(noticesInLog);
    connect(choice_, &QCheckBox::toggled, this, &MessageLogWindow::noticesInLogChosen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list_);
    layout->addWidget(choice_);
}

void MessageLogWindow::Refresh() {
    // Returns before the version is noted, so changes made while hidden are still picked up by the
    // first Refresh after the window is shown.
    if (!isVisible())
        return;
    const MessageLog& log = log_();
    // shownVersion_ starts empty and equals no version, so the first visible Refresh always fills
    // the list.
    if (shownVersion_ == log.Version())
        return;
    shownVersion_ = log.Version();
    model_->Take(log);
    ++takes_;
    // Must follow Take: the reset puts in the new rows whose end is scrolled to.
    list_->scrollToBottom();
}

void OpenOnClick(QWidget* label, std::function<void()> open) {
    if (!label)
        return;
    label->setToolTip(QStringLiteral("Click to see every message of this game (L)"));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(new ClickOpens(label, std::move(open)));
}

} // namespace rollopack::ui
