// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace rollopack::ui {

// A control name the game uses and the window lacks, or a control the game
// cannot drive: a fault of the program, reported in this category.
Q_DECLARE_LOGGING_CATEGORY(lcControls)

// From here on a report in lcControls ends the program (the script driver and
// the window tests): such a fault must fail the tests, not scroll past them.
void MakeControlFaultsFatal();

} // namespace rollopack::ui
