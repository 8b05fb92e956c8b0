#include "ui/Form1.h"

#include "display/Pages.h"
#include "resources/PictureResources.h"
#include "ui/BalanceChartWindow.h"
#include "ui/ControlLog.h"
#include "ui/HandlerTable.h"
#include "ui/PageBuilder.h"
#include "ui/QtDialogs.h"
#include "ui/WindowPlacement.h"
#include "ui/pages/Pages.h"
#include "ui/widgets/ClickableWidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>

#include <exception>

namespace rollopack::ui {

namespace {

constexpr QRgb WindowColor = 0x886600;

struct PageTable {
    const char* name;
    PageSpec (*spec)();
};

const PageTable Pages[] = {
    {page::Title, TitlePage},       {page::Main, MainPage},
    {page::Shop, ShopPage},         {page::Publicity, PublicityPage},
    {page::Building, BuildingPage}, {page::FoilShop, FoilShopPage},
    {page::Levels, LevelsPage},
};

int TagOf(QObject* control) {
    return control ? control->property("tag").toInt() : 0;
}

// What a player does to the window, as against what merely happens to it.
bool IsInput(QEvent::Type type) {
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

// A widget the player works with, as against the background it stands on.
bool IsControl(const QWidget* w) {
    if (const auto* clickable = qobject_cast<const ClickableWidget*>(w))
        return clickable->clickable();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

} // namespace

Form1::Form1(const FormOptions& options) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(" Rollopack"));
    setFixedSize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(WindowColor));
    setPalette(palette);
    setAutoFillBackground(true);

    InitPictureResources();
    BuildPages();

    if (options.dialogs) {
        dialogs_ = options.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    random_ = std::make_unique<Random>(options.seed);
    screen_ = std::make_unique<QtScreen>(this, PageControl1, options.appDir);
    clock_ = std::make_unique<QtClock>(options.firing, [this] { Timer1Timer(); });
    engine_ = std::make_unique<Engine>(*screen_, *clock_, *dialogs_, *random_,
                                       options.appDir.toStdString());
    engine_->SetThousandsSeparator(options.locale.groupSeparator().toStdString());
    if (!options.saveFile.isEmpty())
        engine_->SetSaveFile(options.saveFile.toStdString());

    WireHandlers();
    InstallBalanceChart(this, screen_->Find("Label143"),
                        [this]() -> const Ledger& { return engine_->BalanceHistory(); });
    // Key preview, the list box's mouse releases and the guard of the first input.
    qApp->installEventFilter(this);
    FormCreate();
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
}

void Form1::BuildPages() {
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    PageControl1->setFont(font);
    PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
    for (const PageTable& page : Pages) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QString::fromLatin1(page.name));
        sheet->resize(ClientWidth, ClientHeight);
        // Only the title page is seen at start; the others decode their pictures
        // when first shown.
        BuildPage(sheet, page.spec(), &page == Pages ? Decode::Now : Decode::OnFirstShow);
        PageControl1->addWidget(sheet);
    }
}

void Form1::WireHandlers() {
    for (const HandlerBinding& binding : HandlerBindings()) {
        QWidget* control = screen_->Find(binding.control);
        if (!control) {
            qCCritical(lcControls)
                << "no control" << QString::fromStdString(binding.control) << "for its handler";
            continue;
        }
        auto run = [this, binding, control] {
            if (auto* plain = std::get_if<HandlerBinding::Plain>(&binding.handler))
                (this->**plain)();
            else
                (this->*std::get<HandlerBinding::Numbered>(binding.handler))(
                    binding.argument.value_or(TagOf(control)));
        };
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, run);
        else if (auto* clickable = qobject_cast<ClickableWidget*>(control))
            connect(clickable, &ClickableWidget::clicked, this, run);
        else if (auto* list = qobject_cast<QListWidget*>(control))
            // The application-wide filter sees its mouse releases, once each.
            listBox1Viewport_ = list->viewport();
        else
            qCCritical(lcControls) << "control" << control->objectName() << "cannot be clicked";
    }
}

template <typename Action> void Form1::Boundary(Action&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // The game's own errors, and whatever else a handler lets out.
        dialogs_->Error(e.what());
    }
    engine_->ReportPictureErrors();
}

void Form1::FormCreate() {
    Boundary([this] { engine_->FormCreate(); });
    PlaceOnDesktop();
}

void Form1::PlaceOnDesktop() {
    if (QScreen* desktop = QGuiApplication::primaryScreen())
        move(PlaceWindow(desktop->availableGeometry(), frameGeometry().size()));
}

void Form1::FormActivate() {
    if (activated_)
        return;
    activated_ = true;
    Boundary([this] { engine_->NewGame(); });
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_ || setUpPosted_)
        return;
    setUpPosted_ = true;
    // The first control in tab order has the focus from the start, whether or not
    // the window system ever activates the window.
    if (!focusWidget())
        focusNextPrevChild(true);
    // Queued, so that the window is on the screen when the set-up's boxes appear.
    QMetaObject::invokeMethod(this, &Form1::FormActivate, Qt::QueuedConnection);
}

bool Form1::IsInputToThisWindow(QObject* watched, QEvent* event) const {
    if (!IsInput(event->type()))
        return false;
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched)->window() == this;
    return watched == windowHandle();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Whatever the window system does about focus, the player's first action
    // meets the new game and never comes before it.
    if (!activated_ && IsInputToThisWindow(watched, event))
        FormActivate();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        PreviewKey(watched, static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::MouseButtonRelease && watched == listBox1Viewport_)
        ListBox1MouseUp();
    return QWidget::eventFilter(watched, event);
}

QWidget* Form1::KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this)
        return focus;
    // Not active (no window manager gave it the focus): the window's own focus.
    return focusWidget() ? focusWidget() : this;
}

// Key preview: the window sees each key before the focused control.
void Form1::PreviewKey(QObject* watched, QKeyEvent* key) {
    // Each key event passes the filter once per widget it propagates to: only
    // its first receiver counts.
    QWidget* first = KeyTarget();
    if (watched != first)
        return;
    const auto time = static_cast<quint64>(key->timestamp());
    if (key->type() == QEvent::KeyPress)
        keyRepeats_.Press(key->key(), time, key->isAutoRepeat());
    else if (keyRepeats_.Release(key->key(), time, key->isAutoRepeat()))
        FormKeyUp(key->key(), key->modifiers());
}

bool Form1::OnControl(const QPoint& pos) const {
    for (const QWidget* w = childAt(pos); w && w != this; w = w->parentWidget())
        if (IsControl(w))
            return true;
    return false;
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only presses that no control took come here; a disabled control passes
    // its press on, and is still no background.
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || OnControl(at)) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    drag_ = Drag{event->globalPosition().toPoint(), std::nullopt};
}

// The move begins once the pointer has gone a little way, so that a click on the
// background is only a click.
void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_ || !event->buttons().testFlag(Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pointer = event->globalPosition().toPoint();
    if (drag_->offset) {
        move(pointer - *drag_->offset);
        return;
    }
    if ((pointer - drag_->start).manhattanLength() < QApplication::startDragDistance())
        return;
    emit systemMoveRequested();
    if (QWindow* window = windowHandle(); window && window->startSystemMove()) {
        drag_.reset(); // the window manager has it now
        return;
    }
    // No window manager that moves windows: the window follows the pointer itself.
    drag_->offset = drag_->start - pos();
    move(pointer - *drag_->offset);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    drag_.reset();
    QWidget::mouseReleaseEvent(event);
}

void Form1::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    Boundary([&] {
        engine_->FormKeyUp(key == Qt::Key_F9, modifiers.testFlag(Qt::ControlModifier),
                           modifiers.testFlag(Qt::ShiftModifier),
                           modifiers.testFlag(Qt::AltModifier));
    });
}

void Form1::Timer1Timer() {
    // No tick runs inside another, nor while a tick's error box is open.
    if (inTimer_)
        return;
    const QScopedValueRollback busy(inTimer_, true);
    Boundary([this] { engine_->Tick(); });
}

void Form1::ListBox1MouseUp() {
    Boundary([this] { engine_->StockListMouseUp(); });
}

void Form1::ColorButton49Click() {
    Boundary([this] { engine_->Navigate(NavButton::NewGame); });
}
void Form1::ColorButton51Click() {
    Boundary([this] { engine_->LoadButton(); });
}
void Form1::ColorButton50Click() {
    Boundary([this] { engine_->SaveButton(); });
}
void Form1::ColorButton54Click() {
    Boundary([this] { engine_->Navigate(NavButton::Continue); });
}
void Form1::ColorButton72Click() {
    Boundary([this] { engine_->FreeGame(); });
}
void Form1::ColorButton48Click() {
    Boundary([this] { engine_->Navigate(NavButton::Exit); });
}
void Form1::ColorButton1Click() {
    Boundary([this] { engine_->Navigate(NavButton::WrapRollShop); });
}
void Form1::ColorButton3Click() {
    Boundary([this] { engine_->Navigate(NavButton::MachineryShop); });
}
void Form1::ColorButton52Click() {
    Boundary([this] { engine_->Navigate(NavButton::Publicity); });
}
void Form1::ColorButton2Click() {
    Boundary([this] { engine_->Navigate(NavButton::Building); });
}
void Form1::ColorButton53Click() {
    Boundary([this] { engine_->Navigate(NavButton::Menu); });
}
void Form1::ColorButton6Click() {
    Boundary([this] { engine_->Navigate(NavButton::BackFromShop); });
}
void Form1::ColorButton8Click() {
    Boundary([this] { engine_->Navigate(NavButton::BackFromPublicity); });
}
void Form1::ColorButton10Click() {
    Boundary([this] { engine_->Navigate(NavButton::BackFromBuilding); });
}
void Form1::ColorButton11Click() {
    Boundary([this] { engine_->Navigate(NavButton::BackFromFoilShop); });
}
void Form1::SpeedButton25Click() {
    Boundary([this] { engine_->PreviousOffer(); });
}
void Form1::SpeedButton26Click() {
    Boundary([this] { engine_->NextOffer(); });
}
void Form1::ColorButton4Click() {
    Boundary([this] { engine_->Accept(); });
}
void Form1::SpeedButton13Click(int place) {
    Boundary([this, place] { engine_->LoadJob(place); });
}
void Form1::SpeedButton14Click(int place) {
    Boundary([this, place] { engine_->StartMachine(place); });
}
void Form1::SpeedButton15Click(int place) {
    Boundary([this, place] { engine_->StopMachine(place); });
}
void Form1::ColorButton17Click(int place) {
    Boundary([this, place] { engine_->TakeBack(place); });
}
void Form1::ColorButton16Click(int place) {
    Boundary([this, place] { engine_->Repair(place); });
}
void Form1::ColorButton18Click(int place) {
    Boundary([this, place] { engine_->Sell(place); });
}
void Form1::ColorButton19Click(int place) {
    Boundary([this, place] { engine_->Destroy(place); });
}
void Form1::ColorButton55Click(int model) {
    Boundary([this, model] { engine_->Buy(model); });
}
void Form1::ColorButton7Click() {
    Boundary([this] { engine_->Execute(); });
}
void Form1::ColorButton12Click(int lot) {
    Boundary([this, lot] { engine_->BuyFoilLot(lot); });
}
void Form1::ColorButton15Click() {
    Boundary([this] { engine_->BuyPromo(); });
}
void Form1::Image30Click(int building) {
    Boundary([this, building] { engine_->ChooseHouse(building); });
}
void Form1::ColorButton9Click() {
    Boundary([this] { engine_->Hire(); });
}
void Form1::LevelButtonClick(int level) {
    Boundary([this, level] { engine_->StartLevel(level); });
}
void Form1::VrAnimateClick(int difficulty) {
    Boundary([this, difficulty] { engine_->ChooseDifficulty(difficulty); });
}

} // namespace rollopack::ui
