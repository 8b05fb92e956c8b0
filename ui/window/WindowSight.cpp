// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowSight.h"

#include "ui/pages/LazyPages.h"
#include "ui/ports/QtScreen.h"

#include <QStackedWidget>

namespace rollopack::ui {

// Looks up a named control through the lazy pages first and the built widgets second; nullopt
// means it was not found, a default ControlSight that its page is unbuilt or it stands outside the
// pages.
std::string WindowSight::ActivePage() const {
    const QWidget* current = pageControl_->currentWidget();
    return current ? current->objectName().toStdString() : std::string();
}

std::optional<replay::ControlSight> WindowSight::Look(const std::string& name) const {
    const int index = pages_.PageOf(QString::fromStdString(name));
    if (index < 0)
        return std::nullopt;
    if (!pages_.IsBuilt(index))
        return replay::ControlSight{};
    QWidget* control = screen_.Find(name);
    if (!control)
        return std::nullopt;
    QWidget* page = control;
    while (page && page->parentWidget() != pageControl_)
        page = page->parentWidget();
    if (!page)
        return replay::ControlSight{};
    // Visibility is judged only up to the page, so a control on a page that is not current can
    // still count as shown.
    return replay::ControlSight{page->objectName().toStdString(), control->isVisibleTo(page),
                                control->isEnabled()};
}

} // namespace rollopack::ui
