#include "ui/GameWindow.h"

#include "display/Pages.h"
#include "game/Boundary.h"
#include "game/PlayerActions.h"
#include "resources/PictureResources.h"
#include "ui/BackgroundDrag.h"
#include "ui/ControlLog.h"
#include "ui/FirstInputGuard.h"
#include "ui/KeyPreview.h"
#include "ui/PageBuilder.h"
#include "ui/QtDialogs.h"
#include "ui/WindowPlacement.h"
#include "ui/pages/Pages.h"
#include "ui/widgets/ClickableWidget.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>

namespace rollopack::ui {

namespace {

constexpr QRgb WindowColor = 0x886600;

struct PageTable {
    PageName name;
    PageSpec (*spec)();
};

const PageTable Pages[] = {
    {page::Title, TitlePage},       {page::Main, MainPage},
    {page::Shop, ShopPage},         {page::Publicity, PublicityPage},
    {page::Building, BuildingPage}, {page::FoilShop, FoilShopPage},
    {page::Levels, LevelsPage},
};

// Runs an action at each mouse release on a list's viewport, wherever it lands.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QObject* viewport, std::function<void()> onRelease)
        : QObject(viewport), onRelease_(std::move(onRelease)) {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            onRelease_();
        return false;
    }

private:
    std::function<void()> onRelease_;
};

} // namespace

GameWindow::GameWindow(const WindowOptions& options) {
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
    screen_ = std::make_unique<QtScreen>(this, pageControl_, options.appDir);
    clock_ = std::make_unique<QtClock>(options.firing, [this] { Timer1Timer(); });
    engine_ = std::make_unique<Engine>(*screen_, *clock_, *dialogs_, *random_,
                                       options.appDir.toStdString());
    engine_->Context().separator = options.locale.groupSeparator().toStdString();
    if (!options.saveFile.isEmpty())
        engine_->SetSaveFile(options.saveFile.toStdString());

    WireActions();
    auto* drag = new BackgroundDrag(this);
    connect(drag, &BackgroundDrag::systemMoveRequested, this, &GameWindow::systemMoveRequested);
    // The guard is installed last, so that it sees input before the key preview.
    keyPreview_ = new KeyPreview(
        this, [this](int key, Qt::KeyboardModifiers modifiers) { KeyUp(key, modifiers); });
    firstInput_ = new FirstInputGuard(this, [this] { AtBoundary([this] { engine_->NewGame(); }); });

    AtBoundary([this] { engine_->FormCreate(); });
    PlaceOnDesktop();
}

GameWindow::~GameWindow() {
    // The filters leave the application before the engine they call goes.
    delete firstInput_;
    delete keyPreview_;
}

void GameWindow::BuildPages() {
    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    pageControl_->setFont(font);
    pageControl_->setGeometry(0, 0, ClientWidth, ClientHeight);
    for (const PageTable& page : Pages) {
        auto* sheet = new QWidget(pageControl_);
        sheet->setObjectName(QString::fromLatin1(page.name.c_str()));
        sheet->resize(ClientWidth, ClientHeight);
        // Only the title page is seen at start; the others decode their pictures
        // when first shown.
        BuildPage(sheet, page.spec(), &page == Pages ? Decode::Now : Decode::OnFirstShow);
        pageControl_->addWidget(sheet);
    }
}

void GameWindow::WireActions() {
    for (const PlayerAction& action : PlayerActions())
        Wire(action);
}

void GameWindow::Wire(const PlayerAction& action) {
    QWidget* control = screen_->Find(action.Control);
    if (!control) {
        qCCritical(lcControls) << "no control" << action.Control.c_str() << "for its action";
        return;
    }
    auto press = [this, &action] { Press(*engine_, action); };
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, press);
    else if (auto* clickable = qobject_cast<ClickableWidget*>(control))
        connect(clickable, &ClickableWidget::clicked, this, press);
    else if (auto* list = qobject_cast<QListWidget*>(control))
        new ReleaseWatch(list->viewport(), press);
    else
        qCCritical(lcControls) << "control" << control->objectName() << "cannot be clicked";
}

void GameWindow::AtBoundary(const std::function<void()>& event) {
    RunAtBoundary(engine_->Context(), event);
}

void GameWindow::PlaceOnDesktop() {
    if (QScreen* desktop = QGuiApplication::primaryScreen())
        move(PlaceWindow(desktop->availableGeometry(), frameGeometry().size()));
}

QWidget* GameWindow::KeyTarget() const {
    return keyPreview_->KeyTarget();
}

bool GameWindow::activated() const {
    return firstInput_->Done();
}

void GameWindow::FormActivate() {
    firstInput_->Run();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first control in tab order has the focus from the start, whether or not
    // the window system ever activates the window.
    if (!activated() && !focusWidget())
        focusNextPrevChild(true);
}

void GameWindow::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    AtBoundary([&] {
        engine_->FormKeyUp(key == Qt::Key_F9, modifiers.testFlag(Qt::ControlModifier),
                           modifiers.testFlag(Qt::ShiftModifier),
                           modifiers.testFlag(Qt::AltModifier));
    });
}

void GameWindow::Timer1Timer() {
    if (inTimer_)
        return;
    const QScopedValueRollback busy(inTimer_, true);
    AtBoundary([this] { engine_->Tick(); });
}

} // namespace rollopack::ui
