// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/GameWindow.h"

#include "display/Controls.h"
#include "display/Pages.h"
#include "game/Boundary.h"
#include "game/PlayerActions.h"
#include "replay/GameRecorder.h"
#include "resources/PictureResources.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/desktop/BackgroundDrag.h"
#include "ui/desktop/FirstInputGuard.h"
#include "ui/desktop/KeyPreview.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/pages/ControlLog.h"
#include "ui/pages/LazyPages.h"
#include "ui/pages/PageBuilder.h"
#include "ui/pages/Pages.h"
#include "ui/ports/QtDialogs.h"
#include "ui/widgets/ClickableWidget.h"
#include "ui/window/KeysHelp.h"
#include "ui/window/PaceControl.h"
#include "ui/window/WindowSight.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <array>

namespace rollopack::ui {

namespace {

constexpr QRgb WindowColor = 0x886600;

const std::vector<LazyPages::Page> Pages = {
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

// What a key the window answers itself does.
enum class WindowAct { Pause, Faster, Slower, Speed, Chart, Keys };

struct WindowKeyRow {
    int key;
    bool mainPageOnly;
    WindowAct act;
    int32_t speed = 0; // WindowAct::Speed
};

// The keys the window answers before the focused control and the game; none of
// them reaches the game or its recording. On the main page Space pauses rather
// than pressing the focused button.
constexpr std::array<WindowKeyRow, 11> WindowKeys = {{
    {Qt::Key_Space, true, WindowAct::Pause},
    {Qt::Key_P, true, WindowAct::Pause},
    {Qt::Key_Plus, true, WindowAct::Faster},
    // The + key without Shift.
    {Qt::Key_Equal, true, WindowAct::Faster},
    {Qt::Key_Minus, true, WindowAct::Slower},
    {Qt::Key_1, true, WindowAct::Speed, PaceSpeeds[0]},
    {Qt::Key_2, true, WindowAct::Speed, PaceSpeeds[1]},
    {Qt::Key_3, true, WindowAct::Speed, PaceSpeeds[2]},
    {Qt::Key_4, true, WindowAct::Speed, PaceSpeeds[3]},
    {Qt::Key_C, true, WindowAct::Chart},
    {Qt::Key_F1, false, WindowAct::Keys},
}};

const WindowKeyRow* WindowKeyOf(int key) {
    for (const WindowKeyRow& row : WindowKeys)
        if (row.key == key)
            return &row;
    return nullptr;
}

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
    MakePages();
    screen_ = std::make_unique<QtScreen>(this, pageControl_, *pages_, options.appDir);
    sight_ = std::make_unique<WindowSight>(pageControl_, *pages_, *screen_);

    if (options.dialogs) {
        dialogs_ = options.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (options.recording) {
        recorder_ =
            std::make_unique<replay::GameRecorder>(options.recording, options.seed, sight_.get());
        recorder_->SetOnStop([this] { TellNotRecorded(false); });
        recordedDialogs_ = std::make_unique<replay::RecordedDialogs>(*dialogs_, *recorder_);
        dialogs_ = recordedDialogs_.get();
    }
    random_ = std::make_unique<Random>(options.seed);
    timer_ = std::make_unique<QtClock>(options.firing, [this] { Timer1Timer(); });
    clock_ = std::make_unique<PacedClock>(*timer_);
    choicesFile_ = options.choicesFile;
    choices_ = ReadPlayerChoices(choicesFile_);
    clock_->SetSpeed(choices_.speed);
    // A speed the game does not know is its own pace.
    choices_.speed = clock_->Speed();
    engine_ = std::make_unique<Engine>(*screen_, *clock_, *dialogs_, *random_,
                                       options.appDir.toStdString());
    engine_->Context().separator = options.locale.groupSeparator().toStdString();
    if (!options.saveFile.isEmpty())
        engine_->SetSaveFile(options.saveFile.toStdString());
    boundary_ = std::make_unique<Boundary>(*engine_);
    boundary_->SetWatch(recorder_.get());

    // Only the title page is seen at start; the others are built when needed.
    pages_->Build(0);
    auto* drag = new BackgroundDrag(this);
    connect(drag, &BackgroundDrag::systemMoveRequested, this, &GameWindow::systemMoveRequested);
    // The guard is installed last, so that it sees input before the key preview.
    keyPreview_ = new KeyPreview(
        this, [this](int key, Qt::KeyboardModifiers modifiers) { KeyUp(key, modifiers); },
        [this](int key, Qt::KeyboardModifiers modifiers) { return KeepsKey(key, modifiers); });
    firstInput_ =
        new FirstInputGuard(this, [this] { boundary_->Run([this] { engine_->NewGame(); }); });

    boundary_->Run([this] { engine_->FormCreate(); });
    PlaceOnDesktop();
    if (options.recordingRefused)
        TellNotRecorded(true);
}

GameWindow::~GameWindow() {
    // The filters leave the application before the engine they call goes.
    delete firstInput_;
    delete keyPreview_;
    if (recorder_) {
        recorder_->SetOnStop(nullptr);
        recorder_->Finish();
    }
}

// Shown from the event loop, never inside the event that found the failure,
// and holding nothing up: the game goes on beside it.
void GameWindow::TellNotRecorded(bool fromStart) {
    if (toldNotRecorded_)
        return;
    toldNotRecorded_ = true;
    const QString text =
        fromStart ? QStringLiteral("This game is not being recorded: the recordings folder "
                                   "cannot be written.")
                  : QStringLiteral("This game is no longer being recorded: its recording "
                                   "cannot be written (the disk may be full).");
    QTimer::singleShot(0, this, [this, text] {
        QMessageBox* box = MakeBox(QMessageBox::Warning, text, QMessageBox::Ok, this).release();
        box->setObjectName(QStringLiteral("NotRecordedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

void GameWindow::MakePages() {
    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    pageControl_->setFont(font);
    pageControl_->setGeometry(0, 0, ClientWidth, ClientHeight);
    pages_ = std::make_unique<LazyPages>(pageControl_, Pages, ClientWidth, ClientHeight,
                                         [this](QWidget* sheet) { WireActions(sheet); });
}

void GameWindow::WireActions(QWidget* sheet) {
    const std::string page = sheet->objectName().toStdString();
    for (const PlayerAction& action : PlayerActions())
        if (action.Page == page)
            Wire(action);
    WireCheckBoxes(sheet);
    if (page == page::Main)
        InstallBalanceChart(
            this, screen_->Find(control::MainBalance),
            [this]() -> const Ledger& { return engine_->Context().ledger; },
            [this](BalanceChartWindow* chart) {
                connect(this, &GameWindow::gameChanged, chart, &BalanceChartWindow::Refresh);
            });
    if (page == page::Main) {
        pace_ = new PaceControl(
            sheet, *clock_,
            {[this] { TogglePause(); }, [this](int32_t speed) { ChooseSpeed(speed); }}, KeysText());
        connect(this, &GameWindow::gameChanged, pace_, [this] { pace_->Show(); });
    }
}

void GameWindow::Wire(const PlayerAction& action) {
    QWidget* control = screen_->Find(action.Control);
    if (!control) {
        qCCritical(lcControls) << "no control" << action.Control.c_str() << "for its action";
        return;
    }
    auto press = [this, &action] { Pass(PlayerEvent::Pressed(action)); };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, press);
    } else if (auto* clickable = qobject_cast<ClickableWidget*>(control)) {
        connect(clickable, &ClickableWidget::clicked, this, press);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        // With the line selected when the button is released, which is what the action reads.
        new ReleaseWatch(list->viewport(), [this, &action, list] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            const int line = selected.isEmpty() ? 0 : list->row(selected.first()) + 1;
            Pass(PlayerEvent::Released(action, line));
        });
    } else {
        qCCritical(lcControls) << "control" << control->objectName() << "cannot be clicked";
    }
}

// The check boxes have no action of their own (EXECUTE reads them), but they
// pass the boundary, so that a replay ticks them as the player did.
void GameWindow::WireCheckBoxes(QWidget* sheet) {
    for (QCheckBox* box : sheet->findChildren<QCheckBox*>()) {
        const std::string name = box->objectName().toStdString();
        if (name.empty() || screen_->Find(name) != box)
            continue;
        connect(box, &QCheckBox::clicked, this, [this, name] { Pass(PlayerEvent::Toggled(name)); });
    }
}

void GameWindow::Pass(const PlayerEvent& event) {
    boundary_->Pass(event);
    emit gameChanged();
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

bool GameWindow::OnMainPage() const {
    const QWidget* current = pageControl_->currentWidget();
    return current && current->objectName() == QLatin1String(page::Main.c_str());
}

bool GameWindow::KeepsKey(int key, Qt::KeyboardModifiers modifiers) const {
    constexpr Qt::KeyboardModifiers Held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const WindowKeyRow* row = WindowKeyOf(key);
    return row && (modifiers & Held) == Qt::NoModifier && (!row->mainPageOnly || OnMainPage());
}

void GameWindow::WindowKey(int key) {
    const WindowKeyRow* row = WindowKeyOf(key);
    if (!row)
        return;
    switch (row->act) {
    case WindowAct::Pause:
        return TogglePause();
    case WindowAct::Faster:
        clock_->Faster();
        return PaceChanged();
    case WindowAct::Slower:
        clock_->Slower();
        return PaceChanged();
    case WindowAct::Speed:
        return ChooseSpeed(row->speed);
    case WindowAct::Chart:
        return OpenBalanceChart(this);
    case WindowAct::Keys:
        return ToggleKeysWindow(this, AreasInSight(this));
    }
}

void GameWindow::TogglePause() {
    clock_->SetPaused(!clock_->Paused());
    PaceChanged();
}

void GameWindow::ChooseSpeed(int32_t speed) {
    clock_->SetSpeed(speed);
    PaceChanged();
}

void GameWindow::PaceChanged() {
    if (pace_)
        pace_->Show();
    if (clock_->Speed() == choices_.speed)
        return;
    choices_.speed = clock_->Speed();
    if (choicesFile_.isEmpty())
        return;
    // The file as it is now, so that a choice written meanwhile is kept. One
    // that cannot be written lasts for this run.
    PlayerChoices kept = ReadPlayerChoices(choicesFile_);
    kept.speed = choices_.speed;
    WritePlayerChoices(choicesFile_, kept);
}

void GameWindow::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (KeepsKey(key, modifiers))
        return WindowKey(key);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    Pass(PlayerEvent::KeyUp(key == Qt::Key_F9, ctrl, shift, alt));
}

bool GameWindow::TickRunning() const {
    return boundary_->TickRunning();
}

// A tick's boxes let the clock fire again: that tick is not run inside this one.
void GameWindow::Timer1Timer() {
    if (TickRunning())
        return;
    Pass(PlayerEvent::ClockTick());
}

} // namespace rollopack::ui
