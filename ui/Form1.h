#pragma once

#include "core/Random.h"
#include "game/Engine.h"
#include "ui/KeyRepeatFilter.h"
#include "ui/QtClock.h"
#include "ui/QtScreen.h"

#include <QLocale>
#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;
class QStackedWidget;

namespace rollopack::ui {

struct FormOptions {
    QString appDir;    // the program folder
    QString saveFile;  // the save file's full path; empty: save/rlp.sav in appDir
    uint32_t seed = 0; // the random generator's one seed
    QLocale locale;    // gives the thousands separator
    QtClock::Firing firing = QtClock::Firing::Timer;
    Dialogs* dialogs = nullptr; // nullptr: Qt message boxes over the window
};

// The game's one window: seven pages in PageControl1, the engine and its ports.
// Every handler hands its event over to the engine through Boundary().
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 975;
    static constexpr int ClientHeight = 632;

    explicit Form1(const FormOptions& options);
    ~Form1() override;

    Engine& engine() { return *engine_; }
    QtScreen& screen() { return *screen_; }
    QtClock& clock() { return *clock_; }
    // The widget a key typed now goes to first.
    QWidget* KeyTarget();
    QStackedWidget* pageControl() const { return PageControl1; }
    bool activated() const { return activated_; }

    // The new game, once: right after the window is first shown, or at the first
    // input to it if that comes sooner. Later calls do nothing.
    void FormActivate();
    // Key release seen before the focused control.
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void Timer1Timer();
    void ListBox1MouseUp();

    // Title page.
    void ColorButton49Click(); // NEW GAME
    void ColorButton51Click(); // LOAD
    void ColorButton50Click(); // SAVE
    void ColorButton54Click(); // CONTINUE
    void ColorButton72Click(); // FREE GAME
    void ColorButton48Click(); // EXIT
    // Main page navigation, MENU (also ColorButton70 on the levels page).
    void ColorButton1Click();
    void ColorButton3Click();
    void ColorButton52Click();
    void ColorButton2Click();
    void ColorButton53Click();
    // BACK TO THE WORKSHOP.
    void ColorButton6Click();
    void ColorButton8Click();
    void ColorButton10Click();
    void ColorButton11Click();
    // Order board.
    void SpeedButton25Click();
    void SpeedButton26Click();
    void ColorButton4Click();
    // Machine panels; the place is the button's tag.
    void SpeedButton13Click(int place);
    void SpeedButton14Click(int place);
    void SpeedButton15Click(int place);
    void ColorButton17Click(int place);
    void ColorButton16Click(int place);
    void ColorButton18Click(int place);
    void ColorButton19Click(int place);
    // Shops, publicity, buildings.
    void ColorButton55Click(int model);
    void ColorButton7Click();
    void ColorButton12Click(int lot);
    void ColorButton15Click();
    void Image30Click(int building);
    void ColorButton9Click();
    // Levels page: ColorButton5Click ... ColorButton77Click, VrAnimate1Click ... VrAnimate3Click.
    void LevelButtonClick(int level);
    void VrAnimateClick(int difficulty);

signals:
    // Dragging a page's background asks the window system to move the window.
    void systemMoveRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Dragging the borderless window by its pages' background.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void BuildPages();
    void WireHandlers();
    void PlaceOnDesktop();
    bool IsInputToThisWindow(QObject* watched, QEvent* event) const;
    void PreviewKey(QObject* watched, QKeyEvent* key);
    bool OnControl(const QPoint& pos) const;
    // The one place where the game's errors end: the error box, then the pictures
    // that could not be read. Nothing thrown goes further.
    template <typename Action> void Boundary(Action&& action);

    QStackedWidget* PageControl1 = nullptr;
    QWidget* listBox1Viewport_ = nullptr;
    bool activated_ = false;
    bool setUpPosted_ = false;
    bool inTimer_ = false;
    KeyRepeatFilter keyRepeats_;
    // A press on the background: where it began, and once the window follows the
    // pointer without the window system's help, where the pointer holds it.
    struct Drag {
        QPoint start;
        std::optional<QPoint> offset;
    };
    std::optional<Drag> drag_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    std::unique_ptr<Random> random_;
    std::unique_ptr<QtScreen> screen_;
    std::unique_ptr<QtClock> clock_;
    std::unique_ptr<Engine> engine_;
};

} // namespace rollopack::ui
