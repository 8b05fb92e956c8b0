// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"

namespace rollopack::page {

// Ties the seven tab sheets, TabSheet1 to TabSheet7, to names by use, so that other code need not
// spell the sheet names.
inline constexpr PageName Title{"TabSheet1"};
inline constexpr PageName Main{"TabSheet2"};
inline constexpr PageName Shop{"TabSheet3"};
inline constexpr PageName Publicity{"TabSheet4"};
inline constexpr PageName Building{"TabSheet5"};
inline constexpr PageName FoilShop{"TabSheet6"};
inline constexpr PageName Levels{"TabSheet7"};

} // namespace rollopack::page
