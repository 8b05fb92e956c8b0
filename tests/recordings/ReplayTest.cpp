// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StateText.h"
#include "replay/RecordingFolder.h"
#include "tests/recordings/MemoryStore.h"
#include "tests/support/WindowFixture.h"
#include "tools/script/ControlState.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace rollopack::ui::test {

namespace {

// What each step is compared by: the balance, the day, the stock list and the machines.
std::vector<std::string> ProbeCommands() {
    std::vector<std::string> probes = {"state Saldo", "state Day", "state DayTick",
                                       "state StockCount", "show ListBox1"};
    for (int p = 1; p <= PlaceCount; ++p)
        for (const char* field : {"Model", "Condition", "Running", "Done", "JobQty"})
            probes.push_back("state Slots[" + std::to_string(p) + "]." + field);
    return probes;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The game played through the window with a recorder, then played again from
// its recording by rollopack-script in a fresh game folder.
class ReplayTest : public ::testing::Test {
protected:
    void Open(uint32_t seed) {
        WindowOptions options;
        options.appDir = folder.Path();
        options.seed = seed;
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // The clock fires when the test says, as a player's waiting would.
        options.firing = QtClock::Firing::Manual;
        options.dialogs = &dialogs;
        options.recording = refused ? nullptr : recordTo ? recordTo : store;
        options.recordingRefused = refused;
        form = std::make_unique<GameWindow>(options);
        store->onAppend = [this] { steps.push_back(Probe()); };
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->activated(); }, 5000));
    }

    // The driver's output for the probes, from the window itself.
    std::string Probe() {
        std::string out;
        for (const std::string& probe : ProbeCommands()) {
            const std::string name = probe.substr(probe.find(' ') + 1);
            if (probe.rfind("show ", 0) == 0)
                out += script::DescribeControl(name, form->screen().Find(name)) + "\n";
            else
                out += name + " = " +
                       std::to_string(*FieldValue(form->engine().Context().state, name)) + "\n";
        }
        return out;
    }

    void Click(const char* name) {
        QWidget* control = form->screen().Find(name);
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->isVisible() && control->isEnabled()) << name;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(form.get(), control->rect().center()));
    }
    void Select(int line) {
        auto* list = qobject_cast<QListWidget*>(form->screen().Find("ListBox1"));
        ASSERT_TRUE(list && list->count() >= line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(line - 1)).center());
    }
    void Type(const QString& text) {
        auto* combo = qobject_cast<QComboBox*>(form->screen().Find("ComboBox1"));
        ASSERT_TRUE(combo && combo->lineEdit());
        combo->lineEdit()->setFocus();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    void Tick(int n) {
        for (int i = 0; i < n && form->clock().Enabled(); ++i)
            form->Timer1Timer();
    }
    bool Recorded(const std::string& line) const {
        for (const std::string& chunk : store->chunks)
            if (chunk.find(line + "\n") != std::string::npos)
                return true;
        return false;
    }

    // Ends the game (the recorder writes its last ticks) and replays the recording
    // in a fresh folder; compares every step and the save file.
    void ExpectSameReplay() {
        const std::vector<std::string> chunks = store->chunks;
        form.reset();
        QTemporaryDir recording;
        std::string script = chunks.front();
        for (std::size_t i = 1; i < chunks.size(); ++i) {
            script += chunks[i];
            for (const std::string& probe : ProbeCommands())
                script += probe + "\n";
        }
        QFile file(recording.filePath(QStringLiteral("recording.script")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.c_str());
        file.close();
        for (const auto& [name, bytes] : store->copies) {
            QFile copy(recording.filePath(QString::fromStdString(name)));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }

        GameFolder replayFolder;
        QProcess driver;
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                     {QStringLiteral("--appdir"), replayFolder.Path(), recording.path()});
        ASSERT_TRUE(driver.waitForFinished(120000));
        const std::string output = driver.readAllStandardOutput().toStdString();
        ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString() << output;

        // The probes' outputs, grouped by step.
        std::vector<std::string> replayed;
        std::istringstream lines(output);
        std::string line;
        std::string current;
        bool inProbe = false;
        std::size_t probes = 0;
        const std::vector<std::string> commands = ProbeCommands();
        auto endProbe = [&] {
            if (!inProbe)
                return;
            inProbe = false;
            if (++probes % commands.size() == 0) {
                replayed.push_back(current);
                current.clear();
            }
        };
        while (std::getline(lines, line)) {
            if (line.rfind("> ", 0) == 0) {
                endProbe();
                const std::string command = line.substr(2);
                inProbe = command == commands[probes % commands.size()];
                continue;
            }
            if (inProbe)
                current += line + "\n";
        }
        endProbe();
        ASSERT_EQ(replayed.size(), steps.size()) << output;
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(replayed[i], steps[i]) << "after step " << i + 1 << ":\n" << chunks[i + 1];
        const QByteArray saved = ReadAll(folder.File(QStringLiteral("save/rlp.sav")));
        EXPECT_FALSE(saved.isEmpty());
        EXPECT_EQ(ReadAll(replayFolder.File(QStringLiteral("save/rlp.sav"))), saved);
        // The balance's history, chart and all, as the player's.
        const QString history = QStringLiteral("save/rlp.his");
        EXPECT_EQ(ReadAll(replayFolder.File(history)), ReadAll(folder.File(history)));
    }

    GameFolder folder;
    rollopack::test::FakeDialogs dialogs;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::unique_ptr<GameWindow> form;
    std::vector<std::string> steps;                   // the probes after each recorded step
    bool refused = false;                             // the recording could not start
    std::shared_ptr<replay::RecordingStore> recordTo; // set: recorded there, not in store
};

// The texts of the boxes that say the game is not recorded.
QStringList NotRecordedBoxes() {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->isVisible() && box->objectName() == QStringLiteral("NotRecordedBox"))
            texts << box->text();
    return texts;
}

TEST_F(ReplayTest, NewGamePlaysAgainToTheSameStepsAndSaveFile) {
    Open(7);
    Click("ColorButton54"); // CONTINUE into the new game
    Click("ColorButton2");  // the building page; building 2 is hired
    Click("ColorButton9");
    Click("ColorButton3"); // the machinery shop: EVO-3246
    Click("ColorButton57");
    Click("ColorButton1"); // the foil shop: one roll of F500
    Type(QStringLiteral("F500 - $15"));
    Click("ColorButton12");
    Click("ColorButton11");
    Click("ColorButton4");  // the standing offer, F500
    Click("ColorButton52"); // publicity: a magazine announce
    Click("CheckBox1");
    Click("CheckBox7");
    Click("CheckBox7");
    Click("ColorButton7");
    Click("ColorButton4"); // an offer of 5 to 14 days, left to run late
    Tick(3);
    Select(1);
    Click("SpeedButton13"); // LOAD onto place 1
    Click("SpeedButton14"); // START
    Tick(4);
    QTest::keyClick(form->windowHandle(), Qt::Key_F9, Qt::ControlModifier);
    // The clock runs on while a box of the player's is open.
    const std::size_t boxes = dialogs.log.size();
    // Only the first box; the handler is not replaced while it runs.
    bool ticked = false;
    dialogs.onMessage = [this, &ticked](const std::string&) {
        if (ticked)
            return;
        ticked = true;
        Tick(3);
    };
    Click("SpeedButton13"); // LOAD onto a running machine: refused with its box
    dialogs.onMessage = nullptr;
    ASSERT_GT(dialogs.log.size(), boxes);
    Tick(20 * 16);
    Click("ColorButton53"); // MENU
    Click("ColorButton50"); // SAVE

    bool late = false;
    for (const std::string& box : dialogs.log)
        late = late || box.find("is over time") != std::string::npos;
    EXPECT_TRUE(late);
    for (const char* line :
         {"seed 7", "type ComboBox1 F500 - $15", "click CheckBox1", "select ListBox1 1",
          "key ctrl+F9", "boxtick 3", "tick 320", "click ColorButton50"})
        EXPECT_TRUE(Recorded(line)) << line;
    ExpectSameReplay();
}

TEST_F(ReplayTest, GameStartedByLoadPlaysAgainFromItsCopy) {
    // A save made beforehand, in this folder only: the replay has its copy.
    QProcess driver;
    driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                 {QStringLiteral("--appdir"), folder.Path(), QStringLiteral("--seed"),
                  QStringLiteral("3"), QStringLiteral("-")});
    driver.write("click ColorButton54\nkey ctrl+F9\nclick ColorButton4\nclick ColorButton4\n"
                 "tick 30\nclick ColorButton53\nclick ColorButton50\n");
    driver.closeWriteChannel();
    ASSERT_TRUE(driver.waitForFinished(120000));
    ASSERT_EQ(driver.exitCode(), 0);
    const QByteArray prepared = ReadAll(folder.File(QStringLiteral("save/rlp.sav")));
    const QByteArray preparedHistory = ReadAll(folder.File(QStringLiteral("save/rlp.his")));
    ASSERT_NE(preparedHistory, QByteArray("(missing)"));
    const QByteArray preparedLog = ReadAll(folder.File(QStringLiteral("save/rlp.log")));
    ASSERT_NE(preparedLog, QByteArray("(missing)"));

    Open(11);
    Click("ColorButton51"); // LOAD
    Tick(25);
    Click("ColorButton2"); // hire building 2 and buy a machine
    Click("ColorButton9");
    Click("ColorButton3");
    Click("ColorButton57");
    Tick(20 * 10);
    Click("ColorButton53");
    Click("ColorButton50");
    ASSERT_EQ(store->copies.size(), 3u);
    auto copy = [this](const std::string& name) {
        const std::vector<uint8_t>& bytes = store->copies[name];
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    };
    EXPECT_EQ(copy("load-1.sav"), prepared);
    // The history LOAD read with the save, so that the replay's chart is the player's.
    EXPECT_EQ(copy("history-2.his"), preparedHistory);
    // And the message log, so that the replay's log is the player's.
    EXPECT_EQ(copy("log-3.log"), preparedLog);
    EXPECT_TRUE(Recorded("file save/rlp.sav load-1.sav\nfile save/rlp.his history-2.his\n"
                         "file save/rlp.log log-3.log"));
    ExpectSameReplay();
}

// A recording that cannot be written (a full disk) leaves the game as it
// would have been: the same boxes and the same save file.
TEST_F(ReplayTest, FullDiskWhileRecordingLeavesTheGameAndItsSaveAlone) {
    auto play = [this](std::shared_ptr<MemoryStore> recording) {
        store = std::move(recording);
        Open(5);
        Click("ColorButton54");
        Click("ColorButton4");
        Tick(45);
        QTest::keyClick(form->windowHandle(), Qt::Key_F9, Qt::ControlModifier);
        Click("ColorButton53");
        Click("ColorButton50");
        form.reset();
        return std::make_pair(dialogs.log, ReadAll(folder.File(QStringLiteral("save/rlp.sav"))));
    };
    const auto whole = play(std::make_shared<MemoryStore>());
    QFile::remove(folder.File(QStringLiteral("save/rlp.sav")));
    dialogs.log.clear();
    auto full = std::make_shared<MemoryStore>();
    full->failAfter = 2;
    const auto failed = play(full);
    EXPECT_EQ(full->chunks.size(), 2u);
    EXPECT_EQ(failed.first, whole.first);
    EXPECT_EQ(failed.second, whole.second);
}

// The player hears of it once, in a box, and plays on.
TEST_F(ReplayTest, RecordingThatStopsMidGameIsToldOnceInABox) {
    store->failAfter = 2;
    Open(5);
    Click("ColorButton54");
    Click("ColorButton4");
    ASSERT_TRUE(QTest::qWaitFor([] { return !NotRecordedBoxes().isEmpty(); }, 5000));
    Tick(3);
    Click("ColorButton4");
    QCoreApplication::processEvents();
    const QStringList boxes = NotRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("no longer being recorded")))
        << boxes[0].toStdString();
}

TEST_F(ReplayTest, RecordingThatCannotStartIsToldOnceInABox) {
    refused = true;
    Open(5);
    ASSERT_TRUE(QTest::qWaitFor([] { return !NotRecordedBoxes().isEmpty(); }, 5000));
    Click("ColorButton54");
    QCoreApplication::processEvents();
    const QStringList boxes = NotRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("recordings folder cannot be written")))
        << boxes[0].toStdString();
}

// A game killed with a box of the player's open: what is on disk at that
// moment replays to the day and balance the window shows, the ticks that ran
// behind the box included.
TEST_F(ReplayTest, KilledWithABoxOpenReplaysToTheDayOnScreen) {
    QTemporaryDir recordings;
    auto file = std::shared_ptr<replay::RecordingFile>(
        replay::RecordingFile::Start(recordings.path().toStdString(), replay::LocalTimeNow()));
    ASSERT_TRUE(file);
    recordTo = file;
    Open(7);
    Click("ColorButton54");
    Click("ColorButton2"); // building 2, a machine and the standing offer
    Click("ColorButton9");
    Click("ColorButton3");
    Click("ColorButton57");
    Click("ColorButton4");
    Tick(5);
    QByteArray killed;
    std::string shown;
    // Only the first box: the handler stays whole while it runs.
    dialogs.onMessage = [&](const std::string&) {
        if (!shown.empty())
            return;
        Tick(45);
        killed = ReadAll(QString::fromStdString(file->ScriptPath()));
        const GameState& state = form->engine().Context().state;
        shown = "Day = " + std::to_string(*FieldValue(state, "Day")) +
                "\nSaldo = " + std::to_string(*FieldValue(state, "Saldo")) + "\n";
    };
    const std::size_t boxes = dialogs.log.size();
    Click("SpeedButton13"); // LOAD with no stock line chosen: refused with its box
    dialogs.onMessage = nullptr;
    ASSERT_GT(dialogs.log.size(), boxes);
    ASSERT_FALSE(shown.empty());

    QTemporaryDir replay;
    QFile script(replay.filePath(QStringLiteral("recording.script")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(killed + "state Day\nstate Saldo\n");
    script.close();
    GameFolder replayFolder;
    QProcess driver;
    driver.start(QStringLiteral(ROLLOPACK_SCRIPT_DRIVER),
                 {QStringLiteral("--appdir"), replayFolder.Path(), script.fileName()});
    ASSERT_TRUE(driver.waitForFinished(120000));
    ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
    std::string replayed;
    std::istringstream lines(driver.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Day = ", 0) == 0 || line.rfind("Saldo = ", 0) == 0)
            replayed += line + "\n";
    EXPECT_EQ(replayed, shown) << killed.toStdString();
}

} // namespace

} // namespace rollopack::ui::test
