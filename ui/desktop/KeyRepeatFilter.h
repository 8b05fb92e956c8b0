// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

namespace rollopack::ui {

// Tells the release of a key the player pressed from the releases of its repeats.
// On X11 a held key repeats as release-press pairs that share one timestamp, and
// the toolkit marks them as repeats only now and then; so a key counts once
// between two real presses, at the first release seen. Events without a
// timestamp (sent by a program) always count.
class KeyRepeatFilter {
public:
    void Press(int key, quint64 timestamp, bool autoRepeat);
    // True when this release is to be handled.
    bool Release(int key, quint64 timestamp, bool autoRepeat);

private:
    struct KeyState {
        quint64 lastRelease = 0;
        bool counted = false; // a release of this press was handled
    };
    QHash<int, KeyState> keys_;
};

} // namespace rollopack::ui
