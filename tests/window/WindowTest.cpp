// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/OrderDisplay.h"
#include "display/PanelControls.h"
#include "orders/PublicityOptions.h"
#include "tests/support/WindowFixture.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/widgets/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <optional>
#include <stdexcept>

// The window on the real event loop: what the script driver does by hand (the
// set-up after the window is shown, the timer, key and mouse delivery) must
// happen by itself.
namespace rollopack::ui::test {
namespace {

class WindowTest : public WindowFixture {
protected:
    void SetUp() override { Open(); }
    void PressAt(const QPoint& pos) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    void ReleaseAt(const QPoint& pos) {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    // A mouse event at a point of the screen, to the widget under it.
    void SendMouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                   Qt::MouseButtons held) {
        QWidget* under = form->childAt(form->mapFromGlobal(global));
        QWidget* target = under ? under : form.get();
        QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Presses at a point of the window, moves the pointer by `by` in steps, releases.
    // The pointer's way is fixed on the screen before the window can move.
    void Drag(const QPoint& at, const QPoint& by) {
        const QPoint pointer = form->mapToGlobal(at);
        QWidget* grabber = form->childAt(at);
        PressAt(at);
        // The widget that took the press gets the moves, wherever the pointer is.
        QWidget* target =
            QWidget::mouseGrabber() ? QWidget::mouseGrabber() : (grabber ? grabber : form.get());
        for (int step = 1; step <= 4; ++step) {
            const QPoint global = pointer + by * step / 4;
            QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(global)),
                             QPointF(global), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        const QPoint end = pointer + by;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(target->mapFromGlobal(end)),
                            QPointF(end), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

TEST_F(WindowTest, TheNewGameRunsOnceTheWindowIsShownOnTheTitlePage) {
    ASSERT_TRUE(form->activated());
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet1");
    EXPECT_FALSE(form->clock().Enabled());
    EXPECT_EQ(Control<QLabel>("Label143")->text().toStdString(), "BALANCE: $     10,000");
    EXPECT_EQ(S().Saldo, 10000);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(form->size(), QSize(975, 632));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WindowTest, NeitherActivationNorAnotherCallStartsAnotherGame) {
    Click("ColorButton54");
    S().Saldo = 500;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    form->FormActivate();
    EXPECT_EQ(S().Saldo, 500);
}

TEST_F(WindowTest, TheClockTicksByItselfOnTheMainPageOnly) {
    Click("ColorButton54");
    form->clock().SetInterval(5);
    EXPECT_TRUE(WaitFor([&] { return S().DayTick >= 2; }));
    Click("ColorButton53");
    const int32_t stopped = S().DayTick;
    QTest::qWait(50);
    EXPECT_EQ(S().DayTick, stopped);
}

// A key release reaches the window once, whichever control has the focus.
TEST_F(WindowTest, CtrlF9ReachesTheWindowOnceBeforeTheFocusedControl) {
    Click("ColorButton54");
    QListWidget* list = Control<QListWidget>("ListBox1");
    list->setFocus();
    QTest::keyRelease(list, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(S().Saldo, 11000);
    QTest::keyRelease(list, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(form.get(), Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(S().Saldo, 11000);
    // A release the toolkit marks as a repeat does not count.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F9, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(list, &repeat);
    EXPECT_EQ(S().Saldo, 11000);
}

TEST_F(WindowTest, AMouseReleaseOverTheStockListShowsTheSelectedEntry) {
    Click("ColorButton49");
    Click("ColorButton5"); // level 1 brings a stock list
    QListWidget* list = Control<QListWidget>("ListBox1");
    ASSERT_GT(list->count(), 1);
    const QRect second = list->visualItemRect(list->item(1));
    ClickAt(list->viewport()->mapTo(form.get(), second.center()));
    EXPECT_EQ(Control<PictureBox>("Image48")->source().toStdString().rfind("item/", 0), 0u);
    EXPECT_NE(Control<QLabel>("Label190")->text(), QStringLiteral("-"));
}

// What a stock line's entry is, its deadline, pay and foil: its hint where the
// player points, from the entries, and told again as the days go by.
TEST_F(WindowTest, AStockLinesHintTellsItsDeadlinePayAndFoil) {
    Click("ColorButton49");
    Click("ColorButton5"); // level 1 brings a stock list
    QListWidget* list = Control<QListWidget>("ListBox1");
    ASSERT_EQ(list->count(), S().StockCount);
    ASSERT_GT(list->count(), 1);
    const auto expectHints = [&](const char* when) {
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->toolTip().toStdString(),
                      display::StockHint(form->engine().Context(), i + 1))
                << when << ", line " << i + 1;
    };
    expectHints("at the start");
    EXPECT_NE(list->item(0)->toolTip().indexOf(QStringLiteral(" days left, pays $")), -1);

    const QRect second = list->visualItemRect(list->item(1));
    QHelpEvent help(QEvent::ToolTip, second.center(),
                    list->viewport()->mapToGlobal(second.center()));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), list->item(1)->toolTip());

    const int32_t days = S().Stock[1].Days;
    S().DayTick = S().TicksPerDay;
    form->engine().Tick();
    ASSERT_EQ(S().Stock[1].Days, days - 1);
    expectHints("a day later");
}

TEST_F(WindowTest, ExitClosesTheWindow) {
    Click("ColorButton48");
    EXPECT_FALSE(form->isVisible());
}

// The window is borderless: dragging a page's background moves it; a click does
// not, nor does a drag that starts on a control.
TEST_F(WindowTest, DraggingTheBackgroundMovesTheWindowAControlDoesNot) {
    QSignalSpy moves(form.get(), &GameWindow::systemMoveRequested);
    const QPoint titlePicture(100, 300); // Image43, a picture without a handler
    const QPoint versionLabel = CentreOf(Find("Label183"));
    const QPoint load = CentreOf(Find("ColorButton51"));
    PressAt(titlePicture);
    ReleaseAt(titlePicture);
    EXPECT_EQ(moves.count(), 0);
    for (const QPoint& background : {titlePicture, versionLabel}) {
        Drag(background, QPoint(30, 20));
        form->move(PlaceWindow(QGuiApplication::primaryScreen()->availableGeometry(),
                               form->frameGeometry().size()));
    }
    EXPECT_EQ(moves.count(), 2);
    Drag(load, QPoint(30, 20));
    // A disabled control is still no background.
    Find("ColorButton51")->setEnabled(false);
    Drag(load, QPoint(30, 20));
    EXPECT_EQ(moves.count(), 2);
}

// Where the window system cannot move the window, it follows the pointer itself.
TEST_F(WindowTest, WithoutAWindowManagerTheWindowFollowsThePointer) {
    const QPoint start = form->pos();
    Drag(QPoint(100, 300), QPoint(40, 25));
    EXPECT_EQ(form->pos(), start + QPoint(40, 25));
    // The button is up: moving the pointer moves nothing.
    SendMouse(QEvent::MouseMove, form->mapToGlobal(QPoint(300, 300)), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->pos(), start + QPoint(40, 25));
}

// Whatever a handler lets out ends at the boundary, in the error box.
TEST_F(WindowTest, AnExceptionOfAnyKindEndsInTheErrorBox) {
    dialogs.onMessage = [](const std::string&) { throw std::runtime_error("the box failed"); };
    Click("ColorButton50"); // SAVE: "Game saved!" fails
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"error: the box failed"});
}

// After a tick that failed the clock runs on, and no tick runs while its error
// box is open.
TEST_F(WindowTest, AFailedTickLeavesTheClockRunningAndLetsNoTickInMeanwhile) {
    Click("ColorButton54");
    S().StockCount = 1;
    S().Stock[1] = Order{.Qty = 1, .Item = 1, .Days = 0, .Price = 50, .Foil = 1};
    S().DayTick = S().TicksPerDay;
    dialogs.onMessage = [](const std::string&) { throw std::runtime_error("no penalty box"); };
    int32_t dayTickInBox = -1;
    dialogs.whileErrorOpen = [&] {
        if (dayTickInBox >= 0)
            return;
        dayTickInBox = S().DayTick;
        form->Timer1Timer(); // the timer firing while the box is open
        dayTickInBox = S().DayTick;
    };
    form->Timer1Timer();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"error: no penalty box"});
    EXPECT_EQ(dayTickInBox, 0);
    EXPECT_TRUE(form->clock().Enabled());
}

TEST_F(WindowTest, AControlTheGameNamesAndTheWindowLacksEndsTheTests) {
    // Names made here by hand: the game's own constants all stand in the window.
    EXPECT_DEATH(form->screen().SetText(ControlName("Label9999"), "x"),
                 "control fault: .*Label9999");
    EXPECT_DEATH(form->screen().SetGaugePos(ControlName("Label143"), 1),
                 "control fault: .*Label143");
}

// The set-up runs after the window is shown and before any input is handled,
// whether or not the window system ever activates the window.
class FirstInputTest : public WindowFixture {};

TEST_F(FirstInputTest, AClickBeforeTheSetUpMeetsTheNewGameFirst) {
    Open(false);
    ASSERT_FALSE(form->activated());
    S().Saldo = 0;          // no set-up yet
    Click("ColorButton54"); // CONTINUE
    EXPECT_TRUE(form->activated());
    EXPECT_EQ(S().Saldo, 10000);
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet2");
    Settle();
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet2");
}

TEST_F(FirstInputTest, ALoadAsTheFirstActionIsNotUndoneByTheSetUp) {
    {
        Open();
        S().Saldo = 12345;
        Click("ColorButton50"); // SAVE
        form.reset();
        dialogs.log.clear();
    }
    Open(false);
    Click("ColorButton51"); // LOAD
    Settle();
    EXPECT_EQ(S().Saldo, 12345);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message: Game loaded!"});
}

TEST_F(FirstInputTest, AKeyBeforeTheSetUpMeetsTheNewGameFirst) {
    Open(false);
    QTest::keyClick(form->windowHandle(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(S().Saldo, 11000);
    Settle();
    EXPECT_EQ(S().Saldo, 11000);
}

// The title page is on the screen before the set-up's work: it runs right after
// the first frame.
TEST_F(FirstInputTest, TheSetUpRunsRightAfterTheFirstFrame) {
    struct FirstPaint : QObject {
        GameWindow* window = nullptr;
        std::optional<bool> setUpBefore;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !setUpBefore && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == window)
                setUpBefore = window->activated();
            return false;
        }
    } firstPaint;
    Open(false);
    firstPaint.window = form.get();
    qApp->installEventFilter(&firstPaint);
    EXPECT_FALSE(form->activated());
    EXPECT_TRUE(WaitFor([&] { return form->activated(); }));
    qApp->removeEventFilter(&firstPaint);
    ASSERT_TRUE(firstPaint.setUpBefore.has_value());
    EXPECT_FALSE(*firstPaint.setUpBefore);
}

TEST_F(WindowTest, PublicityOptionsStandInProcessingOrderTopToBottom) {
    for (std::size_t i = 1; i < PublicityOptionCount; ++i) {
        const PublicityOption& option = PublicityOptions()[i];
        EXPECT_GT(Find(option.Panel.c_str())->y(),
                  Find(PublicityOptions()[i - 1].Panel.c_str())->y())
            << option.CheckBox.c_str();
    }
}

TEST_F(WindowTest, MachinePanelsStandInTwoColumnsOddPlacesLeft) {
    const QWidget* first = Find(PanelOf(1).Panel.c_str());
    for (int32_t place = 1; place <= PlaceCount; place += 2) {
        const QWidget* left = Find(PanelOf(place).Panel.c_str());
        const QWidget* right = Find(PanelOf(place + 1).Panel.c_str());
        EXPECT_LT(left->x(), right->x()) << place;
        EXPECT_EQ(left->y(), right->y()) << place;
        EXPECT_EQ(left->x(), first->x()) << place;
        if (place > 1) {
            EXPECT_GT(left->y(), Find(PanelOf(place - 2).Panel.c_str())->y()) << place;
        }
    }
}

} // namespace
} // namespace rollopack::ui::test
