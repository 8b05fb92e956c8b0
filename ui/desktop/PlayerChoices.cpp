// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/PlayerChoices.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "ui/desktop/GameFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <optional>
#include <sstream>

namespace rollopack::ui {

namespace {

// Far more than the game writes: a file larger than this is not the game's.
constexpr std::size_t MaxChoicesBytes = 4096;

// Keeps the player's choices as key=value lines in a small text file under the XDG configuration
// folder. Reading goes from bytes through ParsePlayerChoices to a struct that starts with its
// defaults, so whatever is missing or unreadable leaves a default standing. Writing formats the
// whole struct and replaces the file in one step; GameError is turned into defaults or false here
// and does not reach the caller.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3" passes, while "3x", " 3", an empty text and a value
    // too big for int are refused.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

QString PlayerChoicesFile(const QString& xdgConfigHome, const QString& home) {
    const QString folder =
        XdgFolder(xdgConfigHome, home, QStringLiteral(".config"), QStringLiteral("rollopack"));
    // An empty path means no absolute base folder was found; reading then gives the defaults and
    // writing returns false.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/choices.conf");
}

PlayerChoices ParsePlayerChoices(const std::string& text) {
    PlayerChoices choices;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        // Nothing is trimmed, so "speed = 3" has the key "speed " and is ignored. Of repeated keys
        // the last valid one wins.
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "speed") {
            if (const auto n = Number(value))
                choices.speed = *n;
        } else if (key == "notices") {
            // Another word leaves the choice as it was instead of counting as "boxes".
            if (value == "log" || value == "boxes")
                choices.noticesInLog = value == "log";
        }
    }
    return choices;
}

std::string FormatPlayerChoices(const PlayerChoices& choices) {
    // The keys and words must stay those ParsePlayerChoices knows; it skips this first line for
    // its '#'.
    return "# Rollopack: the player's choices\n"
           "speed=" +
           std::to_string(choices.speed) + "\nnotices=" + (choices.noticesInLog ? "log" : "boxes") +
           "\n";
}

PlayerChoices ReadPlayerChoices(const QString& path) {
    if (path.isEmpty())
        return {};
    try {
        const std::vector<uint8_t> bytes =
            ReadFileBytes(QFile::encodeName(path).toStdString(), MaxChoicesBytes + 1);
        // A file of 4096 bytes is still parsed, one of 4097 is not; asking for one byte beyond the
        // limit lets the two be told apart.
        if (bytes.size() > MaxChoicesBytes)
            return {};
        return ParsePlayerChoices(std::string(bytes.begin(), bytes.end()));
    } catch (const GameError&) {
        return {};
    }
}

bool WritePlayerChoices(const QString& path, const PlayerChoices& choices) {
    // mkpath makes missing parent folders and also succeeds when the folder is already there, so a
    // first write needs no preparation.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const std::string text = FormatPlayerChoices(choices);
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(),
                            std::vector<uint8_t>(text.begin(), text.end()));
        return true;
    } catch (const GameError&) {
        return false;
    }
}

} // namespace rollopack::ui
