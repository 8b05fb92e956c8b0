// SPDX-License-Identifier: GPL-3.0-or-later
// The recording reader's file rules: whatever a recording's script says, its
// copies are read only as plain files inside its folder, never beyond the size
// asked, and its shots are written only inside the game folder, never through
// a link; the script is read and checked by the reader the game plays with.
// The folder holds a plain copy, a link out, a FIFO, a folder and a
// copy too large; the script is the input.
#include "replay/GameRecorder.h"
#include "replay/LinePlayer.h"
#include "replay/RecordingFiles.h"
#include "replay/ScriptLine.h"
#include "replay/ScriptText.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace rollopack::replay;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxCopy = 64;

struct Place {
    fs::path root;
    fs::path recording; // the script and its copies
    fs::path game;      // where shots go
    fs::path outside;   // what the links point into: must stay empty

    Place() {
        root =
            fs::temp_directory_path() / ("rollopack-fuzz-recording-" + std::to_string(::getpid()));
        fs::remove_all(root);
        recording = root / "recording";
        game = root / "game";
        outside = root / "outside";
        fs::create_directories(recording);
        fs::create_directories(game);
        fs::create_directories(outside);
        std::ofstream(recording / "copy.sav") << "copy";
        std::ofstream(recording / "big.sav") << std::string(MaxCopy + 1, 'x');
        fs::create_directory_symlink(outside, recording / "out");
        fs::create_symlink(outside / "secret", recording / "link.sav");
        fs::create_symlink(outside / "shot.png", game / "link.png");
        fs::create_directory(recording / "folder.sav");
        ::mkfifo((recording / "fifo.sav").c_str(), 0600);
        std::ofstream(outside / "secret") << "secret";
    }
    ~Place() { fs::remove_all(root); }
};

void Check(bool holds) {
    if (!holds)
        std::abort();
}

bool OutsideUntouched(const Place& place) {
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(place.outside)) {
        ++entries;
        if (entry.path().filename() != "secret")
            return false;
    }
    return entries == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Place place;
    // A shot before may have replaced the link: it is there for each input.
    if (!fs::is_symlink(fs::symlink_status(place.game / "link.png"))) {
        fs::remove(place.game / "link.png");
        fs::create_symlink(place.outside / "shot.png", place.game / "link.png");
    }
    {
        std::ofstream script(place.recording / RecordingScriptName,
                             std::ios::binary | std::ios::trunc);
        script.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    RecordingReader reader(place.recording.string());
    Check(reader.Script().size() == size);
    const Folder game(place.game.string());
    const ScriptText text(reader.Script());
    try {
        text.Check();
    } catch (const Unreadable& e) {
        Check(std::string(e.what()).find('\n') == std::string::npos);
    }
    // Every copy the script names, read before it plays: only plain files inside.
    try {
        const CopyReader copies = ReadCopiesFirst(text, [&](const std::string& name, std::size_t) {
            return reader.ReadCopy(name, MaxCopy);
        });
        Check(static_cast<bool>(copies));
    } catch (const Unreadable& e) {
        Check(std::string(e.what()).find('\n') == std::string::npos);
    }
    ScriptText lines(reader.Script());
    std::string line;
    int number = 0;
    int last = 0;
    while (lines.Next(line, number)) {
        Check(number > last && !IsCommentOrBlank(line));
        last = number;
        ScriptLine command;
        try {
            command = ParseScriptLine(line);
        } catch (const Unreadable&) {
            continue;
        }
        try {
            if (command.kind == Command::File) {
                const std::vector<uint8_t> bytes = reader.ReadCopy(command.text, MaxCopy);
                // Only the plain files inside the folder can be read.
                Check((command.text == "copy.sav" && bytes.size() == 4) ||
                      (command.text == RecordingScriptName && bytes.size() == size));
            } else if (command.kind == Command::Shot || command.kind == Command::ShotChart) {
                WriteShot(game, command.name, {'p', 'n', 'g'});
                Check(IsShotName(command.name) && command.name.find('/') == std::string::npos);
                const fs::path written = place.game / command.name;
                Check(fs::is_regular_file(fs::symlink_status(written)));
                fs::remove(written);
            }
        } catch (const Unreadable& e) {
            Check(std::string(e.what()).find('\n') == std::string::npos);
        }
    }
    Check(last == lines.LastLine());
    Check(lines.Cut() == 0 || lines.Cut() > last);
    Check(OutsideUntouched(place));
    return 0;
}
