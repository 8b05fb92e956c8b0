// SPDX-License-Identifier: GPL-3.0-or-later
// A recording's text in the window: markup that names files and a terminal's
// control characters reach the Replay window, the game's boxes and standard
// error as plain, visible text, and no file it names is ever opened.
#include "replay/ReplaySteps.h"
#include "replay/ScriptText.h"
#include "replay/VisibleText.h"
#include "tests/support/WindowFixture.h"
#include "ui/ports/QtDialogs.h"
#include "ui/replay/ReplayControls.h"
#include "ui/replay/ReplayPlayer.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack::ui::test {

namespace {

// Markup naming the bait files (relative to the folder the test works in),
// then an escape sequence, a bell and a carriage return.
const std::string Hostile = "<img src=\"bait.fifo\"><img src=\"bait.png\">\x1b[31mred\a\rX";
// The same as a person must see it.
const QString HostileShown =
    QStringLiteral("<img src=\"bait.fifo\"><img src=\"bait.png\">\\x1b[31mred\\x07\\x0dX");

// A folder with a FIFO and a plain file as bait, made the working folder for
// the test, and told by inotify of every open of either.
class Bait {
public:
    Bait() : previous_(QDir::currentPath()) {
        const QByteArray dir = QFile::encodeName(folder_.path());
        fifo_ = dir.toStdString() + "/bait.fifo";
        EXPECT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
        QFile png(folder_.filePath(QStringLiteral("bait.png")));
        EXPECT_TRUE(png.open(QIODevice::WriteOnly));
        png.write("not a picture");
        png.close();
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(inotify_, 0);
        EXPECT_GE(::inotify_add_watch(inotify_, dir.constData(), IN_OPEN), 0);
        QDir::setCurrent(folder_.path());
        // Should the game open the FIFO to read, it would wait for a writer for
        // good: past a bound no passing run comes near, the watchdog opens the
        // other end for each such wait, so that the test goes on and fails on
        // the opens it saw.
        watchdog_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            auto finished = [this] { return finished_; };
            if (done_.wait_for(lock, std::chrono::seconds(30), finished))
                return;
            do {
                const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            } while (!done_.wait_for(lock, std::chrono::milliseconds(50), finished));
        });
    }

    ~Bait() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        watchdog_.join();
        QDir::setCurrent(previous_);
        if (inotify_ >= 0)
            ::close(inotify_);
    }

    Bait(const Bait&) = delete;
    Bait& operator=(const Bait&) = delete;

    // The bait files opened so far.
    std::set<std::string> Opened() {
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    opened_.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened_;
    }

    // Whether some reader holds the FIFO open now: a writer that does not
    // wait is refused with ENXIO when none does.
    bool FifoHasAReader() const {
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        EXPECT_EQ(errno, ENXIO);
        return false;
    }

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
    std::string fifo_;
    int inotify_ = -1;
    std::set<std::string> opened_;
    std::thread watchdog_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
};

// Runs the event loop until the condition holds; false only for a wait that never ends.
bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 120'000);
}

// Delivers what the event loop holds and what that posts in turn: the paints too.
void Settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}

// Nothing a terminal or a text layout would act on.
bool HasControlCharacter(const QString& text) {
    for (const QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f ||
            (ch.unicode() >= 0x80 && ch.unicode() <= 0x9f))
            return true;
    return false;
}

// Standard error while the object lives.
class ErrorCapture {
public:
    ErrorCapture() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
    ~ErrorCapture() { std::cerr.rdbuf(previous_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    std::string Text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

// The game watching a recording, as `rollopack --replay` does, with the Replay
// window beside it.
class StrangerTextTest : public ::testing::Test {
protected:
    void Watch(const QString& recordingPath, const std::string& script) {
        WindowOptions options;
        options.appDir = game.Path();
        options.saveFile = own.filePath(QStringLiteral("rlp.sav"));
        options.seed = 1;
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        options.firing = QtClock::Firing::Manual;
        options.dialogs = &dialogs;
        form = std::make_unique<GameWindow>(options);
        text = std::make_unique<replay::ScriptText>(script);
        replay::CopyPolicy copies;
        copies.read = [](const std::string&, std::size_t) -> std::vector<uint8_t> {
            throw replay::Unreadable("no copies here");
        };
        player = std::make_unique<ReplayPlayer>(*form, dialogs, *text, std::move(copies));
        controls = std::make_unique<ReplayControls>(*form, *player, recordingPath);
        form->show();
        controls->show();
        controls->PlaceBesideGame();
        player->Start(replay::FastestSpeed());
    }

    QLabel* Label(const char* name) {
        auto* label = controls->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    // The label is plain text, holds the hostile text's visible form and
    // nothing a layout acts on, even once drawn.
    void ExpectPlain(const char* name, const QString& shown = HostileShown) {
        QLabel* label = Label(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        EXPECT_TRUE(label->text().contains(shown)) << name << ": " << label->text().toStdString();
        EXPECT_FALSE(HasControlCharacter(label->text())) << name;
    }

    void ExpectNothingOpened() {
        // Drawn, laid out and settled: whatever the labels would load, they have.
        (void)controls->grab();
        Settle();
        EXPECT_EQ(bait.Opened(), std::set<std::string>{});
        EXPECT_FALSE(bait.FifoHasAReader());
    }

    Bait bait;
    GameFolder game;
    QTemporaryDir own;
    ReplayDialogs dialogs;
    std::unique_ptr<replay::ScriptText> text;
    std::unique_ptr<GameWindow> form;
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<ReplayControls> controls;
};

TEST_F(StrangerTextTest, TheRecordingsNameIsShownAsPlainText) {
    Watch(bait.Path() + QLatin1Char('/') + QString::fromStdString(Hostile) +
              QStringLiteral(".script"),
          "seed 1\n");
    ASSERT_TRUE(WaitFor([&] { return player->Ended(); }));
    ExpectPlain("ReplayRecording");
    ExpectNothingOpened();
}

TEST_F(StrangerTextTest, ALineThatStopsTheReplayIsShownAndPrintedAsPlainText) {
    ErrorCapture err;
    Watch(QStringLiteral("recording.script"), "seed 1\nselect ListBox1 " + Hostile + "\n");
    ASSERT_TRUE(WaitFor([&] { return player->Ended(); }));
    ASSERT_FALSE(player->Stopped().isEmpty());
    ExpectPlain("ReplayState");
    ExpectNothingOpened();
    const QString printed = QString::fromStdString(err.Text());
    EXPECT_TRUE(printed.startsWith(QStringLiteral("replay: stopped at line 2: no line ") +
                                   HostileShown + QStringLiteral(" in ListBox1\n")))
        << err.Text();
    EXPECT_EQ(printed.count(QLatin1Char('\n')), 1) << err.Text();
}

TEST_F(StrangerTextTest, TheLastBoxIsShownAsPlainText) {
    Watch(QStringLiteral("recording.script"), "seed 1\n");
    ASSERT_TRUE(WaitFor([&] { return player->Ended(); }));
    // Short enough for the line's width; its line breaks and other blanks are
    // one space there.
    dialogs.Message("<img src=\"bait.png\">\x1b[31m\r\a");
    ExpectPlain("ReplayLastBox", QStringLiteral("<img src=\"bait.png\">\\x1b[31m \\x07"));
    ExpectNothingOpened();
}

// Every box of the game, the replay's and the "cannot be continued" one too.
TEST_F(StrangerTextTest, TheGamesBoxesArePlainText) {
    auto box = MakeBox(QMessageBox::Information, QString::fromStdString(Hostile), QMessageBox::Ok,
                       nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->show();
    (void)box->grab();
    Settle();
    box->hide();
    EXPECT_EQ(bait.Opened(), std::set<std::string>{});
    EXPECT_FALSE(bait.FifoHasAReader());
}

} // namespace

} // namespace rollopack::ui::test
