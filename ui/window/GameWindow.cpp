// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/GameWindow.h"

#include "display/Controls.h"
#include "display/Pages.h"
#include "game/Boundary.h"
#include "game/PlayerActions.h"
#include "replay/GameRecorder.h"
#include "replay/MirroredRecording.h"
#include "replay/RecordBook.h"
#include "replay/VisibleText.h"
#include "resources/PictureResources.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/desktop/BackgroundDrag.h"
#include "ui/desktop/FirstInputGuard.h"
#include "ui/desktop/KeyPreview.h"
#include "ui/desktop/PlayerChoices.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/log/MessageLogWindow.h"
#include "ui/pages/ControlLog.h"
#include "ui/pages/LazyPages.h"
#include "ui/pages/PageBuilder.h"
#include "ui/pages/Pages.h"
#include "ui/ports/QtDialogs.h"
#include "ui/records/RecordsWindow.h"
#include "ui/widgets/ClickableWidget.h"
#include "ui/widgets/ToolWindowPlacement.h"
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

#include <ctime>

namespace rollopack::ui {

namespace {

// Builds the game's window and joins the player's input to the engine. Clicks on controls,
// releases on lists, check boxes, keys the window does not keep and clock ticks go through Pass to
// the boundary, and gameChanged then tells the side windows and the pace strip to look again. The
// window's own keys are looked up in a table and act on the clock or open side windows without
// reaching Pass. Order matters in the constructor: the screen needs the pages, the engine needs
// the screen, clock, dialogs and random source, and wiring a page needs the screen and the clock.
constexpr QRgb WindowColor = 0x886600;

// The constructor builds index 0 at once, so the title page must stay first.
const std::vector<LazyPages::Page> Pages = {
    {page::Title, TitlePage},       {page::Main, MainPage},
    {page::Shop, ShopPage},         {page::Publicity, PublicityPage},
    {page::Building, BuildingPage}, {page::FoilShop, FoilShopPage},
    {page::Levels, LevelsPage},
};

// Runs an action at each mouse release on a list's viewport, wherever it lands.
class ReleaseWatch : public QObject {
public:
    // The viewport is the parent, so the watch is deleted with the list and Wire need not keep a
    // pointer to it.
    ReleaseWatch(QObject* viewport, std::function<void()> onRelease)
        : QObject(viewport), onRelease_(std::move(onRelease)) {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            onRelease_();
        // False lets the release travel on, so the list still does its own handling after the
        // action has run.
        return false;
    }

private:
    std::function<void()> onRelease_;
};

// What a key the window answers itself does.
enum class WindowAct { Pause, Faster, Slower, Speed, Chart, Log, Records, Keys };

// Where a key of the window's works.
enum class KeyPages { Main, TitleAndMain, All };

// Rows that leave out the speed get 0, which WindowKey never reads for them.
struct WindowKeyRow {
    int key;
    KeyPages pages;
    WindowAct act;
    int32_t speed = 0; // WindowAct::Speed
};

// The keys the window answers before the focused control and the game; none of
// them reaches the game or its recording. On the main page Space pauses rather
// than pressing the focused button.
constexpr WindowKeyRow WindowKeys[] = {
    {Qt::Key_Space, KeyPages::Main, WindowAct::Pause},
    {Qt::Key_P, KeyPages::Main, WindowAct::Pause},
    {Qt::Key_Plus, KeyPages::Main, WindowAct::Faster},
    // The + key without Shift.
    {Qt::Key_Equal, KeyPages::Main, WindowAct::Faster},
    {Qt::Key_Minus, KeyPages::Main, WindowAct::Slower},
    {Qt::Key_1, KeyPages::Main, WindowAct::Speed, PaceSpeeds[0]},
    {Qt::Key_2, KeyPages::Main, WindowAct::Speed, PaceSpeeds[1]},
    {Qt::Key_3, KeyPages::Main, WindowAct::Speed, PaceSpeeds[2]},
    {Qt::Key_4, KeyPages::Main, WindowAct::Speed, PaceSpeeds[3]},
    {Qt::Key_C, KeyPages::Main, WindowAct::Chart},
    {Qt::Key_L, KeyPages::Main, WindowAct::Log},
    {Qt::Key_R, KeyPages::TitleAndMain, WindowAct::Records},
    {Qt::Key_F1, KeyPages::All, WindowAct::Keys},
};

// The result points into the constant table and stays valid. With nullptr the key is not the
// window's: F9, for one, has no row, so KeyUp hands it to the game.
const WindowKeyRow* WindowKeyOf(int key) {
    for (const WindowKeyRow& row : WindowKeys)
        if (row.key == key)
            return &row;
    return nullptr;
}

} // namespace

GameWindow::GameWindow(const WindowOptions& options) {
    // A frameless window has no title bar to drag, so BackgroundDrag below asks for the move
    // instead.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(" Rollopack"));
    setFixedSize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(WindowColor));
    setPalette(palette);
    setAutoFillBackground(true);

    InitPictureResources();
    // This stores a callback to WireActions, which uses screen_ and clock_. No page may be built
    // before both exist, so the first Build comes much further down.
    MakePages();
    screen_ = std::make_unique<QtScreen>(this, pageControl_, *pages_, options.appDir);
    sight_ = std::make_unique<WindowSight>(pageControl_, *pages_, *screen_);

    if (options.dialogs) {
        // The caller's dialogs are only borrowed and must live as long as the engine uses them.
        dialogs_ = options.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    records_ = options.records;
    std::shared_ptr<replay::RecordingStore> recording = options.recording;
    // A record keeps its game: the recording so far is held beside the store.
    if (records_ && recording) {
        mirror_ = std::make_shared<replay::MirroredRecording>(recording);
        // From here on the recorder writes to the mirror, and KeepRecord later asks the mirror for
        // the game so far.
        recording = mirror_;
    }
    if (recording) {
        recorder_ = std::make_unique<replay::GameRecorder>(recording, options.seed, sight_.get());
        recorder_->SetOnStop([this] { TellNotRecorded(false); });
        recordedDialogs_ = std::make_unique<replay::RecordedDialogs>(*dialogs_, *recorder_);
        // The engine takes its dialogs from this pointer, so the switch to the recording wrapper
        // has to come before the engine is made. Otherwise its boxes would bypass the recorder.
        dialogs_ = recordedDialogs_.get();
    }
    // The recorder was given the same seed, so the recording and the running game agree on it.
    random_ = std::make_unique<Random>(options.seed);
    timer_ = std::make_unique<QtClock>(options.firing, [this] { Timer1Timer(); });
    clock_ = std::make_unique<PacedClock>(*timer_);
    choicesFile_ = options.choicesFile;
    choices_ = ReadPlayerChoices(choicesFile_);
    // The speed is read back right after this, so that PaceChanged compares with the speed in
    // force and not with the one found in the file.
    clock_->SetSpeed(choices_.speed);
    // A speed the game does not know is its own pace.
    choices_.speed = clock_->Speed();
    engine_ = std::make_unique<Engine>(*screen_, *clock_, *dialogs_, *random_,
                                       options.appDir.toStdString());
    engine_->Context().separator = options.locale.groupSeparator().toStdString();
    if (!options.saveFile.isEmpty())
        engine_->SetSaveFile(options.saveFile.toStdString());
    choicesFile_ = options.choicesFile;
    if (!choicesFile_.isEmpty())
        engine_->Context().noticesInLog = ReadPlayerChoices(choicesFile_).noticesInLog;
    boundary_ = std::make_unique<Boundary>(*engine_);
    // The pointer is null when no recording store was given.
    boundary_->SetWatch(recorder_.get());
    // The win is only noted here; Pass turns it into a record once the outermost event has ended.
    // Without records no win is ever noted, which is why KeepRecord can use records_ unchecked.
    if (records_)
        engine_->SetOnWin([this](const GameWon& win) { won_ = win; });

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

    // The engine's own start goes through the boundary too, after the watch is set and the title
    // page is built.
    boundary_->Run([this] { engine_->FormCreate(); });
    PlaceOnDesktop();
    if (options.recordingRefused)
        TellNotRecorded(true);
    if (records_ && !records_->Refusal().empty()) {
        const QString text =
            QString::fromStdString(replay::Visible(records_->Refusal(), replay::MessageChars));
        // Waiting for the event loop lets the constructor finish first. With the window as
        // context, the call is dropped if the window goes before it runs.
        QTimer::singleShot(0, this, [this, text] { TellRecords(text, "RecordsRefusedBox"); });
    }
}

// After this body the members go in reverse order of declaration: the boundary before the engine,
// the engine before its clock and screen, the paced clock before the timer below it. Reordering
// them in the header changes that.
GameWindow::~GameWindow() {
    // The filters leave the application before the engine they call goes.
    delete firstInput_;
    delete keyPreview_;
    if (recorder_) {
        // Cleared before Finish, so that a stop reported while finishing does not call into a
        // window that is being destroyed.
        recorder_->SetOnStop(nullptr);
        recorder_->Finish();
    }
}

// Shown from the event loop, never inside the event that found the failure,
// and holding nothing up: the game goes on beside it.
void GameWindow::TellNotRecorded(bool fromStart) {
    if (toldNotRecorded_)
        return;
    // Set when the box is queued and not when it is shown, so a second failure before the event
    // loop runs adds no second box.
    toldNotRecorded_ = true;
    const QString text =
        fromStart ? QStringLiteral("This game is not being recorded: the recordings folder "
                                   "cannot be written.")
                  : QStringLiteral("This game is no longer being recorded: its recording "
                                   "cannot be written (the disk may be full).");
    QTimer::singleShot(0, this, [this, text] {
        // The box deletes itself when closed, so ownership has to leave the smart pointer;
        // otherwise it would be gone at the end of this function.
        QMessageBox* box = MakeBox(QMessageBox::Warning, text, QMessageBox::Ok, this).release();
        box->setObjectName(QStringLiteral("NotRecordedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

// A box of the window's own, not the game's: it holds nothing up, and the
// driver's transcripts never see it.
void GameWindow::TellRecords(const QString& text, const char* boxName) {
    QMessageBox* box = MakeBox(QMessageBox::Information, text, QMessageBox::Ok, this).release();
    box->setObjectName(QString::fromLatin1(boxName));
    // The text can carry messages from the record book, and in plain text a character such as < is
    // shown and not read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// Requires won_ to hold a win; Pass checks that before calling.
void GameWindow::KeepRecord() {
    const GameWon win = *won_;
    // Emptied before the record is made, so that one win is handled once.
    won_.reset();
    // Without a recording there is no mirror, and the record is kept without its game.
    const std::optional<replay::NewRecord> set = records_->Win(
        win, static_cast<int64_t>(std::time(nullptr)), mirror_ ? mirror_->Now() : std::nullopt);
    // No value means the win set no record, and the player is told nothing.
    if (!set)
        return;
    QString text = QStringLiteral("A new record: %1.")
                       .arg(QString::fromStdString(replay::RecordText(set->record)));
    // Absent when no earlier record stood. A beaten record of 1 day adds "The record was 1 day."
    // and one of 30 adds "The record was 30 days."
    if (set->beaten)
        text += QStringLiteral(" The record was %1 %2.")
                    .arg(set->beaten->Days)
                    .arg(set->beaten->Days == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    if (!set->trouble.empty())
        text += QStringLiteral("\n") +
                QString::fromStdString(replay::Visible(set->trouble, replay::MessageChars));
    TellRecords(text, "NewRecordBox");
}

void GameWindow::OpenRecords() {
    if (!records_)
        return;
    // Asked before opening, because afterwards a window exists either way. Connecting at every
    // opening would make one event refresh the window several times.
    const bool first = !RecordsWindowOf(this);
    RecordsWindow* window = OpenRecordsWindow(this, records_);
    if (first)
        connect(this, &GameWindow::gameChanged, window, &RecordsWindow::Refresh);
}

void GameWindow::MakePages() {
    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    QFont font(QStringLiteral("Arial"));
    // Pixels and not points, so that the text keeps its size in the fixed 975 by 632 layout
    // whatever the screen's DPI.
    font.setPixelSize(12);
    pageControl_->setFont(font);
    pageControl_->setGeometry(0, 0, ClientWidth, ClientHeight);
    pages_ = std::make_unique<LazyPages>(pageControl_, Pages, ClientWidth, ClientHeight,
                                         [this](QWidget* sheet) { WireActions(sheet); });
}

// Runs once a sheet is built. The sheet's object name decides which actions belong to it, so it
// must match the page name in PlayerActions.
void GameWindow::WireActions(QWidget* sheet) {
    const std::string page = sheet->objectName().toStdString();
    for (const PlayerAction& action : PlayerActions())
        if (action.Page == page)
            Wire(action);
    WireCheckBoxes(sheet);
    if (page == page::Main)
        OpenOnClick(screen_->Find(control::NoticeLine), [this] { OpenMessageLog(); });
    // The chart gets a function and not the ledger itself, so each call reads the engine's current
    // one. The last function ties a chart window to gameChanged.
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
        // An event of the game can start or stop the clock without passing through PaceChanged, so
        // the strip has to look again after each one.
        connect(this, &GameWindow::gameChanged, pace_, [this] { pace_->Show(); });
    }
}

void GameWindow::Wire(const PlayerAction& action) {
    QWidget* control = screen_->Find(action.Control);
    if (!control) {
        // A missing control is logged and skipped, and the page's other actions are still wired.
        qCCritical(lcControls) << "no control" << action.Control.c_str() << "for its action";
        return;
    }
    // The action is captured by reference, so the list behind PlayerActions must outlive the
    // controls wired to it.
    auto press = [this, &action] { Pass(PlayerEvent::Pressed(action)); };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, press);
    } else if (auto* clickable = qobject_cast<ClickableWidget*>(control)) {
        connect(clickable, &ClickableWidget::clicked, this, press);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        // With the line selected when the button is released, which is what the action reads.
        new ReleaseWatch(list->viewport(), [this, &action, list] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            // Lines count from 1, and 0 means that nothing is selected: the first row gives 0 + 1
            // = 1, the third gives 2 + 1 = 3.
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
        // The event carries only the name, so the name has to lead back to this very box.
        if (name.empty() || screen_->Find(name) != box)
            continue;
        // Qt sends clicked for a click but not for setChecked, so a box set by code does not come
        // back here as the player's act.
        connect(box, &QCheckBox::clicked, this, [this, name] { Pass(PlayerEvent::Toggled(name)); });
    }
}

// A box opened by one event can let another through. The count then goes 1, 2, 1, 0, and a win
// noted in the inner event waits until the outer one reaches 0.
void GameWindow::Pass(const PlayerEvent& event) {
    ++passing_;
    boundary_->Pass(event);
    --passing_;
    // Done before gameChanged, so that an open records window already finds the new record when it
    // refreshes.
    if (won_ && passing_ == 0)
        KeepRecord();
    emit gameChanged();
}

void GameWindow::PlaceOnDesktop() {
    // The available geometry leaves out taskbars and docks. Without a screen the window is not
    // moved.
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

// Focus is given only before the new game and only when no child has it, so a later showing leaves
// the player's focus where it was.
void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first control in tab order has the focus from the start, whether or not
    // the window system ever activates the window.
    if (!activated() && !focusWidget())
        focusNextPrevChild(true);
}

void GameWindow::OpenMessageLog() {
    // Made once and then reused, so the connections are not doubled. The notices choice is handed
    // over only at creation; later changes come from the log's window itself.
    if (!messageLog_) {
        messageLog_ = new MessageLogWindow(
            [this]() -> const MessageLog& { return engine_->Context().messages; },
            engine_->Context().noticesInLog, this);
        messageLog_->setObjectName(QStringLiteral("MessageLogWindow"));
        connect(this, &GameWindow::gameChanged, messageLog_, &MessageLogWindow::Refresh);
        connect(messageLog_, &MessageLogWindow::noticesInLogChosen, this,
                &GameWindow::ChooseNoticesInLog);
    }
    ShowToolWindow(this, messageLog_, AreasInSight(this));
}

// Read again before it is written, so that the other choices in the file stay
// as they are.
void GameWindow::ChooseNoticesInLog(bool inLog) {
    // Set before the file is considered, so without a choices file the choice still holds for this
    // run.
    engine_->Context().noticesInLog = inLog;
    if (choicesFile_.isEmpty())
        return;
    PlayerChoices choices = ReadPlayerChoices(choicesFile_);
    choices.noticesInLog = inLog;
    WritePlayerChoices(choicesFile_, choices);
}

bool GameWindow::OnMainPage() const {
    const QWidget* current = pageControl_->currentWidget();
    return current && current->objectName() == QLatin1String(page::Main.c_str());
}

bool GameWindow::KeepsKey(int key, Qt::KeyboardModifiers modifiers) const {
    // Shift is not in this set, since many keyboards need it to type +. Shift with + is therefore
    // kept, while Ctrl+P goes on to the game.
    constexpr Qt::KeyboardModifiers Held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const WindowKeyRow* row = WindowKeyOf(key);
    if (!row || (modifiers & Held) != Qt::NoModifier)
        return false;
    switch (row->pages) {
    case KeyPages::Main:
        return OnMainPage();
    case KeyPages::TitleAndMain:
        return OnMainPage() || screen_->ActivePage() == std::string(page::Title);
    case KeyPages::All:
        return true;
    }
    return false;
}

// Checks neither the page nor the modifiers, so callers must ask KeepsKey first, as KeyUp does.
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
    case WindowAct::Log:
        return OpenMessageLog();
    case WindowAct::Records:
        return OpenRecords();
    case WindowAct::Keys:
        return ToggleKeysWindow(this, AreasInSight(this));
    }
}

// A pause is not written to the choices file, because PaceChanged stores only a changed speed.
void GameWindow::TogglePause() {
    clock_->SetPaused(!clock_->Paused());
    PaceChanged();
}

void GameWindow::ChooseSpeed(int32_t speed) {
    clock_->SetSpeed(speed);
    PaceChanged();
}

void GameWindow::PaceChanged() {
    // The strip exists only once the main page has been built.
    if (pace_)
        pace_->Show();
    // Going from x2 to x4 writes 4; choosing x4 again, or pausing, stops here and leaves the file
    // alone.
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
    // The game learns only whether the key was F9 and which modifiers were held. Ctrl+F9 passes
    // true, true, false, false; a plain A passes false four times and is still an event.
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
