// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"
#include "replay/LinePlayer.h"
#include "replay/RecordBook.h"
#include "replay/RecordingFiles.h"
#include "replay/RecordingFolder.h"
#include "replay/ReplayRoom.h"
#include "replay/ReplaySteps.h"
#include "replay/ScriptText.h"
#include "replay/VisibleText.h"
#include "ui/desktop/GameFolders.h"
#include "ui/desktop/PlayerChoices.h"
#include "ui/desktop/ProgramIdentity.h"
#include "ui/ports/QtDialogs.h"
#include "ui/replay/ReplayControls.h"
#include "ui/replay/ReplayPlayer.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef ROLLOPACK_QUIT_AFTER_FIRST_FRAME
#include "ui/desktop/FirstFrame.h"
#endif

namespace {

using namespace rollopack;
using namespace rollopack::ui;

// A recording to watch, read and checked whole before any window.
struct Watched {
    QString path;
    std::unique_ptr<replay::RecordingReader> source;
    std::unique_ptr<replay::ScriptText> script;
    QString cannotContinue; // --continue: why there is nothing to continue
};

// A recording that cannot be played: --replay ends the program with one line
// (its status returned); --continue says why in a box and plays a new game.
std::optional<int> Refuse(const ReplayRequest& request, Watched& watched,
                          const replay::Unreadable& e) {
    const std::string why = replay::Visible(e.what(), replay::MessageChars);
    std::cerr << "rollopack: "
              << replay::Visible(QFile::encodeName(watched.path).toStdString(), replay::QuotedChars)
              << ": " << why << "\n";
    if (!request.continueGame)
        return 2;
    watched.cannotContinue =
        QStringLiteral("The last game cannot be continued: %1").arg(QString::fromStdString(why));
    watched.source.reset();
    watched.script.reset();
    return std::nullopt;
}

// Reads the recording the request names. A recording --replay cannot read ends
// the program with one line (its status returned); --continue says why in a box
// and plays a new game instead.
std::optional<int> OpenWatched(const ReplayRequest& request, const std::string& recordings,
                               Watched& watched) {
    if (request.continueGame) {
        // The newest recording the game can play is the game to continue. With
        // none, the newest says why not.
        std::string newest = replay::NewestPlayableRecording(recordings);
        if (!newest.empty())
            std::cerr << "rollopack: continuing " << newest << "\n";
        else
            newest = replay::NewestRecording(recordings);
        watched.path = QFile::decodeName(newest.c_str());
    } else {
        watched.path = QString::fromStdString(request.recording);
    }
    if (watched.path.isEmpty()) {
        watched.cannotContinue =
            QStringLiteral("There is no game to continue: no game has been recorded yet.");
        return std::nullopt;
    }
    try {
        watched.source = std::make_unique<replay::RecordingReader>(
            QFile::encodeName(watched.path).toStdString());
        watched.script = std::make_unique<replay::ScriptText>(watched.source->TakeScript());
        watched.script->Check();
    } catch (const replay::Unreadable& e) {
        return Refuse(request, watched, e);
    }
    return std::nullopt;
}

// Every copy the recording names, read before the window opens, and where a
// copy may go: only into the replay's own folder.
std::optional<int> ReadCopies(const ReplayRequest& request, Watched& watched,
                              replay::CopyPolicy& copies, const std::string& room) {
    // The game keeps copies only in a recording's folder: a script alone has
    // none, so that it cannot name a neighbour file in a shared folder.
    const bool folder = QFileInfo(watched.path).isDir();
    try {
        copies.read = replay::ReadCopiesFirst(
            *watched.script, [&watched, folder](const std::string& name, std::size_t maxBytes) {
                if (!folder)
                    throw replay::Unreadable("a script alone has no copies, not " + name +
                                             ": a recording with copies is a folder");
                return watched.source->ReadCopy(name, maxBytes);
            });
    } catch (const replay::Unreadable& e) {
        return Refuse(request, watched, e);
    }
    copies.mayWrite = [room](const std::string& path) {
        return std::filesystem::path(path).parent_path().lexically_normal() ==
               std::filesystem::path(room).lexically_normal();
    };
    return std::nullopt;
}

// The replay plays in a folder of its own, so that its LOAD and SAVE never touch
// the player's save file nor another replay's, from the recording's seed, the
// clock and the boxes in its hands.
void PrepareReplay(const Watched& watched, const replay::ReplayRoom& room, WindowOptions& options,
                   ReplayDialogs& dialogs) {
    options.saveFile =
        QDir(QFile::decodeName(room.Path().c_str())).filePath(QStringLiteral("rlp.sav"));
    if (const auto seed = watched.script->Seed())
        options.seed = *seed;
    options.firing = QtClock::Firing::Manual;
    options.dialogs = &dialogs;
}

void TellNothingToContinue(GameWindow& form, const QString& why) {
    QTimer::singleShot(0, &form, [&form, why] {
        MakeBox(QMessageBox::Information, why, QMessageBox::Ok, &form)->exec();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = AnswerInfoOption(argc, argv, std::cout))
        return *status;
    std::string optionError;
    const std::optional<ReplayRequest> request = TakeReplayOptions(argc, argv, optionError);
    if (!optionError.empty()) {
        std::cerr << "rollopack: " << optionError << "\n";
        return 2;
    }
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString home = qEnvironmentVariable("HOME");
    const std::string recordings =
        QFile::encodeName(RecordingsFolder(stateHome, home)).toStdString();
    Watched watched;
    if (request)
        if (const auto status = OpenWatched(*request, recordings, watched))
            return *status;

    std::unique_ptr<replay::ReplayRoom> room;
    replay::CopyPolicy copies;
    // The replay's folder and copies, before any window.
    if (watched.source) {
        const QString replays = ReplayFolder(stateHome, home);
        try {
            if (replays.isEmpty())
                throw replay::Unreadable("no folder to replay in (HOME is not set)");
            room = std::make_unique<replay::ReplayRoom>(QFile::encodeName(replays).toStdString());
        } catch (const replay::Unreadable& e) {
            std::cerr << "rollopack: " << replay::Visible(e.what(), replay::MessageChars) << "\n";
            return 2;
        }
        if (const auto status = ReadCopies(*request, watched, copies, room->Path()))
            return *status;
    }
    // The layout is in pixels: no scaling with the screen's resolution setting.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    SetDesktopIdentity();
    WindowOptions options;
    const GameFolders folders = LocateGameFolders(QCoreApplication::applicationDirPath());
    options.appDir = folders.appDir;
    options.saveFile = folders.saveFile;
    options.seed = Random::ClockSeed();
    options.locale = QLocale();
    // The pace the player chose last time; a watched game takes it once taken over.
    options.choicesFile = PlayerChoicesFile(qEnvironmentVariable("XDG_CONFIG_HOME"), home);
    ReplayDialogs replayDialogs;
    std::shared_ptr<replay::HeldRecording> held;
    if (watched.source) {
        PrepareReplay(watched, *room, options, replayDialogs);
        // Recorded from its first line, kept in memory: written only when the
        // viewer takes over, as the recording that led here and what follows.
        held = std::make_shared<replay::HeldRecording>();
        options.recording = held;
    } else {
        // Every run is recorded, for a problem report; without a place to write
        // it the game plays unrecorded.
        options.recording = replay::RecordingFile::Start(recordings, replay::LocalTimeNow());
        options.recordingRefused = !options.recording;
        // A watched game sets no record; a played one may, beside the player's data.
        const QString data = UserDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), home);
        if (!data.isEmpty())
            options.records = std::make_shared<replay::RecordBook>(
                QFile::encodeName(QDir(data).filePath(QStringLiteral("records"))).toStdString());
    }
    GameWindow form(options);
#ifdef ROLLOPACK_QUIT_AFTER_FIRST_FRAME
    new QuitAfterFirstFrame(&form);
#endif
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<ReplayControls> controls;
    if (watched.source) {
        player =
            std::make_unique<ReplayPlayer>(form, replayDialogs, *watched.script, std::move(copies));
        player->SetTakeOverAtEnd(request->continueGame);
        player->SetOnTakeOver([&form, &folders, &held, &recordings] {
            form.engine().SetSaveFile(folders.saveFile.toStdString());
            replay::WriteTakenOver(*held, recordings, replay::LocalTimeNow());
#ifdef ROLLOPACK_QUIT_AT_TAKE_OVER
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
#endif
        });
        controls = std::make_unique<ReplayControls>(form, *player, watched.path);
    }
    form.show();
    if (player) {
        controls->show();
        controls->PlaceBesideGame();
        player->Start(request->speed.value_or(request->continueGame ? replay::FastestSpeed()
                                                                    : replay::RealTimeSpeed()));
    }
    if (!watched.cannotContinue.isEmpty())
        TellNothingToContinue(form, watched.cannotContinue);
    return app.exec();
}
