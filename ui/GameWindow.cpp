// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameWindow.h"

#include "display/Controls.h"
#include "display/Pages.h"
#include "game/Boundary.h"
#include "game/LevelTable.h"
#include "game/PlayerActions.h"
#include "resources/PictureResources.h"
#include "ui/BackgroundDrag.h"
#include "ui/BalanceChartWindow.h"
#include "ui/ControlLog.h"
#include "ui/FirstInputGuard.h"
#include "ui/GameRecorder.h"
#include "ui/KeyPreview.h"
#include "ui/LazyPages.h"
#include "ui/PageBuilder.h"
#include "ui/QtDialogs.h"
#include "ui/WindowPlacement.h"
#include "ui/pages/Pages.h"
#include "ui/widgets/ClickableWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>

namespace rollopack::ui {

namespace {

// Red 0x88, green 0x66, blue 0. The alpha byte is 0 too, but QColor::fromRgb ignores it and gives
// an opaque colour.
constexpr QRgb WindowColor = 0x886600;

// The order gives the page numbers used by LazyPages and the stack. The title page must stay
// first, because the constructor builds page 0 for the start.
const std::vector<LazyPages::Page> Pages = {
    {page::Title, TitlePage},       {page::Main, MainPage},
    {page::Shop, ShopPage},         {page::Publicity, PublicityPage},
    {page::Building, BuildingPage}, {page::FoilShop, FoilShopPage},
    {page::Levels, LevelsPage},
};

// Runs an action at each mouse release on a list's viewport, wherever it lands.
class ReleaseWatch : public QObject {
public:
    // The viewport is the parent, so the watch is deleted with it and callers keep no pointer.
    ReleaseWatch(QObject* viewport, std::function<void()> onRelease)
        : QObject(viewport), onRelease_(std::move(onRelease)) {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            onRelease_();
        // False lets the list handle the release as well. The action has already run by then,
        // since a filter sees the event first.
        return false;
    }

private:
    std::function<void()> onRelease_;
};

} // namespace

// The order of the steps matters: the screen needs the pages, the engine needs the screen, clock,
// dialogs and random generator, and building a page needs the screen, because WireActions looks up
// its controls there.
GameWindow::GameWindow(const WindowOptions& options) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(" Rollopack"));
    setFixedSize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(WindowColor));
    setPalette(palette);
    setAutoFillBackground(true);

    InitPictureResources();
    // This makes empty sheets only. No page may be built before screen_ exists.
    MakePages();

    // Dialogs handed in by the caller stay the caller's and must outlive the engine; ownDialogs_
    // is filled only when there are none.
    if (options.dialogs) {
        dialogs_ = options.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (options.recording) {
        recorder_ = std::make_unique<GameRecorder>(options.recording, options.seed);
        recordedDialogs_ = std::make_unique<RecordedDialogs>(*dialogs_, *recorder_);
        // The engine is given the recording wrapper, so its boxes and answers pass through the
        // recorder on their way to the real dialogs.
        dialogs_ = recordedDialogs_.get();
    }
    // The recorder wrote this same seed as the script's first command, so the replay can start
    // from the same random sequence.
    random_ = std::make_unique<Random>(options.seed);
    screen_ = std::make_unique<QtScreen>(this, pageControl_, *pages_, options.appDir);
    // The callback reaches engine_, which is made on the next line, so the clock must not fire
    // before that.
    clock_ = std::make_unique<QtClock>(options.firing, [this] { Timer1Timer(); });
    engine_ = std::make_unique<Engine>(*screen_, *clock_, *dialogs_, *random_,
                                       options.appDir.toStdString());
    engine_->Context().separator = options.locale.groupSeparator().toStdString();
    if (!options.saveFile.isEmpty())
        engine_->SetSaveFile(options.saveFile.toStdString());

    // Only the title page is seen at start; the others are built when needed.
    pages_->Build(0);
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
    // This writes the ticks since the last action. The recorder's destructor calls Finish again,
    // but then finds no ticks and an empty buffer.
    if (recorder_)
        recorder_->Finish();
}

void GameWindow::MakePages() {
    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    QFont font(QStringLiteral("Arial"));
    // A size in pixels does not follow the screen's resolution in dots per inch, which suits pages
    // of fixed size. The sheets inherit the font from the stack.
    font.setPixelSize(12);
    pageControl_->setFont(font);
    pageControl_->setGeometry(0, 0, ClientWidth, ClientHeight);
    pages_ = std::make_unique<LazyPages>(pageControl_, Pages, ClientWidth, ClientHeight,
                                         [this](QWidget* sheet) { WireActions(sheet); });
}

// Runs once for each sheet, from LazyPages::Build, when its widgets exist. An action is connected
// only when its page is built, so one whose Page matches no sheet name is never connected.
void GameWindow::WireActions(QWidget* sheet) {
    const std::string page = sheet->objectName().toStdString();
    for (const PlayerAction& action : PlayerActions())
        if (action.Page == page)
            Wire(action);
    WireCheckBoxes(sheet);
    // The chart gets a function instead of a reference, so the ledger is looked up in the engine's
    // context at each call.
    if (page == page::Main)
        InstallBalanceChart(this, screen_->Find(control::MainBalance),
                            [this]() -> const Ledger& { return engine_->Context().ledger; });
}

// The connections made here keep a reference to the action, so the table it comes from must live
// as long as the window's controls.
void GameWindow::Wire(const PlayerAction& action) {
    QWidget* control = screen_->Find(action.Control);
    // A name without a control is logged and skipped, and the other actions of the page are still
    // connected.
    if (!control) {
        qCCritical(lcControls) << "no control" << action.Control.c_str() << "for its action";
        return;
    }
    const std::string click = std::string("click ") + action.Control.c_str();
    auto press = [this, &action, click] { PressRecorded(action, click); };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, press);
    } else if (auto* clickable = qobject_cast<ClickableWidget*>(control)) {
        connect(clickable, &ClickableWidget::clicked, this, press);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        // Recorded with the line selected when the button is released, which
        // is what the action reads.
        new ReleaseWatch(list->viewport(), [this, &action, list] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            // Lines count from 1 in the script and 0 means no selection: the third entry has row 2
            // and is recorded as 3.
            const int line = selected.isEmpty() ? 0 : list->row(selected.first()) + 1;
            PressRecorded(action,
                          std::string("select ") + action.Control.c_str() + " " + std::to_string(line));
        });
    } else {
        qCCritical(lcControls) << "control" << control->objectName() << "cannot be clicked";
    }
}

// The check boxes have no action of their own (EXECUTE reads them), but a
// replay must tick them as the player did.
void GameWindow::WireCheckBoxes(QWidget* sheet) {
    for (QCheckBox* box : sheet->findChildren<QCheckBox*>()) {
        const std::string name = box->objectName().toStdString();
        // The script finds a box by its name alone. A box without a name, or whose name leads to
        // another widget, could not be replayed and is left out.
        if (name.empty() || screen_->Find(name) != box)
            continue;
        // Qt emits clicked for a user's click but not for setChecked, so changes the program makes
        // itself are not recorded as the player's.
        connect(box, &QCheckBox::clicked, this, [this, name] {
            if (!recorder_)
                return;
            recorder_->BeginAction();
            RecordBefore(nullptr);
            recorder_->EndAction("click " + name);
        });
    }
}

// What the action needs is recorded before Press runs, since the action may change the combo's
// text or the files it reads. Its own line is added afterwards, when the ticks inside its boxes
// are known.
void GameWindow::PressRecorded(const PlayerAction& action, const std::string& line) {
    if (!recorder_) {
        Press(*engine_, action);
        return;
    }
    recorder_->BeginAction();
    RecordBefore(&action);
    Press(*engine_, action);
    recorder_->EndAction(line);
}

// Adds the lines that must come before the action's own: the combo's text, then a copy of a file
// to be read. A null action, as from a check box, records the text only.
void GameWindow::RecordBefore(const PlayerAction* action) {
    // The driver can type only where the player could: on the combo's page,
    // which is not looked at (and so not built) before it is shown.
    const int comboPage = pages_->PageOf(QString::fromLatin1(control::FoilCombo.c_str()));
    auto* combo = pages_->IsBuilt(comboPage)
                      ? qobject_cast<QComboBox*>(screen_->Find(control::FoilCombo))
                      : nullptr;
    // The text is written only when it differs from the last one recorded, so three clicks after
    // typing once give a single "type" line.
    if (combo && Reachable(combo) && combo->currentText() != recordedComboText_) {
        recordedComboText_ = combo->currentText();
        recorder_->Before(std::string("type ") + control::FoilCombo.c_str() + " " +
                          combo->currentText().toStdString());
    }
    if (!action)
        return;
    // LOAD and the level starts read a file: the recording keeps the one read.
    const std::string& appDir = engine_->Context().appDir;
    // A file that does not exist gets neither a copy nor a line in the script.
    auto keep = [&](const std::string& source, const std::string& target, const std::string& stem,
                    const std::string& extension) {
        const QString path = QString::fromStdString(source);
        if (QFileInfo(path).isFile())
            recorder_->KeepFile(path, target, stem, extension);
    };
    // The save file may lie anywhere on the player's disk, but the script always puts the copy at
    // save/rlp.sav.
    if (std::string(action->Control) == control::LoadButton)
        keep(engine_->SaveFile(), "save/rlp.sav", "load", ".sav");
    // The level whose start button was pressed gives the file. For level 3 the stem is "scen3",
    // and the copy is named scen3-1.rlp if it is the recording's first.
    for (int32_t level = 1; level <= LevelCount; ++level)
        if (std::string(action->Control) == LevelOf(level).Button)
            keep(appDir + LevelOf(level).ScenarioFile, LevelOf(level).ScenarioFile,
                 "scen" + std::to_string(level), ".rlp");
}

// Climbs to the sheet, the ancestor directly under the stack; a control outside the stack ends at
// null and is not reachable. isVisibleTo asks about the way up to the sheet only, so the answer
// does not depend on the window being shown.
bool GameWindow::Reachable(QWidget* control) const {
    QWidget* page = control;
    while (page && page->parentWidget() != pageControl_)
        page = page->parentWidget();
    return page && page == pageControl_->currentWidget() && control->isVisibleTo(page) &&
           control->isEnabled();
}

void GameWindow::AtBoundary(const std::function<void()>& event) {
    RunAtBoundary(engine_->Context(), event);
}

void GameWindow::PlaceOnDesktop() {
    // Without a primary screen the window stays where the window system puts it. The available
    // geometry leaves out task bars and the like.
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

// Each released key reaches the engine, which is told only whether it was F9 and which modifiers
// were held. F9 with Ctrl and Shift is recorded as "key ctrl+shift+F9".
void GameWindow::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // F9 is the one key the game reacts to; other keys reach it as clicks.
    const bool recorded = recorder_ && key == Qt::Key_F9;
    if (recorded)
        recorder_->BeginAction();
    AtBoundary([&] { engine_->FormKeyUp(key == Qt::Key_F9, ctrl, shift, alt); });
    if (recorded)
        recorder_->EndAction(std::string("key ") + (ctrl ? "ctrl+" : "") + (shift ? "shift+" : "") +
                             (alt ? "alt+" : "") + "F9");
}

void GameWindow::Timer1Timer() {
    // A tick may open a box whose event loop lets the timer fire again. Such a nested tick is
    // dropped before TickBegins, so the recorder counts only ticks that the engine ran.
    if (inTimer_)
        return;
    // The flag falls back to false on every way out of the function, also when something is
    // thrown.
    const QScopedValueRollback busy(inTimer_, true);
    if (recorder_)
        recorder_->TickBegins();
    AtBoundary([this] { engine_->Tick(); });
    if (recorder_)
        recorder_->TickEnds();
}

} // namespace rollopack::ui
