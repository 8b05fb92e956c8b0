// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replay/PlayerSight.h"

class QStackedWidget;

namespace rollopack::ui {

class LazyPages;
class QtScreen;

// What a player sees of the window's controls: the page each stands on, shown
// and enabled. A page not yet built shows nothing, and is not built by looking.
class WindowSight : public replay::PlayerSight {
public:
    WindowSight(QStackedWidget* pageControl, const LazyPages& pages, const QtScreen& screen)
        : pageControl_(pageControl), pages_(pages), screen_(screen) {}

    std::string ActivePage() const override;
    std::optional<replay::ControlSight> Look(const std::string& name) const override;

private:
    QStackedWidget* pageControl_;
    const LazyPages& pages_;
    const QtScreen& screen_;
};

} // namespace rollopack::ui
