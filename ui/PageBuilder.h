// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ControlSpec.h"

class QWidget;

namespace rollopack::ui {

// Creates the widgets of a layout table on `page`, each with objectName = its
// name, at its place relative to its parent. Throws std::invalid_argument for a
// table fault: a repeated name or a parent that no earlier row creates.
// Pictures stored with the window are decoded at once (Now) or when the page is
// first shown (OnFirstShow); until then such a control reports its picture as
// "embedded" and draws nothing, which no one sees on a page not yet shown.
enum class Decode { Now, OnFirstShow };
void BuildPage(QWidget* page, const PageSpec& spec, Decode decode = Decode::Now);

} // namespace rollopack::ui
