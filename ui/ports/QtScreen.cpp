// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ports/QtScreen.h"

#include "ui/pages/ControlLog.h"
#include "ui/pages/LazyPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>

namespace rollopack::ui {

namespace {

using What = ControlWrite::What;

// Turns the game's screen calls into writes to, and reads from, Qt controls found by name. A
// setter packs its value into one ControlWrite, which says what kind of change it is, and passes
// it through Write to the pages. The readers go the other way: As fetches the real widget through
// Find, and when there is none of the right kind they answer with nothing, false or an empty
// string. Text changes between UTF-8 std::string and QString at this border.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Writes name their control through this overload, while As passes the name to Find, which decodes
// it as UTF-8. The two agree only for names in plain ASCII.
QString Q(ControlName control) {
    return QString::fromLatin1(control.c_str());
}

QString Q(PageName page) {
    return QString::fromLatin1(page.c_str());
}

} // namespace

QtScreen::QtScreen(QWidget* window, QStackedWidget* stack, LazyPages& pages, QString appDir)
    : window_(window), stack_(stack), pages_(pages), appDir_(std::move(appDir)) {}

// The pages come first because findChild sees only widgets that already exist. It searches the
// window's descendants at any depth, but not the window itself.
QWidget* QtScreen::Find(const std::string& control) const {
    const QString name = Q(control);
    if (QWidget* w = pages_.Find(name))
        return w;
    // What no page's table holds, such as the page stack.
    return window_->findChild<QWidget*>(name);
}

template <typename W> W* QtScreen::As(ControlName control) const {
    QWidget* w = Find(control);
    W* typed = qobject_cast<W*>(w);
    // qobject_cast gives nullptr for a null pointer too, so a missing control and one of another
    // class end in the same report, and callers have one case to check.
    if (!typed)
        qCCritical(lcControls) << "no control" << Q(control) << "of the kind the game addresses";
    return typed;
}

void QtScreen::Write(ControlName control, ControlWrite write) {
    pages_.Write(Q(control), std::move(write));
}

void QtScreen::SetText(ControlName control, const std::string& text) {
    Write(control, {.what = What::Text, .text = Q(text)});
}

void QtScreen::SetVisible(ControlName control, bool visible) {
    Write(control, {.what = What::Visible, .on = visible});
}

void QtScreen::SetEnabled(ControlName control, bool enabled) {
    Write(control, {.what = What::Enabled, .on = enabled});
}

void QtScreen::SetColor(ControlName control, Rgb color) {
    // fromRgb ignores the alpha byte and makes the color opaque: 0xFF8000 becomes red 255, green
    // 128, blue 0.
    Write(control, {.what = What::Color, .color = QColor::fromRgb(color)});
}

void QtScreen::SetGaugeMax(ControlName control, int32_t max) {
    Write(control, {.what = What::GaugeMax, .number = max});
}

void QtScreen::SetGaugePos(ControlName control, int32_t pos) {
    Write(control, {.what = What::GaugePos, .number = pos});
}

// The file is read now, on a page not yet built too, so that a picture that
// cannot be read is reported by the operation that asked for it.
bool QtScreen::SetPicture(ControlName control, const std::string& relPath) {
    const std::optional<QImage> image = pages_.Pictures().Load(appDir_, Q(relPath));
    // The old picture is cleared on failure, so the control does not go on showing an image that
    // no longer matches what was asked for.
    if (!image) {
        ClearPicture(control);
        return false;
    }
    Write(control, {.what = What::Picture, .text = Q(relPath), .picture = *image});
    return true;
}

void QtScreen::ClearPicture(ControlName control) {
    // The same kind of write as SetPicture's, but with neither path nor image in it.
    Write(control, {.what = What::Picture});
}

void QtScreen::SetHint(ControlName control, const std::string& hint) {
    Write(control, {.what = What::Hint, .text = Q(hint)});
}

void QtScreen::SetBlinking(ControlName control, bool on) {
    Write(control, {.what = What::Blinking, .on = on});
}

void QtScreen::SetAnimationActive(ControlName control, bool active) {
    Write(control, {.what = What::Active, .on = active});
}

void QtScreen::ClearList(ControlName control) {
    // With no lines to add, clearFirst leaves the list empty.
    Write(control, {.what = What::ListLines, .clearFirst = true});
}

void QtScreen::AddListLine(ControlName control, const std::string& line) {
    // Unlike ClearList, this does not set clearFirst, so earlier lines stay.
    Write(control, {.what = What::ListLines, .lines = {Q(line)}});
}

std::optional<std::string> QtScreen::SelectedListLine(ControlName control) const {
    auto* list = As<QListWidget>(control);
    if (!list)
        return std::nullopt;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Where several lines are selected, only the first of the selection is returned.
    return selected.first()->text().toStdString();
}

void QtScreen::SetListHints(ControlName control, const std::vector<std::string>& hints) {
    QStringList text;
    for (const std::string& hint : hints)
        text << Q(hint);
    Write(control, {.what = What::ListHints, .lines = std::move(text)});
}

void QtScreen::SetMemoLines(ControlName control, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text << Q(line);
    Write(control, {.what = What::MemoLines, .lines = std::move(text)});
}

bool QtScreen::IsChecked(ControlName control) const {
    auto* box = As<QCheckBox>(control);
    // A missing box reads as unchecked.
    return box && box->isChecked();
}

void QtScreen::SetChecked(ControlName control, bool checked) {
    Write(control, {.what = What::Checked, .on = checked});
}

std::string QtScreen::ComboText(ControlName control) const {
    auto* combo = As<QComboBox>(control);
    return combo ? combo->currentText().toStdString() : std::string();
}

void QtScreen::SetActivePage(PageName page) {
    if (!pages_.Show(Q(page)))
        qCCritical(lcControls) << "no page named" << Q(page);
}

std::string QtScreen::ActivePage() const {
    // A stack without pages has no current widget; the answer is then an empty name.
    QWidget* current = stack_->currentWidget();
    return current ? current->objectName().toStdString() : std::string();
}

void QtScreen::CloseWindow() {
    window_->close();
}

} // namespace rollopack::ui
