// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageBuilder.h"

#include "ui/CaptionLeftCheckBox.h"
#include "ui/EmbeddedPicture.h"
#include "ui/TextLabel.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ShapeOutline.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/Title3D.h"

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>

#include <stdexcept>
#include <vector>

namespace rollopack::ui {

namespace {

// The one-argument fromRgb ignores alpha bits, so the result is opaque.
QColor ToQColor(Color c) {
    return QColor::fromRgb(c);
}

QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}

// Left and top are the fallbacks: a horizontal value other than Center or Right gives AlignLeft.
// Align::Right with VAlign::Center, for example, becomes AlignRight | AlignVCenter.
Qt::Alignment AlignmentOf(const ControlSpec& s) {
    Qt::Alignment a = s.align == Align::Center  ? Qt::AlignHCenter
                      : s.align == Align::Right ? Qt::AlignRight
                                                : Qt::AlignLeft;
    return a | (s.valign == VAlign::Center ? Qt::AlignVCenter : Qt::AlignTop);
}

// Rows of a list all of one height, whatever the font.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    // Keeps the width the base class measures and replaces only the height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// A picture stored with the window, decoded once however many controls show it.
QImage Embedded(const QString& resource) {
    // Lives as long as the program and is shared by all pages, keyed by the resource name. QImage
    // shares its pixels between copies, so returning one by value is cheap.
    static QHash<QString, QImage> decoded;
    auto it = decoded.constFind(resource);
    if (it == decoded.constEnd())
        it = decoded.insert(resource, EmbeddedPicture(resource));
    return *it;
}

// The embedded pictures of a page not yet shown; decoded when it first is.
class PendingPictures : public QObject {
public:
    // Being a child of the page, this object is deleted with it and needs no other owner.
    explicit PendingPictures(QWidget* page) : QObject(page) { page->installEventFilter(this); }

    void Add(QWidget* control, const ControlSpec& s) {
        pending_.push_back({control, ToQString(s.picture), s.frames});
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // An event filter runs before the page handles its own Show, so the pictures are in place
        // before the first paint. Removing the filter first makes this happen once, and returning
        // false lets the show go on.
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            DecodeAll();
        }
        return false;
    }

private:
    struct Pending {
        // Becomes null if the control is deleted before the page is shown.
        QPointer<QWidget> control;
        QString resource;
        int frames;
    };

    // A control the game has given another picture since keeps it.
    void DecodeAll() {
        for (const Pending& p : pending_) {
            // Both casts give null for a deleted control, so such an entry is skipped.
            if (auto* box = qobject_cast<PictureBox*>(p.control.data())) {
                // MakePicture marks a waiting box with the source name "embedded" and a null
                // image. Both must still hold here, or the picture now in the box would be
                // overwritten.
                if (box->source() == QLatin1String("embedded") && box->isEmpty())
                    box->setPicture(Embedded(p.resource), QStringLiteral("embedded"));
            } else if (auto* animation = qobject_cast<FrameAnimation*>(p.control.data())) {
                // An animation is given no source name, so a null strip alone tells that it still
                // waits.
                if (animation->strip().isNull())
                    animation->setStrip(Embedded(p.resource), p.frames);
            }
        }
        pending_.clear();
    }

    std::vector<Pending> pending_;
};

// Keeps a page background on the whole area of its parent.
class FillParent : public QObject {
public:
    // The child must already have a parent widget, which is used at once. The filter belongs to
    // the child and goes with it. The first geometry is set here because the parent may not be
    // resized again.
    explicit FillParent(QWidget* child) : QObject(child), child_(child) {
        child->parentWidget()->installEventFilter(this);
        child->setGeometry(child->parentWidget()->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the parent's resizes matter; the event itself is passed on in all cases.
        if (event->type() == QEvent::Resize && watched == child_->parentWidget())
            child_->setGeometry(child_->parentWidget()->rect());
        return false;
    }

private:
    QWidget* child_;
};

// Widgets differ in the palette roles they read: labels use WindowText and Window, item views and
// text edits use Text and Base. Setting both pairs lets one helper serve them all.
void SetTextColors(QWidget* w, const ControlSpec& s) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, ToQColor(s.fontColor));
    palette.setColor(QPalette::Text, ToQColor(s.fontColor));
    if (s.color) {
        palette.setColor(QPalette::Window, ToQColor(*s.color));
        palette.setColor(QPalette::Base, ToQColor(*s.color));
    }
    w->setPalette(palette);
    // A row without a colour does not fill its background, so what lies behind a label shows
    // through.
    w->setAutoFillBackground(s.color.has_value());
}

QWidget* MakePanel(const ControlSpec& s, QWidget* parent) {
    auto* w = new BevelPanel(parent);
    if (s.color)
        w->setColor(ToQColor(*s.color));
    w->setBevel(s.bevelStyle);
    w->setBevelWidth(s.bevel);
    return w;
}

// Auto-sizing is left to Place, which sets the font first; measured here, the text would have the
// wrong font.
QWidget* MakeLabel(const ControlSpec& s, QWidget* parent) {
    auto* w = new TextLabel(parent);
    SetTextColors(w, s);
    w->setAlignment(AlignmentOf(s));
    w->setWordWrap(s.wordWrap);
    w->setText(ToQString(s.caption));
    return w;
}

// A null later means the picture is decoded now. Otherwise the box gets a null image under the
// name "embedded", which DecodeAll looks for when the page is shown. Stretch wins over autoSize
// when a row sets both, and a picture wins over a plain colour.
QWidget* MakePicture(const ControlSpec& s, QWidget* parent, PendingPictures* later) {
    auto* w = new PictureBox(parent);
    w->setFit(s.stretch    ? PictureBox::Fit::Stretch
              : s.autoSize ? PictureBox::Fit::SizeToPicture
                           : PictureBox::Fit::OwnSize);
    if (!s.picture.empty()) {
        w->setPicture(later ? QImage() : Embedded(ToQString(s.picture)),
                      QStringLiteral("embedded"));
        if (later)
            later->Add(w, s);
    } else if (s.color)
        w->setPlainColor(ToQColor(*s.color));
    w->setHint(ToQString(s.hint));
    return w;
}

QWidget* MakeColorButton(const ControlSpec& s, QWidget* parent) {
    auto* w = new ColorButton(parent);
    if (s.color)
        w->setFaceColor(ToQColor(*s.color));
    w->setTextColor(ToQColor(s.fontColor));
    w->setBevelWidth(s.bevel);
    w->setText(ToQString(s.caption));
    return w;
}

GlyphKind GlyphOf(Glyph g) {
    switch (g) {
    case Glyph::ArrowLeft:
        return GlyphKind::ArrowLeft;
    case Glyph::ArrowRight:
        return GlyphKind::ArrowRight;
    case Glyph::StartLamp:
        return GlyphKind::Start;
    case Glyph::StopLamp:
        return GlyphKind::Stop;
    // None and LoadArrow share the result after the switch, so a speed button always gets some
    // kind of glyph.
    case Glyph::None:
    case Glyph::LoadArrow:
        break;
    }
    return GlyphKind::Load;
}

QWidget* MakeSpeedButton(const ControlSpec& s, QWidget* parent) {
    auto* w = new SpeedButton(parent);
    w->setKind(GlyphOf(s.glyph));
    return w;
}

QWidget* MakeCheckBox(const ControlSpec& s, QWidget* parent) {
    auto* w = new CaptionLeftCheckBox(ToQString(s.caption), parent);
    SetTextColors(w, s);
    return w;
}

QWidget* MakeComboBox(const ControlSpec& s, QWidget* parent) {
    auto* w = new QComboBox(parent);
    w->setEditable(true);
    // Text the player types and confirms with Enter stays in the edit field and is not added to
    // the list.
    w->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& line : s.lines)
        w->addItem(ToQString(line));
    if (s.lineHeight > 0) {
        auto* view = new QListView(w);
        // A view does not take ownership of its delegate, so the delegate is made a child of the
        // view to be deleted with it.
        view->setItemDelegate(new FixedRowDelegate(s.lineHeight, view));
        w->setView(view);
    }
    // Comes after the items, because adding the first item to an empty combo box selects it and
    // would put its text in place of the caption.
    w->setEditText(ToQString(s.caption));
    return w;
}

QWidget* MakeListBox(const ControlSpec& s, QWidget* parent) {
    auto* w = new QListWidget(parent);
    // Lines are kept in sorted order as they are added, so a row number does not tell when a line
    // was added.
    w->setSortingEnabled(true);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setFrameShape(QFrame::Box);
    w->setFrameShadow(QFrame::Plain);
    if (s.lineHeight > 0) {
        // Lets the view measure one row and use it for all, which holds because the delegate below
        // gives one height.
        w->setUniformItemSizes(true);
        w->setItemDelegate(new FixedRowDelegate(s.lineHeight, w));
    }
    SetTextColors(w, s);
    return w;
}

QWidget* MakeMemo(const ControlSpec& s, QWidget* parent) {
    auto* w = new QPlainTextEdit(parent);
    w->setReadOnly(true);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetTextColors(w, s);
    // Each table line becomes a paragraph of its own; the first does not leave an empty one above
    // it.
    for (const std::string& line : s.lines)
        w->appendPlainText(ToQString(line));
    return w;
}

QWidget* MakeGauge(const ControlSpec& s, QWidget* parent) {
    auto* w = new Gauge(parent);
    w->setOrientation(s.vertical ? Qt::Vertical : Qt::Horizontal);
    w->setFillColor(ToQColor(s.barColor));
    if (s.color)
        w->setBackColor(ToQColor(*s.color));
    w->setMax(s.gaugeMax);
    w->setPos(s.gaugePos);
    return w;
}

QWidget* MakeGradient(const ControlSpec& s, QWidget* parent) {
    auto* w = new Gradient(parent);
    // A row without a colour starts its gradient from white.
    w->setStartColor(ToQColor(s.color.value_or(White)));
    w->setEndColor(ToQColor(s.endColor));
    w->setDirection(s.diagonal ? Gradient::Direction::Diagonal : Gradient::Direction::TopToBottom);
    return w;
}

QWidget* MakeTitle3D(const ControlSpec& s, QWidget* parent) {
    auto* w = new Title3D(parent);
    w->setText(ToQString(s.caption));
    w->setTextColor(ToQColor(s.fontColor));
    w->setNearColor(ToQColor(s.nearColor));
    w->setFarColor(ToQColor(s.farColor));
    w->setDepth(s.depth);
    if (s.outlineColor)
        w->setOutlineColor(ToQColor(*s.outlineColor));
    w->setAlignment(AlignmentOf(s));
    return w;
}

// The pen takes the row's font colour; its background colour plays no part here.
QWidget* MakeShape(const ControlSpec& s, QWidget* parent) {
    auto* w = new ShapeOutline(parent);
    w->setPenColor(ToQColor(s.fontColor));
    return w;
}

QWidget* MakeLamp(const ControlSpec& s, QWidget* parent) {
    auto* w = new BlinkLed(parent);
    // Without a colour in the row the first of the two lamp colours is silver.
    w->setFirstColor(ToQColor(s.color.value_or(Silver)));
    w->setSecondColor(ToQColor(s.blinkColor));
    return w;
}

QWidget* MakeAnimation(const ControlSpec& s, QWidget* parent, PendingPictures* later) {
    auto* w = new FrameAnimation(parent);
    // The frame count goes in with the null strip too, and PendingPictures keeps it to pass again
    // with the decoded strip.
    w->setStrip(later ? QImage() : Embedded(ToQString(s.picture)), s.frames);
    if (later)
        later->Add(w, s);
    w->setActive(s.active);
    return w;
}

// The switch has no default, so a compiler can warn when a new Kind lacks a case. A value outside
// the enum reaches the throw below. Only pictures and animations need later, as they alone show
// embedded images.
QWidget* Make(const ControlSpec& s, QWidget* parent, PendingPictures* later) {
    switch (s.kind) {
    case Kind::Panel:
        return MakePanel(s, parent);
    case Kind::Label:
        return MakeLabel(s, parent);
    case Kind::Picture:
        return MakePicture(s, parent, later);
    case Kind::ColorButton:
        return MakeColorButton(s, parent);
    case Kind::SpeedButton:
        return MakeSpeedButton(s, parent);
    case Kind::CheckBox:
        return MakeCheckBox(s, parent);
    case Kind::ComboBox:
        return MakeComboBox(s, parent);
    case Kind::ListBox:
        return MakeListBox(s, parent);
    case Kind::Memo:
        return MakeMemo(s, parent);
    case Kind::Gauge:
        return MakeGauge(s, parent);
    case Kind::Gradient:
        return MakeGradient(s, parent);
    case Kind::Title3D:
        return MakeTitle3D(s, parent);
    case Kind::Shape:
        return MakeShape(s, parent);
    case Kind::Lamp:
        return MakeLamp(s, parent);
    case Kind::Animation:
        return MakeAnimation(s, parent, later);
    }
    throw std::invalid_argument("unknown control kind");
}

QFont FontOf(const ControlSpec& s) {
    QFont font(QStringLiteral("Arial"));
    // Pixels rather than points keep the text in step with the pixel geometry of the table,
    // whatever the screen's DPI. Qt requires a size above zero.
    font.setPixelSize(s.fontSize);
    font.setBold(s.bold);
    return font;
}

// Applies what all kinds have in common, after Make has set what is special to one. The order
// matters at the end: filling replaces the rectangle of the table, and a label is sized only once
// its font is set.
void Place(QWidget* w, const ControlSpec& s) {
    // QtScreen finds controls by this object name.
    w->setObjectName(ToQString(s.name));
    w->setFont(FontOf(s));
    w->setGeometry(s.left, s.top, s.width, s.height);
    w->setProperty("tag", s.tag);
    if (!s.hint.empty())
        w->setToolTip(ToQString(s.hint));
    // Sets only the control's own flag: a visible control still waits for its parent to be shown.
    w->setHidden(!s.visible);
    w->setEnabled(s.enabled);
    // Made after setGeometry, so the parent's area overrides the row's position and size. The
    // filter is a child of w, which owns it.
    if (s.fill)
        new FillParent(w);
    // The size of a self-sizing label follows from its font and text.
    if (auto* label = qobject_cast<TextLabel*>(w))
        label->setAutoSize(s.autoSize);
}

} // namespace

// Works through the rows in order, making, placing and then registering each widget. Names are
// checked within this call only. When a row is refused, the widgets of the rows before it already
// exist and stay children of the page.
void BuildPage(QWidget* page, const PageSpec& spec, Decode decode) {
    // The page owns this object, so it is not deleted here; it must outlive the call to wait for
    // the first show.
    PendingPictures* later = decode == Decode::OnFirstShow ? new PendingPictures(page) : nullptr;
    QHash<QString, QWidget*> built;
    for (const ControlSpec& s : spec) {
        const QString name = ToQString(s.name);
        // Checked before the widget is made, so a refused row adds nothing to the page.
        if (name.isEmpty() || built.contains(name))
            throw std::invalid_argument("repeated or empty control name: " + s.name);
        QWidget* parent = page;
        if (!s.parent.empty()) {
            // value() gives null for an unknown name. A row "ok" with parent "box" works after the
            // row "box" and throws before it.
            parent = built.value(ToQString(s.parent));
            if (!parent)
                throw std::invalid_argument(s.name + ": no earlier row creates " + s.parent);
        }
        QWidget* w = Make(s, parent, later);
        Place(w, s);
        // Registered last, so a row that names itself as its parent is refused like one with an
        // unknown parent.
        built.insert(name, w);
    }
}

} // namespace rollopack::ui
