// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "ui/pages/ControlSpec.h"

namespace rollopack::ui {

// The look shared by the Shop, Publicity, Building and Foil Shop pages: the
// gradient background, the extruded page title, the balance label and the
// BACK TO THE WORKSHOP button. `page` is "TabSheet3" to "TabSheet6".
PageSpec PageFurniture(PageName page);

// The page area every page is laid out for.
inline constexpr int PageWidth = 967;
inline constexpr int PageHeight = 602;

// Where a control stands in its parent, in pixels.
struct Position {
    int left;
    int top;
};

// A yellow balance label whose right edge stays at left + width.
ControlSpec BalanceLabel(ControlName name, int left, int top, int width);

} // namespace rollopack::ui
