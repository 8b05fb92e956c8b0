// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PictureResources.h"

#include <QtGlobal>

// Registers the compiled-in pictures at global scope, as Q_INIT_RESOURCE cannot work inside a
// namespace.
void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}
