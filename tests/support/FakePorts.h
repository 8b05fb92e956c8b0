// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/Random.h"
#include "core/Screen.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rollopack::test {

// What a control shows, as the fake screen records it.
struct FakeControl {
    std::string text;
    bool visible = true;
    bool enabled = true;
    Rgb color = 0;
    int32_t gaugeMax = 0;
    int32_t gaugePos = 0;
    std::string picture; // relative path last loaded, "" when empty
    std::string hint;
    bool blinking = false;
    bool animationActive = false;
    std::vector<std::string> lines;      // list box (sorted) or memo lines
    std::optional<std::size_t> selected; // list box line, 0-based
    std::vector<std::string> lineHints;  // list box: the hint of each line, in order
    bool checked = false;
};

class FakeScreen : public Screen {
public:
    std::map<std::string, FakeControl> controls;
    std::set<std::string> missingPictures; // relative paths that fail to load
    std::string activePage = "TabSheet1";
    std::string comboText = "F200 - $10";
    bool closed = false;

    FakeControl& operator[](const std::string& name) { return controls[name]; }

    void SetText(ControlName c, const std::string& t) override { controls[c].text = t; }
    void SetVisible(ControlName c, bool v) override { controls[c].visible = v; }
    void SetEnabled(ControlName c, bool e) override { controls[c].enabled = e; }
    void SetColor(ControlName c, Rgb color) override { controls[c].color = color; }
    void SetGaugeMax(ControlName c, int32_t m) override { controls[c].gaugeMax = m; }
    void SetGaugePos(ControlName c, int32_t p) override { controls[c].gaugePos = p; }
    bool SetPicture(ControlName c, const std::string& relPath) override {
        const bool ok = missingPictures.count(relPath) == 0;
        controls[c].picture = ok ? relPath : "";
        return ok;
    }
    void ClearPicture(ControlName c) override { controls[c].picture.clear(); }
    void SetHint(ControlName c, const std::string& h) override { controls[c].hint = h; }
    void SetBlinking(ControlName c, bool on) override { controls[c].blinking = on; }
    void SetAnimationActive(ControlName c, bool a) override { controls[c].animationActive = a; }
    void ClearList(ControlName c) override {
        controls[c].lines.clear();
        controls[c].selected.reset();
    }
    void AddListLine(ControlName c, const std::string& line) override {
        auto& control = controls[c];
        std::optional<std::string> selectedLine;
        if (control.selected)
            selectedLine = control.lines[*control.selected];
        control.lines.push_back(line);
        std::sort(control.lines.begin(), control.lines.end());
        if (selectedLine) // the selection follows its line
            control.selected = static_cast<std::size_t>(
                std::find(control.lines.begin(), control.lines.end(), *selectedLine) -
                control.lines.begin());
    }
    std::optional<std::string> SelectedListLine(ControlName c) const override {
        auto it = controls.find(c);
        if (it == controls.end() || !it->second.selected)
            return std::nullopt;
        return it->second.lines.at(*it->second.selected);
    }
    void SetListHints(ControlName c, const std::vector<std::string>& hints) override {
        controls[c].lineHints = hints;
    }
    // Selects line n (from 1), or no line for 0.
    void Select(const std::string& c, std::size_t n) {
        auto& control = controls[c];
        control.selected = n == 0 ? std::nullopt : std::optional<std::size_t>(n - 1);
    }
    void SetMemoLines(ControlName c, const std::vector<std::string>& lines) override {
        controls[c].lines = lines;
    }
    bool IsChecked(ControlName c) const override {
        auto it = controls.find(c);
        return it != controls.end() && it->second.checked;
    }
    void SetChecked(ControlName c, bool checked) override { controls[c].checked = checked; }
    std::string ComboText(ControlName) const override { return comboText; }
    void SetActivePage(PageName p) override { activePage = p; }
    std::string ActivePage() const override { return activePage; }
    void CloseWindow() override { closed = true; }
};

class FakeClock : public Clock {
public:
    bool enabled = false;
    int32_t interval = 0;
    int starts = 0; // Enable calls: each begins a full interval
    void Enable() override {
        enabled = true;
        ++starts;
    }
    void Disable() override { enabled = false; }
    bool Enabled() const override { return enabled; }
    void SetInterval(int32_t ms) override { interval = ms; }
};

// Records every box as the script driver prints it; questions take queued answers
// (yes when none is queued).
class FakeDialogs : public Dialogs {
public:
    std::vector<std::string> log;
    std::deque<bool> answers;
    // Runs before a message is recorded; it may throw, as a failing box would.
    std::function<void(const std::string&)> onMessage;
    // Runs after an error box is recorded, while it would be open.
    std::function<void()> whileErrorOpen;
    // Runs while a question would be open, before it is answered.
    std::function<void(const std::string&)> whileQuestionOpen;

    void Message(const std::string& text) override {
        if (onMessage)
            onMessage(text);
        log.push_back("message: " + text);
    }
    bool Question(const std::string& text) override {
        if (whileQuestionOpen)
            whileQuestionOpen(text);
        bool yes = true;
        if (!answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        log.push_back("question: " + text + (yes ? " -> yes" : " -> no"));
        return yes;
    }
    void Error(const std::string& text) override {
        log.push_back("error: " + text);
        if (whileErrorOpen)
            whileErrorOpen();
    }
};

// Hands out queued draws first, then the seeded generator's; records the range of
// every draw so a test can check their order.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(uint32_t seed = 1) : Random(seed) {}
    std::deque<int32_t> queued;
    std::vector<int32_t> ranges;
    int32_t Below(int32_t n) override {
        ranges.push_back(n);
        if (!queued.empty()) {
            const int32_t v = queued.front();
            queued.pop_front();
            return v;
        }
        return Random::Below(n);
    }
};

} // namespace rollopack::test
