// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtScreen.h"

#include "ui/ControlLog.h"
#include "ui/LazyPages.h"
#include "ui/TextLabel.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Title3D.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <cstring>

namespace rollopack::ui {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString Q(ControlName control) {
    return QString::fromLatin1(control.c_str());
}

QString Q(PageName page) {
    return QString::fromLatin1(page.c_str());
}

// Whether a control of a page not yet built will be a widget of class W, by
// the kind its table gives it: a write of the wrong kind is a fault at once.
template <typename W> bool Makes(Kind kind);
// Any control is a QWidget, so writes such as visibility or hints fit all kinds. The general
// template has no body, so a Write with a class that lacks a specialization here fails to link.
template <> bool Makes<QWidget>(Kind) {
    return true;
}
template <> bool Makes<Gauge>(Kind kind) {
    return kind == Kind::Gauge;
}
template <> bool Makes<PictureBox>(Kind kind) {
    return kind == Kind::Picture;
}
template <> bool Makes<BlinkLed>(Kind kind) {
    return kind == Kind::Lamp;
}
template <> bool Makes<FrameAnimation>(Kind kind) {
    return kind == Kind::Animation;
}
template <> bool Makes<QListWidget>(Kind kind) {
    return kind == Kind::ListBox;
}
template <> bool Makes<QPlainTextEdit>(Kind kind) {
    return kind == Kind::Memo;
}
template <> bool Makes<QCheckBox>(Kind kind) {
    return kind == Kind::CheckBox;
}

// Must agree with the classes SetText handles below. If the two differ, the same call would be
// refused before its page is built and accepted afterwards, or the other way round.
bool HasCaption(Kind kind) {
    switch (kind) {
    case Kind::Label:
    case Kind::ColorButton:
    case Kind::SpeedButton:
    case Kind::CheckBox:
    case Kind::ComboBox:
    case Kind::Title3D:
        return true;
    default:
        return false;
    }
}

} // namespace

// The window, the stack and the pages are used by later calls, so they must outlive the screen.
QtScreen::QtScreen(QWidget* window, QStackedWidget* stack, LazyPages& pages, QString appDir)
    : window_(window), stack_(stack), pages_(pages), appDir_(std::move(appDir)) {}

// Looks in the cache, then builds the page the control belongs to and searches the whole window. A
// lookup can therefore create widgets, although the method is const.
QWidget* QtScreen::Find(const std::string& control) const {
    const QString name = Q(control);
    auto it = cache_.constFind(name);
    // An entry that holds a null pointer counts as a miss and is searched for again.
    if (it != cache_.constEnd() && *it)
        return *it;
    pages_.Build(pages_.PageOf(name));
    QWidget* w = window_->findChild<QWidget*>(name);
    // Failed searches are not remembered, so a control that appears later can still be found.
    if (w)
        cache_.insert(name, w);
    return w;
}

// A missing control and one of another class end alike, because the cast of a null pointer is
// null: a log entry and a null result, which callers must test for.
template <typename W> W* QtScreen::As(ControlName control) const {
    QWidget* w = Find(control);
    W* typed = qobject_cast<W*>(w);
    if (!typed)
        qCCritical(lcControls) << "no control" << Q(control) << "of the kind the game addresses";
    return typed;
}

// On a page not yet built the change is checked against the control's kind and handed to Keep
// under its key, so setting a value does not force the page to be built. Otherwise it is applied
// at once. A wrong control is logged in both cases and nothing is returned to the caller.
template <typename W, typename F>
void QtScreen::Write(ControlName control, const char* key, F&& write, bool after) {
    const QString name = Q(control);
    const int page = pages_.PageOf(name);
    // A negative page number means the name is on none of the lazy pages; it goes on to As, which
    // searches the window.
    if (page >= 0 && !pages_.IsBuilt(page)) {
        const std::optional<Kind> kind = pages_.KindOf(name);
        // SetText writes through QWidget, which fits any kind, so its "text" key needs the
        // stricter caption test. SetText on a Gauge, for instance, is refused here.
        const bool fits =
            kind && (std::strcmp(key, "text") == 0 ? HasCaption(*kind) : Makes<W>(*kind));
        if (!fits) {
            qCCritical(lcControls) << "no control" << name << "of the kind the game addresses";
            return;
        }
        // The function runs after this call has returned, so it owns the name and the write. For
        // the same reason the setters below capture their values by copy, never by reference.
        pages_.Keep(
            page, name, key,
            [name, write = std::forward<F>(write)](QWidget* w) {
                if (W* typed = qobject_cast<W*>(w))
                    write(typed);
                else
                    qCCritical(lcControls)
                        << "no control" << name << "of the kind the game addresses";
            },
            after);
        return;
    }
    if (W* typed = As<W>(control))
        write(typed);
}

void QtScreen::SetText(ControlName control, const std::string& text) {
    // The caption classes have no common setter, so each is tried in turn. A check box is handled
    // as a QAbstractButton.
    Write<QWidget>(control, "text", [text = Q(text)](QWidget* w) {
        if (auto* label = qobject_cast<TextLabel*>(w))
            label->setCaption(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else if (auto* title = qobject_cast<Title3D*>(w))
            title->setText(text);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setEditText(text);
        else
            qCCritical(lcControls) << "no control with a caption named" << w->objectName();
    });
}

void QtScreen::SetVisible(ControlName control, bool visible) {
    // Changes the control's own flag only; on a page that is not in front it stays unseen until
    // the page is raised.
    Write<QWidget>(control, "visible", [visible](QWidget* w) { w->setHidden(!visible); });
}

void QtScreen::SetEnabled(ControlName control, bool enabled) {
    Write<QWidget>(control, "enabled", [enabled](QWidget* w) { w->setEnabled(enabled); });
}

void QtScreen::SetColor(ControlName control, Rgb color) {
    Write<QWidget>(control, "color", [c = QColor::fromRgb(color)](QWidget* w) { Paint(w, c); });
}

// Panels and colour buttons have a colour setter of their own. For other widgets the palette alone
// is not enough: a child widget fills its background with the Window colour only when auto-fill is
// on.
void QtScreen::Paint(QWidget* w, const QColor& c) {
    if (auto* panel = qobject_cast<BevelPanel*>(w)) {
        panel->setColor(c);
    } else if (auto* button = qobject_cast<ColorButton*>(w)) {
        button->setFaceColor(c);
    } else if (w) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void QtScreen::SetGaugeMax(ControlName control, int32_t max) {
    Write<Gauge>(control, "max", [max](Gauge* gauge) { gauge->setMax(max); });
}

void QtScreen::SetGaugePos(ControlName control, int32_t pos) {
    Write<Gauge>(control, "pos", [pos](Gauge* gauge) { gauge->setPos(pos); });
}

// The file is read now, on a page not yet built too, so that a picture that
// cannot be read is reported by the operation that asked for it.
bool QtScreen::SetPicture(ControlName control, const std::string& relPath) {
    // Loading comes before Write, so the result does not depend on whether the page exists. True
    // means the file was read; a wrong control is only logged.
    const std::optional<QImage> image = pictures_.Load(appDir_, Q(relPath));
    if (!image) {
        // The old picture goes when the new one cannot be read, so the box does not go on showing
        // something out of date.
        ClearPicture(control);
        return false;
    }
    Write<PictureBox>(control, "picture", [image = *image, path = Q(relPath)](PictureBox* box) {
        box->setPicture(image, path);
    });
    return true;
}

void QtScreen::ClearPicture(ControlName control) {
    Write<PictureBox>(control, "picture", [](PictureBox* box) { box->clear(); });
}

void QtScreen::SetHint(ControlName control, const std::string& hint) {
    Write<QWidget>(control, "hint", [hint = Q(hint)](QWidget* w) { w->setToolTip(hint); });
}

void QtScreen::SetBlinking(ControlName control, bool on) {
    Write<BlinkLed>(control, "blinking", [on](BlinkLed* led) { led->setBlinking(on); });
}

void QtScreen::SetAnimationActive(ControlName control, bool active) {
    Write<FrameAnimation>(control, "active",
                          [active](FrameAnimation* animation) { animation->setActive(active); });
}

void QtScreen::ClearList(ControlName control) {
    // Uses the same "lines" key as AddListLine, so that kept clearing and adding concern one and
    // the same property.
    Write<QListWidget>(control, "lines", [](QListWidget* list) { list->clear(); });
}

void QtScreen::AddListLine(ControlName control, const std::string& line) {
    // The list keeps itself sorted.
    Write<QListWidget>(
        control, "lines", [line = Q(line)](QListWidget* list) { list->addItem(line); }, true);
}

// Reading needs the real widget, so this builds the page when necessary. An empty result means
// either no such list or no selected line.
std::optional<std::string> QtScreen::SelectedListLine(ControlName control) const {
    auto* list = As<QListWidget>(control);
    if (!list)
        return std::nullopt;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // MakeListBox allows a single selection, so the first line is the only one.
    return selected.first()->text().toStdString();
}

void QtScreen::SetMemoLines(ControlName control, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text << Q(line);
    // {"a", "b"} is shown as two rows and kept in the property as two strings. A line that itself
    // holds a newline shows as two rows but stays one string there.
    Write<QPlainTextEdit>(control, "lines", [text](QPlainTextEdit* memo) {
        memo->setPlainText(text.join(QLatin1Char('\n')));
        // The driver reads the lines back as they were given.
        memo->setProperty("lines", text);
    });
}

bool QtScreen::IsChecked(ControlName control) const {
    auto* box = As<QCheckBox>(control);
    // A control that is missing or no check box reads as unchecked.
    return box && box->isChecked();
}

void QtScreen::SetChecked(ControlName control, bool checked) {
    Write<QCheckBox>(control, "checked", [checked](QCheckBox* box) { box->setChecked(checked); });
}

std::string QtScreen::ComboText(ControlName control) const {
    auto* combo = As<QComboBox>(control);
    // Gives what stands in the edit field, which need not be one of the list's items. A missing
    // combo box reads as empty text.
    return combo ? combo->currentText().toStdString() : std::string();
}

void QtScreen::SetActivePage(PageName page) {
    // The page must exist before it can be raised, so it is built first, whichever page is in
    // front.
    pages_.Build(pages_.PageOf(Q(page)));
    // Looking at direct children only keeps a control deeper down with the same name from being
    // taken for the page.
    auto* sheet = stack_->findChild<QWidget*>(Q(page), Qt::FindDirectChildrenOnly);
    // setCurrentWidget needs a widget the stack holds as a page. For an unknown name the current
    // page stays in front.
    if (sheet && stack_->indexOf(sheet) >= 0)
        stack_->setCurrentWidget(sheet);
    else
        qCCritical(lcControls) << "no page named" << Q(page);
}

std::string QtScreen::ActivePage() const {
    QWidget* current = stack_->currentWidget();
    // An empty stack has no current page and gives an empty name.
    return current ? current->objectName().toStdString() : std::string();
}

void QtScreen::CloseWindow() {
    // Asks rather than forces: an event filter or the window can ignore the close event, as
    // ReplayPlayer does during a replay.
    window_->close();
}

} // namespace rollopack::ui
