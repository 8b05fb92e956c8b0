#include "ui/Form1.h"

#include "core/Errors.h"
#include "display/Pages.h"
#include "resources/PictureResources.h"
#include "ui/HandlerTable.h"
#include "ui/PageBuilder.h"
#include "ui/QtDialogs.h"
#include "ui/pages/Pages.h"
#include "ui/widgets/FrameAnimation.h"
#include "ui/widgets/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>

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
    // Key preview: the window sees every key before the focused control.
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
            qWarning() << "no control" << QString::fromStdString(binding.control)
                       << "for its handler";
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
        else if (auto* picture = qobject_cast<PictureBox*>(control))
            connect(picture, &PictureBox::clicked, this, run);
        else if (auto* animation = qobject_cast<FrameAnimation*>(control))
            connect(animation, &FrameAnimation::clicked, this, run);
        else if (auto* list = qobject_cast<QListWidget*>(control)) {
            listBox1Viewport_ = list->viewport();
            listBox1Viewport_->installEventFilter(this);
        } else
            qWarning() << "control" << control->objectName() << "cannot be clicked";
    }
}

template <typename Action> void Form1::Boundary(Action&& action) {
    try {
        action();
    } catch (const GameError& e) {
        dialogs_->Error(e.what());
    }
    engine_->ReportPictureErrors();
}

void Form1::FormCreate() {
    Boundary([this] { engine_->FormCreate(); });
    CentreOnDesktop();
}

void Form1::CentreOnDesktop() {
    if (QScreen* desktop = QGuiApplication::primaryScreen())
        move(desktop->availableGeometry().center() - rect().center());
}

void Form1::FormActivate() {
    if (activated_)
        return;
    activated_ = true;
    Boundary([this] { engine_->NewGame(); });
}

bool Form1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // Each key event passes the filter once per widget it propagates to:
        // only its first receiver counts.
        QWidget* first = QApplication::focusWidget();
        if (!first || first->window() != this)
            first = this;
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats its presses, not its release.
        if (watched == first && !key->isAutoRepeat())
            FormKeyUp(key->key(), key->modifiers());
    } else if (event->type() == QEvent::MouseButtonRelease && watched == listBox1Viewport_) {
        ListBox1MouseUp();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    Boundary([&] {
        engine_->FormKeyUp(key == Qt::Key_F9, modifiers.testFlag(Qt::ControlModifier),
                           modifiers.testFlag(Qt::ShiftModifier),
                           modifiers.testFlag(Qt::AltModifier));
    });
}

void Form1::Timer1Timer() {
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
