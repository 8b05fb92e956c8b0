// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ParseNumber.h"
#include "core/Random.h"
#include "replay/RecordBook.h"
#include "replay/RecordingFiles.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"
#include "replay/VisibleText.h"
#include "tools/script/ScriptDialogs.h"
#include "tools/script/ScriptRunner.h"
#include "ui/desktop/GameFolders.h"
#include "ui/pages/ControlLog.h"
#include "ui/window/GameWindow.h"

#include <QApplication>
#include <QDir>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Arguments {
    std::optional<std::string> appDir;
    std::optional<std::string> shots;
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
        } else if (arg == "--shots" && hasValue) {
            args.shots = argv[++i];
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
        std::cerr << "usage: rollopack-script [--appdir DIR] [--seed N] [--locale NAME] "
                     "[--shots DIR] SCRIPT|-\n";
        return 2;
    }
    // A script file or a recording's folder is read whole and checked, by the
    // rules for a stranger's file; standard input line by line, as the lines arrive.
    std::unique_ptr<replay::RecordingReader> recording;
    std::unique_ptr<replay::ScriptText> text;
    std::unique_ptr<replay::Folder> here;
    std::unique_ptr<replay::StreamSource> stream;
    std::optional<uint32_t> scriptSeed;
    try {
        if (args->script == "-") {
            here = std::make_unique<replay::Folder>(".");
            stream = std::make_unique<replay::StreamSource>(std::cin);
            // `seed N` as the first command seeds the game before its new game;
            // a line that cannot be read is reported when it plays.
            try {
                const std::string first = stream->PeekFirst();
                if (!first.empty()) {
                    const replay::ScriptLine line = replay::ReadCommand(first, true);
                    if (line.kind == replay::Command::Seed)
                        scriptSeed = static_cast<uint32_t>(*line.number);
                }
            } catch (const replay::Unreadable&) {
            }
        } else {
            recording = std::make_unique<replay::RecordingReader>(args->script);
            text = std::make_unique<replay::ScriptText>(recording->TakeScript());
            scriptSeed = text->Seed();
            if (text->Cut() > 0)
                std::cerr << "rollopack-script: line " << text->Cut()
                          << " is cut short; the lines before it play\n";
        }
    } catch (const replay::Unreadable& e) {
        std::cerr << "rollopack-script: " << replay::Visible(e.what(), replay::MessageChars)
                  << "\n";
        return 2;
    }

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
    // Records of this run only, in memory: the driver never reads the player's data.
    options.records = std::make_shared<replay::RecordBook>();

    ui::GameWindow form(options);
    form.show();
    // The event loop never runs here, so that no timer fires by itself; the
    // set-up the window posted when it was shown runs now, before any command.
    QCoreApplication::sendPostedEvents();
    form.FormActivate();

    script::ScriptRunner runner(form, dialogs, std::cout, std::cerr);
    runner.SetShotFolder(args->shots ? *args->shots : options.appDir.toStdString());
    if (text)
        return runner.Run(*text, [&](const std::string& name, std::size_t maxBytes) {
            return recording->ReadCopy(name, maxBytes);
        });
    return runner.Run(*stream, [&](const std::string& name, std::size_t maxBytes) {
        return replay::ReadCopyIn(*here, name, maxBytes);
    });
}
