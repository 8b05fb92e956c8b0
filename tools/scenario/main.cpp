// SPDX-License-Identifier: GPL-3.0-or-later
// rollopack-scenario: scenario and save files to and from their readable text form.
//
//   rollopack-scenario make TEXT RLP   writes RLP from the text form in TEXT
//   rollopack-scenario show RLP        prints RLP (a scenario or rlp.sav) as text
//
// Both go through the game's own save code, so a file made here is byte for byte
// what the game would write for the same state.

#include "core/Errors.h"
#include "core/SaveFile.h"
#include "core/StateText.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace rollopack;

constexpr int Failed = 1;
constexpr int Usage = 2;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError("File not found");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError("File not found");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs step and puts the name of the file it works on in front of its error.
template <typename Step> auto On(const std::string& path, Step step) {
    try {
        return step();
    } catch (const GameError& error) {
        throw GameError(path + ": " + error.what());
    }
}

int Make(const std::string& textPath, const std::string& rlpPath) {
    const GameState state = On(textPath, [&] {
        GameState read = StateFromText(ReadText(textPath));
        // A file the game would refuse is not worth writing.
        ValidateSave(read);
        return read;
    });
    On(rlpPath, [&] { WriteSaveFile(rlpPath, state); });
    return 0;
}

// Prints even a file the game would refuse, then says why it would.
int Show(const std::string& rlpPath) {
    const GameState state = On(rlpPath, [&] { return DecodeSave(ReadBytes(rlpPath)); });
    std::cout << StateToText(state);
    std::cout.flush();
    On(rlpPath, [&] { ValidateSave(state); });
    return 0;
}

int PrintUsage() {
    std::cerr << "usage: rollopack-scenario make TEXT RLP\n"
                 "       rollopack-scenario show RLP\n";
    return Usage;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "make" && argc == 4)
            return Make(argv[2], argv[3]);
        if (command == "show" && argc == 3)
            return Show(argv[2]);
    } catch (const GameError& error) {
        std::cerr << "rollopack-scenario: " << error.what() << "\n";
        return Failed;
    }
    return PrintUsage();
}
