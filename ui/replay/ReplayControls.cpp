// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/ReplayControls.h"

#include "replay/ReplaySteps.h"
#include "replay/VisibleText.h"
#include "ui/replay/ReplayPlayer.h"
#include "ui/window/GameWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace rollopack::ui {

namespace {

// Shows a replay's progress in a small window and passes the viewer's clicks to the player. A
// click does not change the labels directly: the player changes its state and emits changed, and
// Refresh then reads everything from it again, so keys and buttons lead to the same display. Text
// that comes from the recording goes through Shown into plain-text labels. The player is held by
// reference and has to exist for as long as Refresh or a click can reach it.
QLabel* PlainLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Control characters made visible, and no longer than the window is wide.
QString Shown(const QString& text, std::size_t maxChars = 120) {
    return QString::fromStdString(replay::Visible(text.toStdString(), maxChars));
}

} // namespace

ReplayControls::ReplayControls(GameWindow& form, ReplayPlayer& player, const QString& recording)
    : QWidget(&form, Qt::Tool), form_(form), player_(player) {
    // ReplayPlayer's event filter recognises this window by this name and its parent. Under
    // another name the viewer's keys would not steer the replay from here.
    setObjectName(QStringLiteral("ReplayControls"));
    setWindowTitle(QStringLiteral("Replay"));
    auto* layout = new QVBoxLayout(this);
    // A recording is a stranger's file: its name and what it makes the game say
    // are plain text, one bounded line.
    what_ = PlainLabel(QStringLiteral("ReplayRecording"), this);
    what_->setText(tr("Replay of %1").arg(Shown(QFileInfo(recording).fileName())));
    where_ = PlainLabel(QStringLiteral("ReplayState"), this);
    layout->addWidget(what_);
    box_ = PlainLabel(QStringLiteral("ReplayLastBox"), this);
    layout->addWidget(where_);
    layout->addWidget(box_);
    auto* buttons = new QHBoxLayout;
    slower_ = new QPushButton(tr("Slower (-)"), this);
    pause_ = new QPushButton(tr("Pause (Space)"), this);
    faster_ = new QPushButton(tr("Faster (+)"), this);
    takeOver_ = new QPushButton(tr("Take over (T)"), this);
    takeOver_->setToolTip(tr("Play on from here yourself; a new recording begins"));
    for (QPushButton* b : {slower_, pause_, faster_, takeOver_}) {
        // A button without keyboard focus cannot take Space as a press of its own; the player's
        // event filter handles the keys.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(slower_, &QPushButton::clicked, &player_, &ReplayPlayer::Slower);
    connect(faster_, &QPushButton::clicked, &player_, &ReplayPlayer::Faster);
    // The state is read at the moment of the click, so one button serves both for pausing and for
    // playing on.
    connect(pause_, &QPushButton::clicked, this, [this] { player_.SetPaused(!player_.Paused()); });
    connect(takeOver_, &QPushButton::clicked, &player_, &ReplayPlayer::TakeOver);
    connect(&player_, &ReplayPlayer::changed, this, &ReplayControls::Refresh);
    // The signal reports only later changes, so the first state is filled in here.
    Refresh();
}

void ReplayControls::Refresh() {
    // After a take-over there is nothing left to steer, so the window goes and its labels are left
    // as they were.
    if (player_.Live()) {
        hide();
        return;
    }
    const QString speed = QString::fromLatin1(replay::ReplaySpeeds()[player_.Speed()].label);
    QString state;
    // Tested before Paused, because a replay paused during its last step can be both, and the end
    // is what matters then.
    if (player_.Ended())
        state = player_.Stopped().isEmpty() ? tr("finished")
                                            : tr("stopped: %1").arg(Shown(player_.Stopped()));
    else if (player_.Paused())
        state = tr("paused");
    else
        state = tr("playing");
    // speed and state go in with a single arg call, so a sequence such as %4 inside the
    // recording's text is not taken for a placeholder.
    where_->setText(tr("Line %1 of %2, speed %3: %4")
                        .arg(player_.Line())
                        .arg(player_.LastLine())
                        .arg(speed, state));
    // At the fastest speed the boxes are not shown: their text is, here.
    box_->setText(player_.LastBox().isEmpty()
                      ? QString()
                      : tr("Last box: %1")
                            .arg(fontMetrics().elidedText(Shown(player_.LastBox().simplified()),
                                                          Qt::ElideRight, 360)));
    pause_->setText(player_.Paused() ? tr("Play (Space)") : tr("Pause (Space)"));
    pause_->setEnabled(!player_.Ended());
    // Speeds are indexes from 0, the slowest, up to FastestSpeed(), so each button goes dead at
    // its own end of the range.
    slower_->setEnabled(player_.Speed() > 0 && !player_.Ended());
    faster_->setEnabled(player_.Speed() < replay::FastestSpeed() && !player_.Ended());
}

void ReplayControls::PlaceBesideGame() {
    // Fits the window to its present text first, because the placing below depends on its height.
    adjustSize();
    const QRect game = form_.frameGeometry();
    // Without a screen to ask, the game's own frame serves as the limits.
    QRect room = game;
    if (const QScreen* screen = form_.QWidget::screen())
        room = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    int y = game.top() - size.height();
    // With a room of rows 0 to 1079, a game from 50 to 649 and a height of 100, y starts at -50;
    // 650 + 100 fits, so y becomes 650. Had the game ended at 1039, 1140 would be too far down and
    // y would be 979, over the game. bottom() is the last row inside, hence the + 1.
    if (y < room.top())
        y = game.bottom() + 1 + size.height() <= room.bottom() ? game.bottom() + 1
                                                               : room.bottom() - size.height();
    // The room's top wins over the bottom, so a window taller than the room still shows its upper
    // edge.
    move(std::max(room.left(), game.left()), std::max(room.top(), y));
}

} // namespace rollopack::ui
