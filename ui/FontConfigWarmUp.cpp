// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace rollopack::ui {

FontConfigWarmUp::FontConfigWarmUp() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Join();
}

void FontConfigWarmUp::Join() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace rollopack::ui
