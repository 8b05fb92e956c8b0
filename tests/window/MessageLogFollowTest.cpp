// SPDX-License-Identifier: GPL-3.0-or-later
// The message log's window: opened by L and by a click on the notice line,
// beside the game; it follows the log because the game tells it, never by a
// timer; its check box is the player's choice, which lasts between runs.
#include "display/Controls.h"
#include "tests/support/WindowFixture.h"
#include "ui/chart/BalanceChartWindow.h"
#include "ui/desktop/PlayerChoices.h"
#include "ui/log/MessageLogWindow.h"

#include <QCheckBox>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace rollopack::ui::test {
namespace {

class MessageLogFollowTest : public WindowFixture {
protected:
    // The main page; the clock fires only when told, so that nothing but the
    // test moves the game.
    void OpenMain(const QString& choicesFile = {}) {
        WindowOptions options = Options();
        options.firing = QtClock::Firing::Manual;
        options.choicesFile = choicesFile;
        form = std::make_unique<GameWindow>(options);
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->activated(); })) << "the new game never ran";
        Click(control::ContinueButton.c_str());
    }

    void OpenByKey() {
        QTest::keyClick(form->windowHandle(), Qt::Key_L);
        ASSERT_NE(form->messageLog(), nullptr) << "L opened no log";
        ASSERT_TRUE(WaitFor([&] { return form->messageLog()->isVisible(); }));
        Settle();
    }

    int Rows() const { return form->messageLog()->list()->model()->rowCount(); }
    QString Row(int row) const {
        const QAbstractItemModel* model = form->messageLog()->list()->model();
        return model->data(model->index(row, 0)).toString();
    }
    MessageLog& Log() { return form->engine().Context().messages; }
};

TEST_F(MessageLogFollowTest, LOpensItBesideTheGameWithoutTellingTheEngine) {
    OpenMain();
    const int32_t saldo = S().Saldo;
    OpenByKey();
    for (const QRect& area : AreasInSight(form.get()))
        EXPECT_FALSE(form->messageLog()->frameGeometry().intersects(area))
            << "the log covers what must stay in sight";
    EXPECT_EQ(S().Saldo, saldo);
}

TEST_F(MessageLogFollowTest, AClickOnTheNoticeLineOpensIt) {
    OpenMain();
    Click(control::NoticeLine.c_str());
    ASSERT_NE(form->messageLog(), nullptr) << "the click opened no log";
    EXPECT_TRUE(WaitFor([&] { return form->messageLog()->isVisible(); }));
}

// A log moved behind the game's back stays unseen while the event loop runs
// on; the game's word brings it in, with the newest at the bottom.
TEST_F(MessageLogFollowTest, TakesTheLogOnlyWhenTheGameSaysItChanged) {
    OpenMain();
    OpenByKey();
    const int rows = Rows();
    const int takes = form->messageLog()->takes();
    Log().Add(S().Day, MessageLog::Kind::Notice, "<b>behind the game's back</b>");
    Settle();
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(form->messageLog()->findChildren<QTimer*>().isEmpty()) << "the log keeps a timer";
    emit form->gameChanged();
    ASSERT_EQ(Rows(), rows + 1);
    EXPECT_EQ(Row(rows), QStringLiteral("Day 0  notice: <b>behind the game's back</b>"));
    // Nothing new: no second take.
    emit form->gameChanged();
    EXPECT_EQ(form->messageLog()->takes(), takes + 1);
}

TEST_F(MessageLogFollowTest, ABoxOfAnActionIsInTheLogRightAfterIt) {
    OpenMain();
    OpenByKey();
    const int rows = Rows();
    Click(control::MenuButton.c_str());
    Click(control::SaveButton.c_str());
    ASSERT_EQ(dialogs.log, std::vector<std::string>{"message: Game saved!"});
    ASSERT_EQ(Rows(), rows + 1);
    EXPECT_EQ(Row(rows), QStringLiteral("Day 0  message: Game saved!"));
}

// A full log is rows of one list, not a widget each, and the newest is in sight.
TEST_F(MessageLogFollowTest, AFullLogIsOneListScrolledToItsNewest) {
    OpenMain();
    OpenByKey();
    for (std::size_t i = 0; i < MessageLog::MaxEntries; ++i)
        Log().Add(S().Day, MessageLog::Kind::Notice, "entry " + std::to_string(i));
    emit form->gameChanged();
    Settle();
    ASSERT_EQ(Rows(), static_cast<int>(MessageLog::MaxEntries));
    EXPECT_LT(form->messageLog()->findChildren<QWidget*>().size(), 50) << "a widget per entry";
    const QScrollBar* bar = form->messageLog()->list()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest entry is not in sight";
}

// A log file is a stranger's: its text is shown as it is, on one line, its
// controls made visible, never as markup.
TEST(MessageLogLine, ShowsAStrangersTextVisibleOnOneLine) {
    EXPECT_EQ(EntryLine({3, MessageLog::Kind::Message, "<b>lost</b>\nfull\x1b[31m", false}),
              "Day 3  message: <b>lost</b> full\\x1b[31m");
    EXPECT_EQ(EntryLine({-1, MessageLog::Kind::Question, "Sell?", false}),
              "Day -1  question: Sell? -> no");
    EXPECT_EQ(EntryLine({9, MessageLog::Kind::Error, "File not found", false}),
              "Day 9  error: File not found");
}

TEST_F(MessageLogFollowTest, TheChoiceSurvivesARestart) {
    QTemporaryDir config;
    const QString file = PlayerChoicesFile(config.path(), {});
    ASSERT_TRUE(WritePlayerChoices(file, PlayerChoices{.speed = 4, .noticesInLog = false}));
    OpenMain(file);
    EXPECT_FALSE(form->engine().Context().noticesInLog);
    OpenByKey();
    QCheckBox* choice = form->messageLog()->noticesChoice();
    EXPECT_FALSE(choice->isChecked());
    choice->click();
    EXPECT_TRUE(form->engine().Context().noticesInLog);
    EXPECT_EQ(ReadPlayerChoices(file), (PlayerChoices{.speed = 4, .noticesInLog = true}))
        << "the other choices stay as they were";

    form.reset();
    OpenMain(file);
    EXPECT_TRUE(form->engine().Context().noticesInLog);
    OpenByKey();
    EXPECT_TRUE(form->messageLog()->noticesChoice()->isChecked());
}

} // namespace
} // namespace rollopack::ui::test
