// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script/ControlState.h"

#include "replay/VisibleText.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/Title3D.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <optional>
#include <sstream>

namespace rollopack::script {

namespace {

using namespace rollopack::ui;

// A combo box's text is what a script typed: shown as one visible line.
std::string Quoted(const QString& text) {
    return "\"" + replay::Visible(text.toStdString(), replay::ShownLineChars) + "\"";
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// No value means the control gets no text= key at all, while an empty caption still prints as
// text="". The SpeedButton test has to stay ahead of the general button test, or a SpeedButton
// that is also a QAbstractButton would start to print a caption.
std::optional<QString> CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (qobject_cast<const SpeedButton*>(w))
        return std::nullopt;
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* title = qobject_cast<const Title3D*>(w))
        return title->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return std::nullopt;
}

QStringList LinesOf(const QWidget* w) {
    QStringList lines;
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        // A memo's "lines" property, once set, wins over its document, even when it holds no
        // lines. Without it the text is split at line breaks; empty text is kept out of the split,
        // which would return one empty entry and so count as lines=1.
        const QVariant given = memo->property("lines");
        if (given.isValid())
            lines = given.toStringList();
        else if (!memo->toPlainText().isEmpty())
            lines = memo->toPlainText().split(QLatin1Char('\n'));
    }
    return lines;
}

// Counts from 1, like the numbered lines DescribeControl prints, which leaves 0 free to mean that
// nothing is selected.
int SelectedLine(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->row(selected.first()) + 1;
}

// These tests are independent, not a chain: a widget that passes several prints the keys of each,
// in this order. Every piece starts with its own blank, so it can follow enabled= directly.
void KindValues(std::ostringstream& out, const QWidget* w) {
    if (auto* gauge = qobject_cast<const Gauge*>(w))
        out << " max=" << gauge->max() << " pos=" << gauge->pos();
    if (auto* picture = qobject_cast<const PictureBox*>(w))
        out << " picture=" << Quoted(picture->source()) << " hint=" << Quoted(picture->hint());
    if (auto* box = qobject_cast<const QCheckBox*>(w))
        out << " checked=" << Flag(box->isChecked());
    if (auto* led = qobject_cast<const BlinkLed*>(w))
        out << " blinking=" << Flag(led->blinking());
    if (auto* animation = qobject_cast<const FrameAnimation*>(w))
        out << " active=" << Flag(animation->active()) << " frame=" << animation->frame();
    if (auto* panel = qobject_cast<const BevelPanel*>(w))
        out << " color=" << panel->color().name(QColor::HexRgb).toUpper().toStdString();
    if (auto* list = qobject_cast<const QListWidget*>(w))
        out << " selected=" << SelectedLine(list);
}

} // namespace

std::string DescribeControl(const std::string& name, const QWidget* w) {
    std::ostringstream out;
    out << name << ":";
    if (const std::optional<QString> caption = CaptionOf(w))
        out << " text=" << Quoted(*caption);
    // isHidden() tells of the control itself, so one on a hidden page can still print visible=1.
    // WA_Disabled differs: Qt also sets it on the children of a disabled parent. Both reads need a
    // real widget, not null.
    out << " visible=" << Flag(!w->isHidden());
    out << " enabled=" << Flag(!w->testAttribute(Qt::WA_Disabled));
    KindValues(out, w);
    if (qobject_cast<const QListWidget*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
        // An empty list or memo still prints lines=0; other kinds have no such key.
        const QStringList lines = LinesOf(w);
        out << " lines=" << lines.size();
        for (int i = 0; i < lines.size(); ++i)
            out << "\n  " << i + 1 << ": " << Quoted(lines[i]);
    }
    return out.str();
}

} // namespace rollopack::script
