// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace rollopack::ui {

// Reads the system's font configuration on a thread of its own while Qt starts:
// the window's first text would otherwise wait for it, and it is the largest
// single cost before the first frame. The library is safe to start from any
// thread; Join() before the window measures its first text, so that the work
// is not done twice.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Join();

private:
    std::thread thread_;
};

} // namespace rollopack::ui
