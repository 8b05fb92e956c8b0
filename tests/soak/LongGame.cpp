// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the script of a long game for the replay's benchmarks: the soak's
// planning player (publicity, offers browsed and accepted, foil, machines
// loaded and running, SAVEs) plays the engine from a seed until the day asked
// for, and each of its presses is written as the recorder writes it, the ticks
// between two presses as one tick line. The driver and the window play it to
// the same game, as they do a recording. Before the clock runs on, the player
// looks over the order board, --looks offers forward and as many back, as a
// player watching the board does: each offer shows its item's picture.
//
//   rollopack-long-game [--seed N] [--days N] [--looks N] [--item FILE] [--scenarios DIR] OUT
#include "tests/soak/Soak.h"
#include "tests/soak/SoakGame.h"
#include "tests/soak/SoakPlanner.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace rollopack;
using namespace rollopack::soak;

struct Options {
    uint32_t seed = 1;
    int32_t days = 520;
    int looks = 4;
    std::string item = ROLLOPACK_ITEM_FILE;
    std::string scenarios = ROLLOPACK_SAVE_DIR;
    std::string out;
};

bool ParseOptions(int argc, char* argv[], Options& o) {
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value));
        else if (key == "--days")
            o.days = std::stoi(value);
        else if (key == "--looks")
            o.looks = std::stoi(value);
        else if (key == "--item")
            o.item = value;
        else if (key == "--scenarios")
            o.scenarios = value;
        else
            break;
    }
    if (i + 1 != argc)
        return false;
    o.out = argv[i];
    return true;
}

// The script line of a soak action: its check boxes are clicked.
std::string ScriptLineOf(const std::string& action) {
    const std::string toggle = "toggle ";
    if (action.rfind(toggle, 0) == 0)
        return "click " + action.substr(toggle.size());
    return action;
}

int IndexOf(const std::string& name) {
    for (std::size_t a = 0; a < Actions().size(); ++a)
        if (Actions()[a].name == name)
            return static_cast<int>(a);
    std::cerr << "rollopack-long-game: the soak has no action " << name << "\n";
    std::exit(1);
}

bool IsTicks(const std::string& action, long long& count) {
    if (action.rfind("tick ", 0) != 0)
        return false;
    count = std::stoll(action.substr(5));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: rollopack-long-game [--seed N] [--days N] [--looks N] [--item FILE] "
                     "[--scenarios DIR] OUT\n";
        return 2;
    }
    const SoakFolder folder(options.item, options.scenarios);
    Game game(folder.Path(), options.seed);
    Planner planner;
    std::ofstream out(options.out, std::ios::binary | std::ios::trunc);
    out << "# A long game for the replay's benchmarks (tests/soak/LongGame.cpp), " << options.days
        << " days from seed " << options.seed << ".\n"
        << "seed " << options.seed << "\n";
    std::size_t presses = 0;
    std::size_t lines = 2;
    // Ticks not yet written: those between two presses make one line.
    long long ticks = 0;
    const auto press = [&](const Action& action) {
        action.run(game);
        long long count = 0;
        if (IsTicks(action.name, count)) {
            ticks += count;
            return;
        }
        if (ticks > 0) {
            out << "tick " << ticks << "\n";
            ++lines;
            ticks = 0;
        }
        out << ScriptLineOf(action.name) << "\n";
        ++lines;
        ++presses;
    };
    const Action& next = Actions()[static_cast<std::size_t>(IndexOf("click SpeedButton26"))];
    const Action& previous = Actions()[static_cast<std::size_t>(IndexOf("click SpeedButton25"))];
    const GameState& s = game.engine.Context().state;
    while (s.Day < options.days) {
        const std::optional<int> planned = planner.Next(game);
        if (!planned) {
            std::cerr << "rollopack-long-game: the player stopped on day " << s.Day << "\n";
            return 1;
        }
        const Action& action = Actions()[static_cast<std::size_t>(*planned)];
        // A press no player could make would be refused by the window's replay.
        if (!PlayerCouldPress(game, action)) {
            std::cerr << "rollopack-long-game: the player asked for " << action.name
                      << ", which a player could not press, on day " << s.Day << "\n";
            return 1;
        }
        long long count = 0;
        if (IsTicks(action.name, count)) {
            int forward = 0;
            for (; forward < options.looks && PlayerCouldPress(game, next); ++forward)
                press(next);
            for (; forward > 0 && PlayerCouldPress(game, previous); --forward)
                press(previous);
        }
        press(action);
    }
    if (ticks > 0) {
        out << "tick " << ticks << "\n";
        ++lines;
    }
    // What the game came to, for whoever plays it to check.
    out << "state Day\nstate Saldo\n";
    lines += 2;
    out.flush();
    if (!out) {
        std::cerr << "rollopack-long-game: cannot write " << options.out << "\n";
        return 1;
    }
    std::cout << "day " << s.Day << " balance " << s.Saldo << " stock lines " << s.StockCount
              << ": " << presses << " presses, " << lines << " lines\n";
    return 0;
}
