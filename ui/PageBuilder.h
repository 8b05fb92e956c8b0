#pragma once

#include "ui/ControlSpec.h"

class QWidget;

namespace rollopack::ui {

// Creates the widgets of a layout table on `page`, each with objectName = its
// name, at its place relative to its parent. Throws std::invalid_argument for a
// table fault: a repeated name or a parent that no earlier row creates.
void BuildPage(QWidget* page, const PageSpec& spec);

} // namespace rollopack::ui
