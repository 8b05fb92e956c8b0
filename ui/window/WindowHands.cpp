// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowHands.h"

#include "ui/widgets/ClickableWidget.h"
#include "ui/window/GameWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace rollopack::ui {

using replay::Command;
using replay::ScriptLine;
using replay::Unreadable;

// Turns script lines into presses on the live window. Press picks a handler by the line's kind.
// The click, select and type handlers find the control, check that it suits the kind, ask the
// form's sight whether the player could press it, and only then act. A line that does not fit
// throws Unreadable, while a control out of reach comes back as a Refusal. Key names no control
// and skips the reach check. Clicks, list picks and keys go out while sending_ is true.
std::string Refusal::Text() const {
    return "refused: " + control + " " + replay::WhyNot(reach);
}

std::optional<Refusal> WindowHands::Press(const ScriptLine& line) {
    switch (line.kind) {
    case Command::Click:
        return Click(line.name);
    case Command::Select:
        return Select(line);
    case Command::Type:
        return Type(line);
    case Command::Key:
        Key(line.name);
        return std::nullopt;
    default:
        throw Unreadable("nothing to press");
    }
}

QWidget* WindowHands::Control(const std::string& name) const {
    QWidget* control = form_.screen().Find(name);
    if (!control)
        throw Unreadable("no control named " + name);
    return control;
}

std::optional<Refusal> WindowHands::Reach(const std::string& name) const {
    const replay::Reach reach = replay::CouldPress(form_.sight(), name);
    if (reach == replay::Reach::Pressable)
        return std::nullopt;
    return Refusal{name, reach};
}

std::optional<Refusal> WindowHands::Click(const std::string& name) {
    QWidget* control = Control(name);
    auto* button = qobject_cast<QAbstractButton*>(control);
    auto* clickable = qobject_cast<ClickableWidget*>(control);
    if (!button && !clickable)
        throw Unreadable(name + " cannot be clicked");
    // The kind is checked before the reach, so a line that cannot be clicked throws even when its
    // control is hidden.
    if (auto refused = Reach(name))
        return refused;
    // As the player's click: the window's wiring takes it to the boundary.
    const QScopedValueRollback sending(sending_, true);
    if (button)
        button->click();
    else
        clickable->click();
    return std::nullopt;
}

// The line is picked, then the mouse lets go over it, as the window reads a pick.
std::optional<Refusal> WindowHands::Select(const ScriptLine& line) {
    auto* list = qobject_cast<QListWidget*>(Control(line.name));
    if (!list)
        throw Unreadable(line.name + " is no list box");
    const auto& n = line.number;
    // Lines count from 1 and 0 means no line: a list of 3 takes 0 to 3, while -1, 4 or a missing
    // number throws.
    if (!n || *n < 0 || *n > list->count())
        throw Unreadable("no line " + line.text + " in " + line.name);
    if (auto refused = Reach(line.name))
        return refused;
    QPoint where(1, 1);
    if (*n == 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(static_cast<int>(*n - 1));
        where = list->visualItemRect(list->item(static_cast<int>(*n - 1))).center();
    }
    // visualItemRect gives viewport coordinates, so the release goes to the viewport with the same
    // point.
    QWidget* viewport = list->viewport();
    QMouseEvent release(QEvent::MouseButtonRelease, where, viewport->mapToGlobal(where),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    const QScopedValueRollback sending(sending_, true);
    // sendEvent returns only after the event is handled, so sending_ is still true for filters and
    // the event on the stack outlives its use.
    QApplication::sendEvent(viewport, &release);
    return std::nullopt;
}

std::optional<Refusal> WindowHands::Type(const ScriptLine& line) {
    auto* combo = qobject_cast<QComboBox*>(Control(line.name));
    if (!combo || !combo->isEditable())
        throw Unreadable(line.name + " is no drop-down list with editable text");
    if (auto refused = Reach(line.name))
        return refused;
    combo->setEditText(QString::fromStdString(line.text));
    return std::nullopt;
}

// "ctrl+F9": one key with its modifiers, in the portable key sequence text,
// let go where the window reads its keys.
void WindowHands::Key(const std::string& key) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
    constexpr Qt::KeyboardModifiers Allowed =
        Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // The count is tested first because an empty sequence has no element 0; "Ctrl+A, Ctrl+B"
    // counts 2 and throws.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
        (sequence[0].keyboardModifiers() & ~Allowed) != Qt::NoModifier)
        throw Unreadable("expected a key");
    QKeyEvent release(QEvent::KeyRelease, sequence[0].key(), sequence[0].keyboardModifiers());
    const QScopedValueRollback sending(sending_, true);
    QApplication::sendEvent(form_.KeyTarget(), &release);
}

} // namespace rollopack::ui
