// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogs.h"
#include "display/MachineDisplay.h"
#include "display/PanelControls.h"
#include "display/ShopDisplay.h"
#include "tests/support/CaseNames.h"
#include "tests/support/WindowFixture.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/desktop/PlayerChoices.h"
#include "ui/widgets/ColorButton.h"
#include "ui/window/KeysHelp.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

#include <optional>
#include <string>

// The player's pace in the window: the strip on the main page, its keys, the
// speed kept between runs, and the boxes at the fastest speed.
namespace rollopack::ui::test {
namespace {

class PaceWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        // Where the game looks for the player's choices, as it looks.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        choicesFile = PlayerChoicesFile(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                        qEnvironmentVariable("HOME"));
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // The window as the game opens it, reading and keeping the player's choices.
    void OpenGame() {
        WindowOptions options = Options();
        options.choicesFile = choicesFile;
        form = std::make_unique<GameWindow>(options);
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->activated(); }));
    }

    std::string PaceState() { return Control<QLabel>("PaceState")->text().toStdString(); }

    // A key pressed and let go on the control that has the focus, as a player types it.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->KeyTarget(), static_cast<Qt::Key>(key), modifiers);
    }

    QTemporaryDir config;
    QString choicesFile;
};

TEST_F(PaceWindowTest, TheSpeedChosenLastTimeIsTheOneTheGameStartsWith) {
    ASSERT_TRUE(WritePlayerChoices(choicesFile, {.speed = 4, .noticesInLog = true}));
    OpenGame();
    EXPECT_EQ(form->clock().Speed(), 4);
    Click("ColorButton54");
    EXPECT_EQ(PaceState(), "RUNNING x4");
    EXPECT_EQ(form->timer().Interval(), 250);

    Click("PaceSpeed2");
    // Kept at once, with the other choice as it was.
    EXPECT_EQ(ReadPlayerChoices(choicesFile), (PlayerChoices{.speed = 2, .noticesInLog = true}));
    form.reset();
    OpenGame();
    EXPECT_EQ(form->clock().Speed(), 2);
    Click("ColorButton54");
    EXPECT_EQ(PaceState(), "RUNNING x2");
}

TEST_F(PaceWindowTest, APauseIsNotKeptBetweenRuns) {
    OpenGame();
    Click("ColorButton54");
    Click("PacePause");
    ASSERT_TRUE(form->clock().Paused());
    form.reset();
    OpenGame();
    Click("ColorButton54");
    EXPECT_FALSE(form->clock().Paused());
    EXPECT_EQ(PaceState(), "RUNNING x1");
}

TEST_F(PaceWindowTest, ASpeedTheGameDoesNotKnowStartsAtTheGamesOwnPace) {
    ASSERT_TRUE(WritePlayerChoices(choicesFile, {.speed = 3}));
    OpenGame();
    EXPECT_EQ(form->clock().Speed(), 1);
}

// Space on the main page pauses, whichever button has the focus, and presses none.
TEST_F(PaceWindowTest, SpacePausesAndPressesNoFocusedButton) {
    OpenGame();
    Click("ColorButton54");
    QWidget* shopButton = Find("ColorButton1"); // WRAP ROLL SHOP
    shopButton->setFocus();
    ASSERT_EQ(form->KeyTarget(), shopButton);
    Type(Qt::Key_Space);
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet2");
    EXPECT_TRUE(form->clock().Paused());
    EXPECT_FALSE(form->timer().Enabled());
    EXPECT_TRUE(form->clock().Enabled());
    EXPECT_EQ(PaceState(), "PAUSED x1");
    EXPECT_EQ(Control<ColorButton>("PacePause")->text().toStdString(), "RESUME");
    Type(Qt::Key_Space);
    EXPECT_FALSE(form->clock().Paused());
    EXPECT_TRUE(form->timer().Enabled());
    EXPECT_EQ(PaceState(), "RUNNING x1");
}

// Off the main page the keys are as they were: Space presses the focused button.
TEST_F(PaceWindowTest, OnTheTitlePageSpaceStillPressesTheFocusedButton) {
    OpenGame();
    QWidget* continueButton = Find("ColorButton54");
    continueButton->setFocus();
    Type(Qt::Key_Space);
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet2");
    EXPECT_FALSE(form->clock().Paused());
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t speedBefore;
    int32_t speedAfter;
    bool paused;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PaceKeyTest : public PaceWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PaceKeyTest, SetsThePaceOnTheMainPage) {
    const KeyCase& c = GetParam();
    OpenGame();
    Click("ColorButton54");
    form->ChooseSpeed(c.speedBefore);
    Type(c.key, c.modifiers);
    EXPECT_EQ(form->clock().Speed(), c.speedAfter);
    EXPECT_EQ(form->clock().Paused(), c.paused);
    EXPECT_EQ(form->screen().ActivePage(), "TabSheet2");
    // The strip says it, and the speed in use stands out.
    EXPECT_EQ(PaceState(), (c.paused ? "PAUSED x" : "RUNNING x") + std::to_string(c.speedAfter));
    for (const int32_t speed : PaceSpeeds) {
        const std::string name = "PaceSpeed" + std::to_string(speed);
        auto* button = Control<ColorButton>(name.c_str());
        EXPECT_EQ(button->faceColor() == Control<ColorButton>("PacePause")->faceColor(),
                  speed != c.speedAfter)
            << name;
    }
}

const KeyCase KeyCases[] = {
    {"P", Qt::Key_P, Qt::NoModifier, 1, 1, true},
    {"ShiftP", Qt::Key_P, Qt::ShiftModifier, 1, 1, true},
    {"CtrlP", Qt::Key_P, Qt::ControlModifier, 1, 1, false},
    {"AltP", Qt::Key_P, Qt::AltModifier, 1, 1, false},
    {"Plus", Qt::Key_Plus, Qt::ShiftModifier, 2, 4, false},
    {"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, 2, 4, false},
    {"PlusUnshifted", Qt::Key_Equal, Qt::NoModifier, 2, 4, false},
    {"PlusAtTheFastest", Qt::Key_Plus, Qt::ShiftModifier, 8, 8, false},
    {"Minus", Qt::Key_Minus, Qt::NoModifier, 4, 2, false},
    {"MinusAtTheSlowest", Qt::Key_Minus, Qt::NoModifier, 1, 1, false},
    {"One", Qt::Key_1, Qt::NoModifier, 8, 1, false},
    {"Two", Qt::Key_2, Qt::NoModifier, 1, 2, false},
    {"Three", Qt::Key_3, Qt::NoModifier, 1, 4, false},
    {"Four", Qt::Key_4, Qt::NoModifier, 1, 8, false},
    {"KeypadFour", Qt::Key_4, Qt::KeypadModifier, 1, 8, false},
    {"CtrlFour", Qt::Key_4, Qt::ControlModifier, 1, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, PaceKeyTest, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pace keys are the window's, even where a list would take letters and digits.
TEST_F(PaceWindowTest, TheStockListTakesNoPaceKey) {
    OpenGame();
    Click("ColorButton54");
    auto* list = Control<QListWidget>("ListBox1");
    list->setFocus();
    Type(Qt::Key_4);
    Type(Qt::Key_P);
    EXPECT_EQ(form->clock().Speed(), 8);
    EXPECT_TRUE(form->clock().Paused());
}

TEST_F(PaceWindowTest, COpensTheChartAsAClickOnTheBalanceDoes) {
    OpenGame();
    Click("ColorButton54");
    ASSERT_EQ(BalanceChartOf(form.get()), nullptr);
    Type(Qt::Key_C);
    BalanceChartWindow* chart = BalanceChartOf(form.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
}

// F1 tells every key, Ctrl+F9 with them, on any page; F1 again closes it.
TEST_F(PaceWindowTest, FOneListsTheKeysOnAnyPage) {
    OpenGame();
    Type(Qt::Key_F1);
    KeysWindow* keys = KeysWindowOf(form.get());
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    QStringList told;
    for (const QLabel* label : keys->findChildren<QLabel*>())
        told << label->text();
    for (const char* key : {"Space or P", "+ and -", "1, 2, 3, 4", "C", "L", "R", "Ctrl+F9", "F1"})
        EXPECT_TRUE(told.contains(QLatin1String(key))) << key;
    Type(Qt::Key_F1);
    EXPECT_FALSE(keys->isVisible());
}

// The strip's hint tells the keys too, Ctrl+F9 with them.
TEST_F(PaceWindowTest, TheStripsHintTellsTheKeys) {
    OpenGame();
    Click("ColorButton54");
    for (const char* name : {"PaceState", "PacePause", "PaceSpeed1", "PaceSpeed8"}) {
        const QString hint = Find(name)->toolTip();
        EXPECT_TRUE(hint.contains(QLatin1String("Space or P"))) << name;
        EXPECT_TRUE(hint.contains(QLatin1String("Ctrl+F9"))) << name;
    }
}

// The strip lies in the free row below the panels, within the window, covering
// nothing, and is not covered.
TEST_F(PaceWindowTest, TheStripLiesBelowThePanelsRightOfTheNoticeLine) {
    OpenGame();
    Click("ColorButton54");
    const QRect strip(712, 606, 259, 22);
    const QWidget* sheet = form->pageControl()->currentWidget();
    for (const char* name :
         {"PaceState", "PacePause", "PaceSpeed1", "PaceSpeed2", "PaceSpeed4", "PaceSpeed8"}) {
        QWidget* control = Find(name);
        const QRect at(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(strip.contains(at)) << name;
        EXPECT_EQ(form->childAt(at.center()), control) << name;
        for (const QWidget* other : sheet->findChildren<QWidget*>()) {
            if (other == control || !other->isVisible() || other->isAncestorOf(control) ||
                other->objectName().startsWith(QLatin1String("Pace")) ||
                other->objectName() == QLatin1String("VrGradient5"))
                continue;
            const QRect its(other->mapTo(form.get(), QPoint(0, 0)), other->size());
            EXPECT_FALSE(its.intersects(at))
                << name << " covers " << other->objectName().toStdString();
        }
    }
}

// A player's own box at the fastest speed: the ticks run on meanwhile, a tick's
// box stops the timer while it is open, and the player's box still answers.
TEST_F(PaceWindowTest, APlayersBoxAtTheFastestSpeedStaysAnswerable) {
    OpenGame();
    Click("ColorButton54");
    GameState& s = S();
    s.House = 6;
    s.Places = 8;
    display::ShowPlaces(form->engine().Context());
    s.Slots[1] = MachineSlot{.Model = 1, .Condition = Models()[1].FullCondition};
    display::ShowMachine(form->engine().Context(), 1);
    // A late order: a penalty box at every day's end, a day every two ticks.
    s.Stock[1] = Order{.Qty = 10, .Item = 1, .Days = 0, .Price = 50, .Foil = 1};
    s.StockCount = 1;
    s.TicksPerDay = 1;
    form->clock().SetInterval(16);
    Click("PaceSpeed8");
    ASSERT_EQ(form->timer().Interval(), 2);

    int tickBoxes = 0;
    bool timerOnInTickBox = false;
    dialogs.onMessage = [&](const std::string&) {
        ++tickBoxes;
        timerOnInTickBox = timerOnInTickBox || form->timer().Enabled();
    };
    int32_t daysInQuestion = -1;
    dialogs.whileQuestionOpen = [&](const std::string&) {
        const int32_t day = s.Day;
        // The clock runs on while the player decides.
        EXPECT_TRUE(WaitFor([&] { return tickBoxes >= 3; }));
        daysInQuestion = s.Day - day;
    };
    Click(PanelOf(1).Destroy.c_str());
    EXPECT_EQ(s.Slots[1].Model, 0); // the answer reached the game
    EXPECT_GE(daysInQuestion, 3);
    EXPECT_FALSE(timerOnInTickBox);
    EXPECT_EQ(tickBoxes, s.Day);
    EXPECT_TRUE(form->timer().Enabled());
}

} // namespace
} // namespace rollopack::ui::test
