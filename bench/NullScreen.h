// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Screen.h"
#include "display/Pages.h"

#include <cstdint>

namespace rollopack::bench {

// A screen that keeps nothing but a count of the writes, so that a figure is the
// engine's own cost and not a record's lookups. It reads back as an untouched
// window: no line selected, nothing checked.
class NullScreen final : public Screen {
public:
    uint64_t writes = 0;

    void SetText(ControlName, const std::string&) override { ++writes; }
    void SetVisible(ControlName, bool) override { ++writes; }
    void SetEnabled(ControlName, bool) override { ++writes; }
    void SetColor(ControlName, Rgb) override { ++writes; }
    void SetGaugeMax(ControlName, int32_t) override { ++writes; }
    void SetGaugePos(ControlName, int32_t) override { ++writes; }
    bool SetPicture(ControlName, const std::string&) override {
        ++writes;
        return true;
    }
    void ClearPicture(ControlName) override { ++writes; }
    void SetHint(ControlName, const std::string&) override { ++writes; }
    void SetBlinking(ControlName, bool) override { ++writes; }
    void SetAnimationActive(ControlName, bool) override { ++writes; }
    void ClearList(ControlName) override { ++writes; }
    void AddListLine(ControlName, const std::string&) override { ++writes; }
    void SetListHints(ControlName, const std::vector<std::string>&) override { ++writes; }
    std::optional<std::string> SelectedListLine(ControlName) const override { return std::nullopt; }
    void SetMemoLines(ControlName, const std::vector<std::string>&) override { ++writes; }
    bool IsChecked(ControlName) const override { return false; }
    void SetChecked(ControlName, bool) override { ++writes; }
    std::string ComboText(ControlName) const override { return {}; }
    void SetActivePage(PageName page) override {
        ++writes;
        page_ = page.c_str();
    }
    std::string ActivePage() const override { return page_; }
    void CloseWindow() override { ++writes; }

private:
    const char* page_ = page::Title.c_str();
};

} // namespace rollopack::bench
