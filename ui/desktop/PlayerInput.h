// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

namespace rollopack::ui {

// What a player does to the window, as against what merely happens to it.
bool IsPlayerInput(QEvent::Type type);

} // namespace rollopack::ui
