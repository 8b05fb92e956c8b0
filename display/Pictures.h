// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GameContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rollopack::display {

// Loads a picture into a control; a failure is noted for the error box and the
// control is left empty, and the caller goes on.
void ShowPicture(GameContext& game, ControlName control, const std::string& relPath);
// The same for a file named after a catalogue entry: a name that would lead
// out of its folder is refused like a missing file.
void ShowNamedPicture(GameContext& game, ControlName control, const std::string& folder,
                      const std::string& name);
// The product picture of catalogue item `item`; an item the catalogue does not
// hold (a stale number from a file) shows no picture rather than a bad file name.
void ShowItemPicture(GameContext& game, ControlName control, int32_t item);

// The pictures that could not be read since the last call, each once.
std::vector<std::string> TakePictureErrors(GameContext& game);

} // namespace rollopack::display
