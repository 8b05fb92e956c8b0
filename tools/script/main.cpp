// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ParseNumber.h"
#include "core/Random.h"
#include "tools/script/ScriptDialogs.h"
#include "tools/script/ScriptRunner.h"
#include "ui/ControlLog.h"
#include "ui/GameFolders.h"
#include "ui/GameWindow.h"

#include "ui/Recordings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct Arguments {
    std::optional<std::string> appDir;
    std::optional<uint32_t> seed;
    std::string locale = "en_US";
    std::string script;
};

std::optional<uint32_t> Seed(const std::string& text) {
    return rollopack::ParseWhole<uint32_t>(text);
}

std::optional<Arguments> Parse(int argc, char* argv[]) {
    Arguments args;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--appdir" && hasValue) {
            args.appDir = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            args.seed = Seed(argv[++i]);
            if (!args.seed)
                return std::nullopt;
        } else if (arg == "--locale" && hasValue) {
            args.locale = argv[++i];
        } else if (!haveScript && (arg == "-" || arg.rfind("--", 0) != 0)) {
            args.script = arg;
            haveScript = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveScript)
        return std::nullopt;
    return args;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace rollopack;
    const std::optional<Arguments> args = Parse(argc, argv);
    if (!args) {
        std::cerr << "usage: rollopack-script [--appdir DIR] [--seed N] [--locale NAME] SCRIPT\n";
        return 2;
    }
    // A recording that keeps copies is a folder with its script inside.
    QString scriptPath = QString::fromStdString(args->script);
    if (args->script != "-" && QFileInfo(scriptPath).isDir())
        scriptPath = QDir(scriptPath).filePath(ui::RecordingScript);
    std::string text;
    if (args->script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(scriptPath.toStdString(), std::ios::binary);
        if (!file) {
            std::cerr << "rollopack-script: cannot open " << args->script << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // `seed N` as the first command seeds the game before its new game.
    std::optional<uint32_t> scriptSeed;
    try {
        scriptSeed = replay::LeadingSeed(text);
    } catch (const replay::Unreadable&) {
        // The runner reports the line.
    }
    std::istringstream script(text);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    // A control the game names and the window lacks fails the script.
    ui::MakeControlFaultsFatal();
    const QLocale locale(QString::fromStdString(args->locale));
    QLocale::setDefault(locale);

    script::ScriptDialogs dialogs(std::cout);
    ui::WindowOptions options;
    // A folder given is the whole game, save included; without one the driver
    // finds its data and save file as the game does.
    if (args->appDir) {
        options.appDir = QDir(QString::fromStdString(*args->appDir)).absolutePath();
    } else {
        const ui::GameFolders folders =
            ui::LocateGameFolders(QCoreApplication::applicationDirPath());
        options.appDir = folders.appDir;
        options.saveFile = folders.saveFile;
    }
    options.seed = scriptSeed ? *scriptSeed : args->seed.value_or(Random::ClockSeed());
    options.locale = locale;
    options.firing = ui::QtClock::Firing::Manual;
    options.dialogs = &dialogs;

    ui::GameWindow form(options);
    form.show();
    // The event loop never runs here, so that no timer fires by itself; the
    // set-up the window posted when it was shown runs now, before any command.
    QCoreApplication::sendPostedEvents();
    form.FormActivate();

    script::ScriptRunner runner(form, dialogs, std::cout, std::cerr);
    runner.SetCopyFolder(args->script == "-" ? std::string(".")
                                             : QFileInfo(scriptPath).absolutePath().toStdString());
    return runner.Run(script);
}
