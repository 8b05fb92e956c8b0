// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack {

// A colour as 0xRRGGBB.
using Rgb = uint32_t;

// What the engine may do to the window. Controls are addressed by the names the
// game gives them ("Label143", "Gauge18", ...), which are the widgets' object names;
// only the named constants of display/ make one.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void SetText(ControlName control, const std::string& text) = 0;
    virtual void SetVisible(ControlName control, bool visible) = 0;
    virtual void SetEnabled(ControlName control, bool enabled) = 0;
    virtual void SetColor(ControlName control, Rgb color) = 0;
    virtual void SetGaugeMax(ControlName control, int32_t max) = 0;
    virtual void SetGaugePos(ControlName control, int32_t pos) = 0;
    // Loads a JPEG from the program folder (relPath uses "/"). On failure the
    // control is left empty and false comes back; the engine reports it.
    virtual bool SetPicture(ControlName control, const std::string& relPath) = 0;
    virtual void ClearPicture(ControlName control) = 0;
    virtual void SetHint(ControlName control, const std::string& hint) = 0;
    virtual void SetBlinking(ControlName control, bool on) = 0;
    virtual void SetAnimationActive(ControlName control, bool active) = 0;

    // List box: lines are kept sorted as text.
    virtual void ClearList(ControlName control) = 0;
    virtual void AddListLine(ControlName control, const std::string& line) = 0;
    virtual std::optional<std::string> SelectedListLine(ControlName control) const = 0;
    // The hint of each list line, the first (in the list's order) first; a line
    // beyond them has none. Kept for lines added later, until the next call.
    virtual void SetListHints(ControlName control, const std::vector<std::string>& hints) = 0;

    virtual void SetMemoLines(ControlName control, const std::vector<std::string>& lines) = 0;
    virtual bool IsChecked(ControlName control) const = 0;
    virtual void SetChecked(ControlName control, bool checked) = 0;
    virtual std::string ComboText(ControlName control) const = 0;

    virtual void SetActivePage(PageName page) = 0;
    virtual std::string ActivePage() const = 0;
    virtual void CloseWindow() = 0;
};

} // namespace rollopack
