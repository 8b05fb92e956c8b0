// SPDX-License-Identifier: GPL-3.0-or-later
// Records through the window: a win sets its record with the recording of its
// game up to the win, which the script driver plays again to the same win; the
// records window lists them and starts a replay; a records file that is not the
// game's is refused in one line while the game goes on.
#include "ui/records/RecordsWindow.h"
#include "replay/RecordBook.h"
#include "tests/recordings/MemoryStore.h"
#include "tests/support/WindowFixture.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace rollopack::ui::test {

namespace {

constexpr const char* LevelOneWon = "message: CONGRATULATIONS!! Level 1 completed!";

// The visible box of the window's own by its name, or nullptr.
QMessageBox* BoxNamed(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->isVisible() && box->objectName() == QString::fromLatin1(name))
            return box;
    return nullptr;
}

class RecordsWindowTest : public WindowFixture {
protected:
    ~RecordsWindowTest() override {
        // The window's own boxes go with the test.
        for (const char* name : {"NewRecordBox", "RecordsRefusedBox"})
            while (QMessageBox* box = BoxNamed(name))
                box->close();
    }

    void OpenWithRecords() {
        WindowOptions options = Options();
        options.firing = QtClock::Firing::Manual;
        options.recording = store;
        book = std::make_shared<replay::RecordBook>(RecordsFolder());
        options.records = book;
        form = std::make_unique<GameWindow>(options);
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->activated(); }));
    }

    std::string RecordsFolder() const {
        return QFile::encodeName(data.filePath(QStringLiteral("records"))).toStdString();
    }

    // A key pressed and released as a program sends it: every one counts,
    // however close together.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(form->KeyTarget(), &event);
        }
    }

    // Level 1 at NORMAL, won at its first tick with Ctrl+F9.
    void WinLevelOneWithCtrlF9() {
        Click("ColorButton49"); // NEW GAME
        Click("ColorButton5");  // Level 1
        Key(Qt::Key_F9, Qt::ControlModifier);
        Key(Qt::Key_F9, Qt::ControlModifier);
        form->Timer1Timer();
        ASSERT_FALSE(dialogs.log.empty());
        ASSERT_EQ(dialogs.log.back(), LevelOneWon);
    }

    QTemporaryDir data;
    std::shared_ptr<replay::RecordBook> book;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(RecordsWindowTest, AWinsRecordKeepsItsGameWhichReplaysToTheWin) {
    OpenWithRecords();
    WinLevelOneWithCtrlF9();
    ASSERT_EQ(book->Records().size(), 1u);
    const Record record = book->Records()[0];
    EXPECT_EQ(replay::RecordText(record), "level 1 NORMAL: 0 days, Ctrl+F9");
    // Told after the win's own box, in a box that holds nothing up.
    QMessageBox* told = BoxNamed("NewRecordBox");
    ASSERT_NE(told, nullptr);
    EXPECT_FALSE(told->isModal());
    EXPECT_TRUE(told->text().contains(QStringLiteral("level 1 NORMAL: 0 days, Ctrl+F9")))
        << told->text().toStdString();

    const std::string recording = book->RecordingOf(record);
    ASSERT_NE(recording, "");
    form.reset();
    GameFolder replayFolder;
    QProcess driver;
    driver.start(
        QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
        {QStringLiteral("--appdir"), replayFolder.Path(), QFile::decodeName(recording.c_str())});
    ASSERT_TRUE(driver.waitForFinished(120000));
    const std::string output = driver.readAllStandardOutput().toStdString();
    ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString() << output;
    EXPECT_NE(output.find(LevelOneWon), std::string::npos) << output;
}

TEST_F(RecordsWindowTest, ASlowerWinKeepsTheRecordAndTellsNothing) {
    OpenWithRecords();
    WinLevelOneWithCtrlF9();
    BoxNamed("NewRecordBox")->close();
    Click("ColorButton5"); // Level 1 again, won a day later
    Key(Qt::Key_F9, Qt::ControlModifier);
    Key(Qt::Key_F9, Qt::ControlModifier);
    S().Day += 1;
    form->Timer1Timer();
    ASSERT_EQ(dialogs.log.back(), LevelOneWon);
    EXPECT_EQ(BoxNamed("NewRecordBox"), nullptr);
    ASSERT_EQ(book->Records().size(), 1u);
    EXPECT_EQ(book->Records()[0].Days, 0);
}

TEST_F(RecordsWindowTest, RecordsKeyOpensTheListWhichFollowsTheGame) {
    OpenWithRecords();
    Key(Qt::Key_R);
    RecordsWindow* records = RecordsWindowOf(form.get());
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(records->isVisible());
    EXPECT_FALSE(records->isModal());
    EXPECT_FALSE(records->watchButton()->isEnabled());
    WinLevelOneWithCtrlF9();
    ASSERT_EQ(records->list()->count(), 1);
    EXPECT_TRUE(records->list()->item(0)->text().startsWith(
        QStringLiteral("level 1 NORMAL: 0 days, Ctrl+F9 (set ")));

    QString watched;
    records->SetWatch([&watched](const QString& folder) {
        watched = folder;
        return true;
    });
    records->list()->setCurrentRow(0);
    ASSERT_TRUE(records->watchButton()->isEnabled());
    QTest::mouseClick(records->watchButton(), Qt::LeftButton);
    EXPECT_EQ(watched.toStdString(), book->RecordingOf(book->Records()[0]));
    // Escape closes it; the game's recording never saw R.
    QTest::keyClick(records, Qt::Key_Escape);
    EXPECT_FALSE(records->isVisible());
    for (const std::string& chunk : store->chunks)
        EXPECT_EQ(chunk.find("key R"), std::string::npos) << chunk;
}

TEST_F(RecordsWindowTest, ARecordWhoseGameWasNotKeptCannotBeWatched) {
    replay::RecordBook(RecordsFolder())
        .Win(GameWon{.Level = 0, .Difficulty = 0, .Days = 240, .CtrlF9 = false, .Loaded = true},
             1700000000, std::nullopt);
    OpenWithRecords();
    Key(Qt::Key_R);
    RecordsWindow* records = RecordsWindowOf(form.get());
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->list()->count(), 1);
    EXPECT_TRUE(records->list()->item(0)->text().startsWith(
        QStringLiteral("free game: 240 days, loaded (set ")));
    EXPECT_FALSE(records->watchButton()->isEnabled());
    EXPECT_EQ(records->findChild<QLabel*>(QStringLiteral("RecordsNote"))->text(),
              QStringLiteral("This record's game was not kept."));
}

TEST_F(RecordsWindowTest, RecordsKeyDoesNothingInTheShops) {
    OpenWithRecords();
    Click("ColorButton54"); // CONTINUE
    Click("ColorButton3");  // the machinery shop
    Key(Qt::Key_R);
    EXPECT_EQ(RecordsWindowOf(form.get()), nullptr);
}

TEST_F(RecordsWindowTest, ADamagedRecordsFileIsRefusedInOneLineAndTheGameGoesOn) {
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("records")));
    QFile damaged(data.filePath(QStringLiteral("records/records.rlr")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RLPRECOR not a records file");
    damaged.close();
    OpenWithRecords();
    ASSERT_TRUE(WaitFor([] { return BoxNamed("RecordsRefusedBox") != nullptr; }));
    QMessageBox* refused = BoxNamed("RecordsRefusedBox");
    EXPECT_FALSE(refused->isModal());
    EXPECT_FALSE(refused->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(refused->text().contains(QStringLiteral("records.rlr.refused")));
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("records/records.rlr.refused"))));
    // The game plays on, and a new record begins a file of its own.
    Click("ColorButton54");
    form->Timer1Timer();
    EXPECT_EQ(S().DayTick, 1);
    EXPECT_TRUE(form->clock().Enabled());
    Click("ColorButton53"); // MENU
    WinLevelOneWithCtrlF9();
    EXPECT_EQ(replay::RecordBook(RecordsFolder()).Records().size(), 1u);
}

} // namespace
} // namespace rollopack::ui::test
