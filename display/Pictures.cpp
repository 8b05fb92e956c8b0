// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Pictures.h"

#include "core/Errors.h"

#include <algorithm>

namespace rollopack::display {

namespace {

// One box per file: a picture missing on every panel is still one missing file.
void NotePictureError(GameContext& game, const std::string& relPath) {
    // The error text, with the full path in it, is the key of the duplicate check, so one file
    // failing on several controls leaves one entry. appDir is joined without a separator and has
    // to end in its own.
    std::string error = PictureError(game.appDir + relPath).what();
    std::vector<std::string>& errors = game.pictureErrors;
    if (std::find(errors.begin(), errors.end(), error) == errors.end())
        errors.push_back(std::move(error));
}

} // namespace

void ShowPicture(GameContext& game, ControlName control, const std::string& relPath) {
    if (!game.screen.SetPicture(control, relPath))
        NotePictureError(game, relPath);
}

void ShowNamedPicture(GameContext& game, ControlName control, const std::string& folder,
                      const std::string& name) {
    // Built before the name is checked, because a refused name is reported with the same path a
    // missing file would have.
    const std::string relPath = folder + "/" + name + ".jpg";
    // Separators of both styles count, and ".." anywhere in the name, so "a/b", "a\b" and even
    // "a..b" are refused.
    const bool leadsOut = name.find('/') != std::string::npos ||
                          name.find('\\') != std::string::npos ||
                          name.find("..") != std::string::npos;
    if (leadsOut) {
        // SetPicture is not tried on this path, so without the clearing the control would keep its
        // previous picture.
        game.screen.ClearPicture(control);
        NotePictureError(game, relPath);
        return;
    }
    ShowPicture(game, control, relPath);
}

void ShowItemPicture(GameContext& game, ControlName control, int32_t item) {
    // The range test has to come before At(item); 0 and Count() + 1 both end in the clearing
    // branch.
    if (item >= 1 && item <= game.catalog.Count())
        ShowNamedPicture(game, control, "item", game.catalog.At(item).Name);
    else
        game.screen.ClearPicture(control);
}

std::vector<std::string> TakePictureErrors(GameContext& game) {
    std::vector<std::string> errors;
    // The swap hands over the list and leaves the context's empty, so a file that fails again
    // later is reported again.
    errors.swap(game.pictureErrors);
    return errors;
}

} // namespace rollopack::display
