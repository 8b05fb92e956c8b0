// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the pictures compiled into the program (":/pictures/..."). Call it
// once before the first picture is shown: the call is what makes the linker
// keep the resources of the static library rollopack_pictures.
void InitPictureResources();
