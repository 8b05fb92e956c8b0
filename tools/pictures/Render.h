// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureTable.h"

#include <QImage>

namespace pictures {

// Paints a picture at twice its size and scales it down, for smooth edges.
QImage Render(const Picture& picture);

} // namespace pictures
