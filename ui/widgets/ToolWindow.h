// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace rollopack::ui {

// A tool window of the game's (the chart, the log, the records, the keys): not
// modal, kept above the game window while both are open; Escape closes it.
// A window that shows the game is told of each change by Refresh, and looks
// again each time it is shown.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QWidget* parent);

public slots:
    virtual void Refresh() {}

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rollopack::ui
