// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/PageBuilder.h"

#include "ui/pictures/DecodedPictures.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/BlinkLed.h"
#include "ui/widgets/CaptionLeftCheckBox.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ShapeOutline.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/Title3D.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace rollopack::ui {

namespace {

// Turns a page's layout table into Qt widgets and carries later writes to them. BuildPage takes
// the rows in order, finds each kind's entry in Kinds, lets its make function create the widget
// and then has Place set what all kinds share. Takes and Apply go by the same table, and Apply
// relies on Takes having said yes, since it checks nothing itself. GivePictures can fill in stored
// pictures later, matching specs to widgets by row index. List hints and memo lines are kept on
// the widgets themselves as dynamic properties.
QColor ToQColor(Color c) {
    return QColor::fromRgb(c);
}

QString ToQString(const std::string& s) {
    return QString::fromStdString(s);
}

// A horizontal and a vertical flag are combined. Whatever is not Center or Right goes left, and
// whatever is not vertically Center goes to the top.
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
    // The width still comes from the base class, so long lines keep their natural width; just the
    // height is replaced.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// Keeps a page background on the whole area of its parent.
class FillParent : public QObject {
public:
    // The child must already have a parent widget. This object is owned by the child and goes away
    // with it, and Qt then drops the event filter. The geometry is set at once because the parent
    // may already have its final size and send no further resize.
    explicit FillParent(QWidget* child) : QObject(child), child_(child) {
        child->parentWidget()->installEventFilter(this);
        child->setGeometry(child->parentWidget()->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == child_->parentWidget())
            child_->setGeometry(child_->parentWidget()->rect());
        // Returning false lets the parent handle its own resize as usual; the filter merely
        // listens.
        return false;
    }

private:
    QWidget* child_;
};

// The text colour goes into both WindowText and Text, and the background into both Window and
// Base, because labels paint with the first role of each pair and item views and text edits with
// the second. Without a colour the background is not filled, so what lies behind the control can
// show through.
void SetTextColors(QWidget* w, const ControlSpec& s) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, ToQColor(s.fontColor));
    palette.setColor(QPalette::Text, ToQColor(s.fontColor));
    if (s.color) {
        palette.setColor(QPalette::Window, ToQColor(*s.color));
        palette.setColor(QPalette::Base, ToQColor(*s.color));
    }
    w->setPalette(palette);
    w->setAutoFillBackground(s.color.has_value());
}

QWidget* MakePanel(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new BevelPanel(parent);
    if (s.color)
        w->setColor(ToQColor(*s.color));
    w->setBevel(s.bevelStyle);
    w->setBevelWidth(s.bevel);
    return w;
}

QWidget* MakeLabel(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new TextLabel(parent);
    SetTextColors(w, s);
    w->setAlignment(AlignmentOf(s));
    w->setWordWrap(s.wordWrap);
    w->setText(ToQString(s.caption));
    return w;
}

// Without a picture store the result is a null image, which marks the control as still waiting for
// GivePictures.
QImage StoredPicture(const ControlSpec& s, DecodedPictures* pictures) {
    return pictures ? pictures->Embedded(ToQString(s.picture)) : QImage();
}

QWidget* MakePicture(const ControlSpec& s, QWidget* parent, DecodedPictures* pictures) {
    auto* w = new PictureBox(parent);
    // Stretch wins when a row sets both stretch and autoSize.
    w->setFit(s.stretch    ? PictureBox::Fit::Stretch
              : s.autoSize ? PictureBox::Fit::SizeToPicture
                           : PictureBox::Fit::OwnSize);
    // A named picture takes precedence over a plain colour. The source is recorded as "embedded"
    // even when the image is null, and GivePictures later looks for exactly that mark.
    if (!s.picture.empty())
        w->setPicture(StoredPicture(s, pictures), QStringLiteral("embedded"));
    else if (s.color)
        w->setPlainColor(ToQColor(*s.color));
    w->setHint(ToQString(s.hint));
    return w;
}

QWidget* MakeColorButton(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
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
    // A row that names no glyph gets the same load arrow as LoadArrow.
    case Glyph::None:
    case Glyph::LoadArrow:
        break;
    }
    return GlyphKind::Load;
}

QWidget* MakeSpeedButton(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new SpeedButton(parent);
    w->setKind(GlyphOf(s.glyph));
    return w;
}

QWidget* MakeCheckBox(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new CaptionLeftCheckBox(ToQString(s.caption), parent);
    SetTextColors(w, s);
    return w;
}

QWidget* MakeComboBox(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new QComboBox(parent);
    w->setEditable(true);
    // Text typed by the user and confirmed with Enter is not added to the list.
    w->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& line : s.lines)
        w->addItem(ToQString(line));
    // A line height of 0 keeps the combo box's own popup view and row height. The delegate belongs
    // to the view, so both are deleted together.
    if (s.lineHeight > 0) {
        auto* view = new QListView(w);
        view->setItemDelegate(new FixedRowDelegate(s.lineHeight, view));
        w->setView(view);
    }
    // This must follow the adding of items: the first item added to an empty combo box becomes
    // current and puts its own text into the edit field.
    w->setEditText(ToQString(s.caption));
    return w;
}

QWidget* MakeListBox(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new QListWidget(parent);
    // Items are placed by their text, not in the order they are added, so a row number means a
    // place in the sorted list.
    w->setSortingEnabled(true);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setFrameShape(QFrame::Box);
    w->setFrameShadow(QFrame::Plain);
    if (s.lineHeight > 0) {
        // Lets the view measure one item instead of every one, which fits because the delegate
        // gives all rows the same height.
        w->setUniformItemSizes(true);
        w->setItemDelegate(new FixedRowDelegate(s.lineHeight, w));
    }
    SetTextColors(w, s);
    return w;
}

QWidget* MakeMemo(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new QPlainTextEdit(parent);
    w->setReadOnly(true);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetTextColors(w, s);
    for (const std::string& line : s.lines)
        w->appendPlainText(ToQString(line));
    return w;
}

QWidget* MakeGauge(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new Gauge(parent);
    w->setOrientation(s.vertical ? Qt::Vertical : Qt::Horizontal);
    w->setFillColor(ToQColor(s.barColor));
    if (s.color)
        w->setBackColor(ToQColor(*s.color));
    w->setMax(s.gaugeMax);
    w->setPos(s.gaugePos);
    return w;
}

QWidget* MakeGradient(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new Gradient(parent);
    w->setStartColor(ToQColor(s.color.value_or(White)));
    w->setEndColor(ToQColor(s.endColor));
    w->setDirection(s.diagonal ? Gradient::Direction::Diagonal : Gradient::Direction::TopToBottom);
    return w;
}

QWidget* MakeTitle3D(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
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

QWidget* MakeShape(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new ShapeOutline(parent);
    w->setPenColor(ToQColor(s.fontColor));
    return w;
}

QWidget* MakeLamp(const ControlSpec& s, QWidget* parent, DecodedPictures*) {
    auto* w = new BlinkLed(parent);
    w->setFirstColor(ToQColor(s.color.value_or(Silver)));
    w->setSecondColor(ToQColor(s.blinkColor));
    return w;
}

QWidget* MakeAnimation(const ControlSpec& s, QWidget* parent, DecodedPictures* pictures) {
    auto* w = new FrameAnimation(parent);
    // The strip may be null here. GivePictures then supplies it with the same frame count.
    w->setStrip(StoredPicture(s, pictures), s.frames);
    w->setActive(s.active);
    return w;
}

using What = ControlWrite::What;

// Gives each write its own bit, from its position in the enum: Text is 0 and yields 1, Checked is
// 13 and yields 0x2000.
constexpr uint32_t Bit(What what) {
    return uint32_t{1} << static_cast<unsigned>(what);
}
// Shifting a 32-bit value by 32 or more is undefined. Testing Checked covers the whole enum as
// long as it stays the last entry.
static_assert(static_cast<unsigned>(What::Checked) < 32, "a write kind more than the mask holds");

// What every control takes, whatever widget it is.
constexpr uint32_t EveryControl =
    Bit(What::Visible) | Bit(What::Enabled) | Bit(What::Color) | Bit(What::Hint);

// Where a list keeps the engine's hints of its lines: they hold for lines
// added later too, whatever order the writes came in.
constexpr const char* LineHints = "lineHints";

// Each line's hint, plain text whatever it holds; a line beyond the hints has none.
void GiveLineHints(QListWidget* list) {
    // A list that was never given hints has no such property, and this reads as an empty list.
    const QStringList hints = list->property(LineHints).toStringList();
    for (int i = 0; i < list->count(); ++i) {
        // Hints go by row in the sorted order. With three items and two hints, the third item gets
        // an empty tooltip, which also removes one it had before.
        const QString hint = i < hints.size() ? hints[i] : QString();
        // Qt would render a hint such as "<b>x</b>" as bold text. Escaping it inside a paragraph
        // shows the tags literally, and white-space:pre keeps its spaces and line breaks.
        list->item(i)->setToolTip(Qt::mightBeRichText(hint)
                                      ? QStringLiteral("<p style=\"white-space:pre\">") +
                                            hint.toHtmlEscaped() + QStringLiteral("</p>")
                                      : hint);
    }
}

// The widget the kind table says a control is; a table that says otherwise
// fails here in a debug build.
template <typename W> W* As(QWidget* w) {
    // The assertion disappears in a release build, where the static_cast below trusts the caller.
    // A wrong kind passed to Apply would then be undefined behaviour.
    Q_ASSERT(qobject_cast<W*>(w));
    return static_cast<W*>(w);
}

void SetLabelText(QWidget* w, const QString& text) {
    As<TextLabel>(w)->setCaption(text);
}
// Serves colour buttons, speed buttons and check boxes alike, through their common Qt base class.
void SetButtonText(QWidget* w, const QString& text) {
    As<QAbstractButton>(w)->setText(text);
}
void SetTitleText(QWidget* w, const QString& text) {
    As<Title3D>(w)->setText(text);
}
// Changes the edit field alone; the items in the list stay as they are.
void SetComboText(QWidget* w, const QString& text) {
    As<QComboBox>(w)->setEditText(text);
}

// Each kind of control: the widget that makes it, how its caption is set (none:
// it has no caption) and the writes it takes besides EveryControl's. Page
// building and the engine's writes both go by this table, so a write of the
// wrong kind is a fault whether or not the control's page is built yet.
struct KindRow {
    Kind kind;
    QWidget* (*make)(const ControlSpec& s, QWidget* parent, DecodedPictures* pictures);
    // Null also serves as the answer to Takes for What::Text, so Text needs no bit in writes.
    void (*setText)(QWidget* w, const QString& text);
    // Holds just the extra bits, since Takes adds EveryControl's itself.
    uint32_t writes;
};

constexpr KindRow Kinds[] = {
    {Kind::Panel, MakePanel, nullptr, 0},
    {Kind::Label, MakeLabel, SetLabelText, 0},
    {Kind::Picture, MakePicture, nullptr, Bit(What::Picture)},
    {Kind::ColorButton, MakeColorButton, SetButtonText, 0},
    {Kind::SpeedButton, MakeSpeedButton, SetButtonText, 0},
    {Kind::CheckBox, MakeCheckBox, SetButtonText, Bit(What::Checked)},
    {Kind::ComboBox, MakeComboBox, SetComboText, 0},
    {Kind::ListBox, MakeListBox, nullptr, Bit(What::ListLines) | Bit(What::ListHints)},
    {Kind::Memo, MakeMemo, nullptr, Bit(What::MemoLines)},
    {Kind::Gauge, MakeGauge, nullptr, Bit(What::GaugeMax) | Bit(What::GaugePos)},
    {Kind::Gradient, MakeGradient, nullptr, 0},
    {Kind::Title3D, MakeTitle3D, SetTitleText, 0},
    {Kind::Shape, MakeShape, nullptr, 0},
    {Kind::Lamp, MakeLamp, nullptr, Bit(What::Blinking)},
    {Kind::Animation, MakeAnimation, nullptr, Bit(What::Active)},
};

// The rows stand in the order of Kind, so that a kind finds its row directly.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        if (static_cast<std::size_t>(Kinds[i].kind) != i)
            return false;
    // The length check catches a missing row at the end, which the loop cannot see. It takes
    // Animation to be the last Kind, so a kind added after it must be named here instead.
    return std::size(Kinds) == static_cast<std::size_t>(Kind::Animation) + 1;
}
static_assert(InKindOrder(), "one row for each kind, in the order of Kind");

// A value outside the enum throws instead of reading past the table; a negative one becomes a huge
// index and fails the same test.
const KindRow& RowOf(Kind kind) {
    const auto at = static_cast<std::size_t>(kind);
    if (at >= std::size(Kinds))
        throw std::invalid_argument("unknown control kind");
    return Kinds[at];
}

// Panels and colour buttons are given their colour through their own setters. Other widgets get it
// as palette background, and filling is switched on because SetTextColors leaves it off for rows
// without a colour.
void Paint(QWidget* w, Kind kind, const QColor& c) {
    if (kind == Kind::Panel) {
        As<BevelPanel>(w)->setColor(c);
    } else if (kind == Kind::ColorButton) {
        As<ColorButton>(w)->setFaceColor(c);
    } else {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

QFont FontOf(const ControlSpec& s) {
    QFont font(QStringLiteral("Arial"));
    // Sizes are in pixels, like the coordinates of the layout, so text keeps its proportion to the
    // controls whatever the screen's DPI.
    font.setPixelSize(s.fontSize);
    font.setBold(s.bold);
    return font;
}

// Sets what all kinds share, after the widget's own make function has run. The order matters at
// the end: filling the parent overrides the geometry from the table, and a label's automatic size
// needs the font and text to be in place.
void Place(QWidget* w, const ControlSpec& s) {
    w->setObjectName(ToQString(s.name));
    w->setFont(FontOf(s));
    w->setGeometry(s.left, s.top, s.width, s.height);
    w->setProperty("tag", s.tag);
    if (!s.hint.empty())
        w->setToolTip(ToQString(s.hint));
    // Called for visible controls too: a widget created under a parent that is already shown stays
    // hidden until it is shown explicitly.
    w->setHidden(!s.visible);
    w->setEnabled(s.enabled);
    if (s.fill)
        new FillParent(w);
    // The size of a self-sizing label follows from its font and text.
    if (auto* label = qobject_cast<TextLabel*>(w))
        label->setAutoSize(s.autoSize);
}

} // namespace

// One pass suffices because a parent's row must come before its children's. The result has one
// widget for each row, at the same index, which GivePictures relies on. If a row throws, the
// widgets made so far remain children of the page.
std::vector<QWidget*> BuildPage(QWidget* page, const PageSpec& spec, DecodedPictures* pictures) {
    std::vector<QWidget*> controls;
    controls.reserve(spec.size());
    QHash<QString, QWidget*> built;
    for (const ControlSpec& s : spec) {
        const QString name = ToQString(s.name);
        if (name.isEmpty() || built.contains(name))
            throw std::invalid_argument("repeated or empty control name: " + s.name);
        QWidget* parent = page;
        if (!s.parent.empty()) {
            // The lookup gives null for an unknown name, and also for a parent that stands further
            // down the table.
            parent = built.value(ToQString(s.parent));
            if (!parent)
                throw std::invalid_argument(s.name + ": no earlier row creates " + s.parent);
        }
        QWidget* w = RowOf(s.kind).make(s, parent, pictures);
        Place(w, s);
        built.insert(name, w);
        controls.push_back(w);
    }
    return controls;
}

void GivePictures(const PageSpec& spec, const std::vector<QWidget*>& controls,
                  DecodedPictures& pictures) {
    // Rows and widgets are paired by index, so both must come from the same BuildPage call. The
    // second bound keeps a shorter widget list from being overrun.
    for (std::size_t row = 0; row < spec.size() && row < controls.size(); ++row) {
        const ControlSpec& s = spec[row];
        if (s.picture.empty())
            continue;
        if (s.kind == Kind::Picture) {
            auto* box = As<PictureBox>(controls[row]);
            // Both tests are needed: the source shows that the control still expects its stored
            // picture, and the emptiness that none has arrived. A picture written by the game
            // under another source is thus left alone.
            if (box->source() == QLatin1String("embedded") && box->isEmpty())
                box->setPicture(StoredPicture(s, &pictures), QStringLiteral("embedded"));
        } else if (s.kind == Kind::Animation) {
            auto* animation = As<FrameAnimation>(controls[row]);
            if (animation->strip().isNull())
                animation->setStrip(StoredPicture(s, &pictures), s.frames);
        }
    }
}

bool Takes(Kind kind, What what) {
    const KindRow& row = RowOf(kind);
    if (what == What::Text)
        return row.setText != nullptr;
    // For a gauge, EveryControl gives 2 + 4 + 8 + 16 = 30, and its own bits 32 and 64 bring that
    // to 126. GaugePos (64) is therefore taken and Picture (128) refused.
    return ((EveryControl | row.writes) & Bit(what)) != 0;
}

// Call it only for writes that Takes accepts for this kind. Text on a kind without a setText would
// call a null pointer, and the casts are checked in debug builds alone.
void Apply(QWidget* w, Kind kind, const ControlWrite& write) {
    switch (write.what) {
    case What::Text:
        RowOf(kind).setText(w, write.text);
        return;
    case What::Visible:
        w->setHidden(!write.on);
        return;
    case What::Enabled:
        w->setEnabled(write.on);
        return;
    case What::Color:
        Paint(w, kind, write.color);
        return;
    case What::Hint:
        w->setToolTip(write.text);
        return;
    case What::GaugeMax:
        As<Gauge>(w)->setMax(write.number);
        return;
    case What::GaugePos:
        As<Gauge>(w)->setPos(write.number);
        return;
    case What::Picture:
        if (write.picture.isNull())
            As<PictureBox>(w)->clear();
        else
            As<PictureBox>(w)->setPicture(write.picture, write.text);
        return;
    case What::Blinking:
        As<BlinkLed>(w)->setBlinking(write.on);
        return;
    case What::Active:
        As<FrameAnimation>(w)->setActive(write.on);
        return;
    case What::ListLines: {
        auto* list = As<QListWidget>(w);
        // Without clearFirst the new lines join those already there. Clearing removes the items
        // but not the hints stored on the list.
        if (write.clearFirst)
            list->clear();
        // The list keeps itself sorted.
        for (const QString& line : write.lines)
            list->addItem(line);
        // Runs over the whole list, since a new line may sort in above old ones and shift their
        // rows.
        GiveLineHints(list);
        return;
    }
    case What::ListHints: {
        auto* list = As<QListWidget>(w);
        // Stored before being applied, so that a later ListLines write can use the hints again.
        list->setProperty(LineHints, write.lines);
        GiveLineHints(list);
        return;
    }
    case What::MemoLines: {
        auto* memo = As<QPlainTextEdit>(w);
        // Replaces the whole content; an empty list of lines leaves the memo empty.
        memo->setPlainText(write.lines.join(QLatin1Char('\n')));
        // The driver reads the lines back as they were given.
        memo->setProperty("lines", write.lines);
        return;
    }
    case What::Checked:
        As<QCheckBox>(w)->setChecked(write.on);
        return;
    }
}

} // namespace rollopack::ui
