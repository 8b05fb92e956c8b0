/*
 * Drives the real main window through Qt's event loop, with only the dialogs replaced by a fake
 * that logs them. The fixture shows the form and waits for its first activation, which starts a
 * new game; each test then clicks controls by name or sends key and mouse events, and reads the
 * result from the labels or the engine's state. Every test gets a fresh form from the same seed,
 * so a balance of 10,000 is the common starting point.
 */
#include "tests/engine/FakePorts.h"
#include "ui/Form1.h"
#include "ui/widgets/PictureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window on the real event loop: what the script driver does by hand (the
// first activation, the timer, key and mouse delivery) must happen by itself.
namespace rollopack::ui {
namespace {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : form(Options()) {
        form.show();
        // The wait ends early once the form is activated and gives up after five seconds. Its
        // result is dropped because the first test asserts the activation itself.
        form.activateWindow();
        // The platform activates the window: the new game runs then.
        static_cast<void>(QTest::qWaitFor([&] { return form.activated(); }, 5000));
    }

    FormOptions Options() {
        FormOptions options;
        options.appDir = QString::fromLatin1(ROLLOPACK_GAME_DIR);
        options.seed = 1;
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        options.dialogs = &dialogs;
        return options;
    }

    template <typename W> W* Control(const char* name) {
        // The cast also gives null for a control of another class, so asking for the wrong type is
        // reported under the control's name.
        W* w = qobject_cast<W*>(form.screen().Find(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void Click(const char* name) { Control<QAbstractButton>(name)->click(); }

    // Declared before the form, because the options passed to the form's constructor hold its
    // address.
    test::FakeDialogs dialogs;
    Form1 form;
};

TEST_F(WindowTest, FirstActivationRunsTheNewGameOnTheTitlePage) {
    ASSERT_TRUE(form.activated());
    EXPECT_EQ(form.screen().ActivePage(), "TabSheet1");
    EXPECT_FALSE(form.clock().Enabled());
    EXPECT_EQ(Control<QLabel>("Label143")->text().toStdString(), "BALANCE: $     10,000");
    EXPECT_EQ(form.engine().State().Saldo, 10000);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(form.size(), QSize(975, 632));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WindowTest, AnotherActivationDoesNotStartAnotherGame) {
    Click("ColorButton54");
    // A marker: a second new game would set the balance back to 10000.
    form.engine().State().Saldo = 500;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    EXPECT_EQ(form.engine().State().Saldo, 500);
}

TEST_F(WindowTest, TheClockTicksByItselfOnTheMainPageOnly) {
    Click("ColorButton54");
    // Five milliseconds make the ticks come quickly; the wait of 50 below would then leave room
    // for about ten if the clock still ran.
    form.clock().SetInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.engine().State().DayTick >= 2; }, 5000));
    Click("ColorButton53");
    const int32_t stopped = form.engine().State().DayTick;
    QTest::qWait(50);
    EXPECT_EQ(form.engine().State().DayTick, stopped);
}

// A key release reaches the window once, whichever control has the focus.
TEST_F(WindowTest, CtrlF9ReachesTheWindowOnceBeforeTheFocusedControl) {
    Click("ColorButton54");
    QListWidget* list = Control<QListWidget>("ListBox1");
    list->setFocus();
    QTest::keyRelease(list, Qt::Key_F9, Qt::ControlModifier);
    // One delivery adds 1000 to the starting 10000; a second one through the list would give
    // 12000.
    EXPECT_EQ(form.engine().State().Saldo, 11000);
    QTest::keyRelease(list, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(&form, Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(form.engine().State().Saldo, 11000);
    // A held key: the releases of its repeats do not count.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F9, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(list, &repeat);
    EXPECT_EQ(form.engine().State().Saldo, 11000);
}

TEST_F(WindowTest, AMouseReleaseOverTheStockListShowsTheSelectedEntry) {
    Click("ColorButton49");
    Click("ColorButton5"); // level 1 brings a stock list
    QListWidget* list = Control<QListWidget>("ListBox1");
    ASSERT_GT(list->count(), 1);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    // The viewport, not the list itself, receives the mouse events of the rows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(Control<PictureBox>("Image48")->source().toStdString().rfind("item/", 0), 0u);
    EXPECT_NE(Control<QLabel>("Label190")->text(), QStringLiteral("-"));
}

TEST_F(WindowTest, ExitClosesTheWindow) {
    Click("ColorButton48");
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace rollopack::ui

int main(int argc, char** argv) {
    // The platform is read when QApplication is built, so it has to be set before that. A value
    // already given is kept, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
