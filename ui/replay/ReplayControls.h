// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace rollopack::ui {

class GameWindow;
class ReplayPlayer;

// The replay's own small window, "Replay", kept above the game's: what it
// plays, the line and the speed, and the viewer's buttons (slower, pause,
// faster, take over) with their keys. Told of each change by the player.
class ReplayControls : public QWidget {
    Q_OBJECT
public:
    ReplayControls(GameWindow& form, ReplayPlayer& player, const QString& recording);

    // Above the game window where the screen has room, else below it.
    void PlaceBesideGame();

private:
    void Refresh();

    GameWindow& form_;
    ReplayPlayer& player_;
    QLabel* what_ = nullptr;
    QLabel* where_ = nullptr;
    QLabel* box_ = nullptr;
    QPushButton* slower_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* faster_ = nullptr;
    QPushButton* takeOver_ = nullptr;
};

} // namespace rollopack::ui
