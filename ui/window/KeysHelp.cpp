// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/KeysHelp.h"

#include "ui/widgets/ToolWindowPlacement.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace rollopack::ui {

namespace {

// Keeps the list of keys told to the player and shows it both as lines of text for a hint and as a
// two-column tool window. Both walk KeysOfTheGame and translate through KeyWords, so a key added
// there appears in each. The list does not drive the keys themselves, so a change to what a key
// does must be repeated here. The window is found again by its object name among the game's direct
// children, so it is reused and not made twice.
constexpr const char* WindowName = "KeysWindow";

QLabel* PlainLabel(const QString& text, QWidget* parent, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

QString KeyWords(const char* text) {
    // The context must be the one used in QT_TRANSLATE_NOOP below, or the lookup falls back to the
    // English source text.
    return QCoreApplication::translate("Keys", text);
}

const std::vector<KeyHelp>& KeysOfTheGame() {
    // Ctrl+F9 is told here only: the game's pages keep no word of it.
    static const std::vector<KeyHelp> keys = {
        {QT_TRANSLATE_NOOP("Keys", "Space or P"),
         QT_TRANSLATE_NOOP("Keys", "pause and resume the clock (main page)")},
        {QT_TRANSLATE_NOOP("Keys", "+ and -"),
         QT_TRANSLATE_NOOP("Keys", "faster and slower (main page)")},
        {QT_TRANSLATE_NOOP("Keys", "1, 2, 3, 4"),
         QT_TRANSLATE_NOOP("Keys", "speed x1, x2, x4, x8 (main page)")},
        {QT_TRANSLATE_NOOP("Keys", "C"),
         QT_TRANSLATE_NOOP("Keys", "the balance over the days (main page)")},
        {QT_TRANSLATE_NOOP("Keys", "L"),
         QT_TRANSLATE_NOOP("Keys", "the log of messages (main page)")},
        {QT_TRANSLATE_NOOP("Keys", "R"),
         QT_TRANSLATE_NOOP("Keys", "the records (title and main page)")},
        {QT_TRANSLATE_NOOP("Keys", "Ctrl+F9"), QT_TRANSLATE_NOOP("Keys", "+$1,000 (any page)")},
        {QT_TRANSLATE_NOOP("Keys", "F1"),
         QT_TRANSLATE_NOOP("Keys", "this list of keys (any page)")},
    };
    return keys;
}

QString KeysText() {
    QStringList lines;
    // The two-argument arg fills both places in one pass, so a percent sign in the words is not
    // taken for a placeholder.
    for (const KeyHelp& key : KeysOfTheGame())
        lines << QStringLiteral("%1: %2").arg(KeyWords(key.keys), KeyWords(key.what));
    return lines.join(QLatin1Char('\n'));
}

KeysWindow::KeysWindow(QWidget* game) : ToolWindow(game) {
    setObjectName(QLatin1String(WindowName));
    setWindowTitle(tr("Keys"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const KeyHelp& key : KeysOfTheGame()) {
        grid->addWidget(PlainLabel(KeyWords(key.keys), this, true), row, 0);
        grid->addWidget(PlainLabel(KeyWords(key.what), this, false), row, 1);
        ++row;
    }
    // Fixed only after the rows are in, since the size hint is computed from them.
    setFixedSize(sizeHint());
}

void KeysWindow::keyPressEvent(QKeyEvent* event) {
    // F1 closes the list it opened.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

KeysWindow* KeysWindowOf(QWidget* game) {
    return game->findChild<KeysWindow*>(QLatin1String(WindowName), Qt::FindDirectChildrenOnly);
}

void ToggleKeysWindow(QWidget* game, const std::vector<QRect>& keepClear) {
    KeysWindow* keys = KeysWindowOf(game);
    // A closed window is still a child of the game, so it is found here but not visible and is
    // shown again below.
    if (keys && keys->isVisible()) {
        keys->close();
        return;
    }
    if (!keys)
        keys = new KeysWindow(game);
    ShowToolWindow(game, keys, keepClear);
}

} // namespace rollopack::ui
