#include "ui/QtScreen.h"

#include "ui/ControlLog.h"
#include "ui/TextLabel.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/JpegLoader.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/Title3D.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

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

} // namespace

QtScreen::QtScreen(QWidget* window, QStackedWidget* pages, QString appDir)
    : window_(window), pages_(pages), appDir_(std::move(appDir)) {}

QWidget* QtScreen::Find(const std::string& control) const {
    const QString name = Q(control);
    auto it = cache_.constFind(name);
    if (it != cache_.constEnd() && *it)
        return *it;
    QWidget* w = window_->findChild<QWidget*>(name);
    if (w)
        cache_.insert(name, w);
    return w;
}

template <typename W> W* QtScreen::As(ControlName control) const {
    QWidget* w = Find(control);
    W* typed = qobject_cast<W*>(w);
    if (!typed)
        qCCritical(lcControls) << "no control" << Q(control) << "of the kind the game addresses";
    return typed;
}

void QtScreen::SetText(ControlName control, const std::string& text) {
    QWidget* w = Find(control);
    if (auto* label = qobject_cast<TextLabel*>(w))
        label->setCaption(Q(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(Q(text));
    else if (auto* title = qobject_cast<Title3D*>(w))
        title->setText(Q(text));
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(Q(text));
    else
        qCCritical(lcControls) << "no control with a caption named" << Q(control);
}

void QtScreen::SetVisible(ControlName control, bool visible) {
    if (QWidget* w = As<QWidget>(control))
        w->setHidden(!visible);
}

void QtScreen::SetEnabled(ControlName control, bool enabled) {
    if (QWidget* w = As<QWidget>(control))
        w->setEnabled(enabled);
}

void QtScreen::SetColor(ControlName control, Rgb color) {
    const QColor c = QColor::fromRgb(color);
    QWidget* w = Find(control);
    if (auto* panel = qobject_cast<BevelPanel*>(w)) {
        panel->setColor(c);
    } else if (auto* button = qobject_cast<ColorButton*>(w)) {
        button->setFaceColor(c);
    } else if (w) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    } else {
        qCCritical(lcControls) << "no control named" << Q(control);
    }
}

void QtScreen::SetGaugeMax(ControlName control, int32_t max) {
    if (auto* gauge = As<Gauge>(control))
        gauge->setMax(max);
}

void QtScreen::SetGaugePos(ControlName control, int32_t pos) {
    if (auto* gauge = As<Gauge>(control))
        gauge->setPos(pos);
}

bool QtScreen::SetPicture(ControlName control, const std::string& relPath) {
    auto* picture = As<PictureBox>(control);
    if (!picture)
        return false;
    const std::optional<QImage> image = LoadJpegFile(appDir_, Q(relPath));
    if (!image) {
        picture->clear();
        return false;
    }
    picture->setPicture(*image, Q(relPath));
    return true;
}

void QtScreen::ClearPicture(ControlName control) {
    if (auto* picture = As<PictureBox>(control))
        picture->clear();
}

void QtScreen::SetHint(ControlName control, const std::string& hint) {
    if (QWidget* w = As<QWidget>(control))
        w->setToolTip(Q(hint));
}

void QtScreen::SetBlinking(ControlName control, bool on) {
    if (auto* led = As<BlinkLed>(control))
        led->setBlinking(on);
}

void QtScreen::SetAnimationActive(ControlName control, bool active) {
    if (auto* animation = As<FrameAnimation>(control))
        animation->setActive(active);
}

void QtScreen::ClearList(ControlName control) {
    if (auto* list = As<QListWidget>(control))
        list->clear();
}

void QtScreen::AddListLine(ControlName control, const std::string& line) {
    if (auto* list = As<QListWidget>(control))
        list->addItem(Q(line)); // the list keeps itself sorted
}

std::optional<std::string> QtScreen::SelectedListLine(ControlName control) const {
    auto* list = As<QListWidget>(control);
    if (!list)
        return std::nullopt;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first()->text().toStdString();
}

void QtScreen::SetMemoLines(ControlName control, const std::vector<std::string>& lines) {
    auto* memo = As<QPlainTextEdit>(control);
    if (!memo)
        return;
    QStringList text;
    for (const std::string& line : lines)
        text << Q(line);
    memo->setPlainText(text.join(QLatin1Char('\n')));
    // The driver reads the lines back as they were given.
    memo->setProperty("lines", text);
}

bool QtScreen::IsChecked(ControlName control) const {
    auto* box = As<QCheckBox>(control);
    return box && box->isChecked();
}

void QtScreen::SetChecked(ControlName control, bool checked) {
    if (auto* box = As<QCheckBox>(control))
        box->setChecked(checked);
}

std::string QtScreen::ComboText(ControlName control) const {
    auto* combo = As<QComboBox>(control);
    return combo ? combo->currentText().toStdString() : std::string();
}

void QtScreen::SetActivePage(PageName page) {
    auto* sheet = pages_->findChild<QWidget*>(Q(page), Qt::FindDirectChildrenOnly);
    if (sheet && pages_->indexOf(sheet) >= 0)
        pages_->setCurrentWidget(sheet);
    else
        qCCritical(lcControls) << "no page named" << Q(page);
}

std::string QtScreen::ActivePage() const {
    QWidget* current = pages_->currentWidget();
    return current ? current->objectName().toStdString() : std::string();
}

void QtScreen::CloseWindow() {
    window_->close();
}

} // namespace rollopack::ui
