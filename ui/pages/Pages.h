// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pages/ControlSpec.h"

namespace rollopack::ui {

// The layout table of each page, TabSheet1 to TabSheet7.
PageSpec TitlePage();
PageSpec MainPage();
PageSpec ShopPage();
PageSpec PublicityPage();
PageSpec BuildingPage();
PageSpec FoilShopPage();
PageSpec LevelsPage();

} // namespace rollopack::ui
