// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/PlayerInput.h"

namespace rollopack::ui {

// Sorts event types by a fixed list: mouse buttons, keys, wheel, context menu and the start of a
// touch or tablet press count; moves and whatever else is unlisted do not.
bool IsPlayerInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace rollopack::ui
