// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace rollopack::ui {

// A picture stored with the window (":/pictures/..."): a JPEG, or a PPM of the
// pixels already decoded; a null image when it is missing.
QImage EmbeddedPicture(const QString& resource);

} // namespace rollopack::ui
