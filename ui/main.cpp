// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"
#include "ui/GameFolders.h"
#include "ui/GameWindow.h"
#include "ui/ProgramIdentity.h"
#include "ui/Recordings.h"

#include <QApplication>

#include <iostream>

#ifdef ROLLOPACK_QUIT_AFTER_FIRST_FRAME
#include "ui/FirstFrame.h"
#endif

int main(int argc, char* argv[]) {
    if (const auto status = rollopack::ui::AnswerInfoOption(argc, argv, std::cout))
        return *status;
    // The layout is in pixels: no scaling with the screen's resolution setting.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    rollopack::ui::SetDesktopIdentity();
    using namespace rollopack::ui;
    WindowOptions options;
    const GameFolders folders = LocateGameFolders(QCoreApplication::applicationDirPath());
    options.appDir = folders.appDir;
    options.saveFile = folders.saveFile;
    options.seed = rollopack::Random::ClockSeed();
    options.locale = QLocale();
    // Every run is recorded, for a problem report; without a place to write
    // it the game plays unrecorded.
    options.recording = RecordingFile::Start(
        RecordingsFolder(qEnvironmentVariable("XDG_STATE_HOME"), qEnvironmentVariable("HOME")),
        QDateTime::currentDateTime());
    GameWindow form(options);
#ifdef ROLLOPACK_QUIT_AFTER_FIRST_FRAME
    new QuitAfterFirstFrame(&form);
#endif
    form.show();
    return app.exec();
}
