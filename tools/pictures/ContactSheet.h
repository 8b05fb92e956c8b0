// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace pictures {

// Lays the pictures out on one PNG with their names, to look at them all at once.
void WriteContactSheet(const std::vector<std::pair<std::string, QImage>>& images,
                       const std::string& path);

} // namespace pictures
