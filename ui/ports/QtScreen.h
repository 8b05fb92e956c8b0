// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Screen.h"
#include "ui/pages/PageBuilder.h"

#include <QString>
#include <QWidget>

class QStackedWidget;

namespace rollopack::ui {

class LazyPages;

// The engine's screen on the Qt window: controls are found by their objectName.
// A name that no control carries, or a write the control's kind does not take,
// is a fault of the program; it is reported in lcControls (fatal in the tests)
// and otherwise ignored. A write goes to the pages, which keep it for a page not
// yet built; a read builds the page.
class QtScreen : public Screen {
public:
    QtScreen(QWidget* window, QStackedWidget* stack, LazyPages& pages, QString appDir);

    // Looks up a control or page of the window, building its page first;
    // nullptr when there is none.
    QWidget* Find(const std::string& control) const;

    void SetText(ControlName control, const std::string& text) override;
    void SetVisible(ControlName control, bool visible) override;
    void SetEnabled(ControlName control, bool enabled) override;
    void SetColor(ControlName control, Rgb color) override;
    void SetGaugeMax(ControlName control, int32_t max) override;
    void SetGaugePos(ControlName control, int32_t pos) override;
    bool SetPicture(ControlName control, const std::string& relPath) override;
    void ClearPicture(ControlName control) override;
    void SetHint(ControlName control, const std::string& hint) override;
    void SetBlinking(ControlName control, bool on) override;
    void SetAnimationActive(ControlName control, bool active) override;

    void ClearList(ControlName control) override;
    void AddListLine(ControlName control, const std::string& line) override;
    std::optional<std::string> SelectedListLine(ControlName control) const override;
    void SetListHints(ControlName control, const std::vector<std::string>& hints) override;

    void SetMemoLines(ControlName control, const std::vector<std::string>& lines) override;
    bool IsChecked(ControlName control) const override;
    void SetChecked(ControlName control, bool checked) override;
    std::string ComboText(ControlName control) const override;

    void SetActivePage(PageName page) override;
    std::string ActivePage() const override;
    void CloseWindow() override;

private:
    template <typename W> W* As(ControlName control) const;
    void Write(ControlName control, ControlWrite write);

    QWidget* window_;
    QStackedWidget* stack_;
    LazyPages& pages_;
    QString appDir_;
};

} // namespace rollopack::ui
