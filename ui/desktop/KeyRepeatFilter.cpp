// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/KeyRepeatFilter.h"

namespace rollopack::ui {

// Keeps, per key, the last release time and whether a release was handled; a real press clears
// that flag, and a press sharing the last release's timestamp leaves it alone.
void KeyRepeatFilter::Press(int key, quint64 timestamp, bool autoRepeat) {
    KeyState& state = keys_[key];
    const bool repeat = autoRepeat || (timestamp != 0 && timestamp == state.lastRelease);
    if (!repeat)
        state.counted = false;
}

bool KeyRepeatFilter::Release(int key, quint64 timestamp, bool autoRepeat) {
    if (timestamp == 0)
        return !autoRepeat;
    KeyState& state = keys_[key];
    // Stored for repeats too. Press at 100, release at 600 counts; press at 600 is a repeat, so
    // the release at 640 does not.
    state.lastRelease = timestamp;
    if (autoRepeat || state.counted)
        return false;
    state.counted = true;
    return true;
}

} // namespace rollopack::ui
