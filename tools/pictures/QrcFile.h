// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureTable.h"

#include <string>
#include <vector>

namespace pictures {

// Writes the resource list of the embedded pictures, prefix "/pictures", with
// paths relative to the folder the list is written to.
void WriteQrc(const std::vector<Picture>& pictures, const std::string& path);

} // namespace pictures
