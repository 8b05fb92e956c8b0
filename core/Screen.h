#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rollopack {

// A colour as 0xRRGGBB.
using Rgb = uint32_t;

// What the engine may do to the window. Controls are addressed by the names the
// game gives them ("Label143", "Gauge18", ...), which are the widgets' object names.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual void SetVisible(const std::string& control, bool visible) = 0;
    virtual void SetEnabled(const std::string& control, bool enabled) = 0;
    virtual void SetColor(const std::string& control, Rgb color) = 0;
    virtual void SetGaugeMax(const std::string& control, int32_t max) = 0;
    virtual void SetGaugePos(const std::string& control, int32_t pos) = 0;
    // Loads a JPEG from the program folder (relPath uses "/"). On failure the
    // control is left empty and false comes back; the engine reports it.
    virtual bool SetPicture(const std::string& control, const std::string& relPath) = 0;
    virtual void ClearPicture(const std::string& control) = 0;
    virtual void SetHint(const std::string& control, const std::string& hint) = 0;
    virtual void SetBlinking(const std::string& control, bool on) = 0;
    virtual void SetAnimationActive(const std::string& control, bool active) = 0;

    // List box: lines are kept sorted as text.
    virtual void ClearList(const std::string& control) = 0;
    virtual void AddListLine(const std::string& control, const std::string& line) = 0;
    virtual std::optional<std::string> SelectedListLine(const std::string& control) const = 0;

    virtual void SetMemoLines(const std::string& control,
                              const std::vector<std::string>& lines) = 0;
    virtual bool IsChecked(const std::string& control) const = 0;
    virtual void SetChecked(const std::string& control, bool checked) = 0;
    virtual std::string ComboText(const std::string& control) const = 0;

    virtual void SetActivePage(const std::string& page) = 0;
    virtual std::string ActivePage() const = 0;
    virtual void CloseWindow() = 0;
};

} // namespace rollopack
