/*
 * Puts pictures on the window's controls without letting an unreadable one interrupt the drawing.
 * An item number becomes a catalogue name, then a relative path for the screen; failures gather in
 * one shared list until it is taken or reported.
 */
#include "core/Engine.h"

#include "core/Errors.h"
#include "core/FormatAmount.h"

#include <algorithm>

namespace rollopack {

namespace {

// One box per file: a picture missing on every panel is still one missing file.
void NotePictureError(std::vector<std::string>& errors, const std::string& fileName) {
    std::string error = PictureError(fileName).what();
    if (std::find(errors.begin(), errors.end(), error) == errors.end())
        errors.push_back(std::move(error));
}

} // namespace

Engine::Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
    : screen(screen), clock(clock), dialogs(dialogs), random(random), appDir_(std::move(appDir)) {
    // The parameter has been moved from, so only the member is read here; "/opt/game" becomes
    // "/opt/game/", letting paths be appended directly.
    if (appDir_.empty() || appDir_.back() != '/')
        appDir_ += '/';
}

std::string Engine::Amount(int64_t value, int width) const {
    return FormatAmount(value, width, separator_);
}

std::vector<std::string> Engine::TakePictureErrors() {
    std::vector<std::string> errors;
    // The swap empties the shared list, so a file still missing later is noted again.
    errors.swap(pictureErrors_);
    return errors;
}

void Engine::ReportPictureErrors() {
    // The list is taken before the first box opens, so errors noted meanwhile wait for the next
    // report.
    for (const std::string& error : TakePictureErrors())
        dialogs.Error(error);
}

void Engine::ShowPicture(const std::string& control, const std::string& relPath) {
    if (!screen.SetPicture(control, relPath))
        NotePictureError(pictureErrors_, appDir_ + relPath);
}

void Engine::ShowNamedPicture(const std::string& control, const std::string& folder,
                              const std::string& name) {
    const std::string relPath = folder + "/" + name + ".jpg";
    // A name such as "../x" could leave the folder, so it never reaches SetPicture.
    const bool leadsOut = name.find('/') != std::string::npos ||
                          name.find('\\') != std::string::npos ||
                          name.find("..") != std::string::npos;
    if (leadsOut) {
        screen.ClearPicture(control);
        NotePictureError(pictureErrors_, appDir_ + relPath);
        return;
    }
    ShowPicture(control, relPath);
}

void Engine::ShowItemPicture(const std::string& control, int32_t item) {
    // Item numbers start at 1; 0, no item, clears the control without an error.
    if (item >= 1 && item <= catalog_.Count())
        ShowNamedPicture(control, "item", catalog_.At(item).Name);
    else
        screen.ClearPicture(control);
}

} // namespace rollopack
