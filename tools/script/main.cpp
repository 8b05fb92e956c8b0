#include "core/ParseNumber.h"
#include "core/Random.h"
#include "tools/script/ScriptDialogs.h"
#include "tools/script/ScriptRunner.h"
#include "ui/ControlLog.h"
#include "ui/GameWindow.h"
#include "ui/GameFolders.h"

#include <QApplication>
#include <QDir>

#include <fstream>
#include <iostream>
#include <optional>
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
    std::ifstream file;
    if (args->script != "-") {
        file.open(args->script);
        if (!file) {
            std::cerr << "rollopack-script: cannot open " << args->script << "\n";
            return 2;
        }
    }
    std::istream& script = args->script == "-" ? std::cin : file;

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
    options.seed = args->seed.value_or(Random::ClockSeed());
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
    return runner.Run(script);
}
