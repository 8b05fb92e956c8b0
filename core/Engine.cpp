#include "core/Engine.h"

#include "core/Errors.h"
#include "core/FormatAmount.h"

namespace rollopack {

Engine::Engine(Screen& screen, Clock& clock, Dialogs& dialogs, Random& random, std::string appDir)
    : screen(screen), clock(clock), dialogs(dialogs), random(random), appDir_(std::move(appDir)) {
    if (appDir_.empty() || appDir_.back() != '/')
        appDir_ += '/';
}

std::string Engine::Amount(int64_t value, int width) const {
    return FormatAmount(value, width, separator_);
}

std::vector<std::string> Engine::TakePictureErrors() {
    std::vector<std::string> errors;
    errors.swap(pictureErrors_);
    return errors;
}

void Engine::ReportPictureErrors() {
    for (const std::string& error : TakePictureErrors())
        dialogs.Error(error);
}

void Engine::ShowPicture(const std::string& control, const std::string& relPath) {
    if (!screen.SetPicture(control, relPath))
        pictureErrors_.push_back(PictureError(appDir_ + relPath).what());
}

void Engine::ShowNamedPicture(const std::string& control, const std::string& folder,
                              const std::string& name) {
    const std::string relPath = folder + "/" + name + ".jpg";
    const bool leadsOut = name.find('/') != std::string::npos ||
                          name.find('\\') != std::string::npos ||
                          name.find("..") != std::string::npos;
    if (leadsOut) {
        screen.ClearPicture(control);
        pictureErrors_.push_back(PictureError(appDir_ + relPath).what());
        return;
    }
    ShowPicture(control, relPath);
}

} // namespace rollopack
