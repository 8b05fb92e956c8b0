// SPDX-License-Identifier: GPL-3.0-or-later
// rollopack-soak: random presses of every handler, legal or not, mixed with the
// presses of a player who builds a big workshop, with the game's rules checked
// after each one.
//
//   rollopack-soak [--seed N] [--actions N] [--game N] [--planned PERCENT]
//                  [--expect-depth 0|1] [--item FILE] [--scenarios DIR]
//
// Plays games of --game actions, the first with engine seed N and each next one
// with the next seed, until --actions have run; --planned of the presses are the
// planner's. A broken rule ends it: the seed and a shortened list of actions that
// still break it are printed. --expect-depth 1 also fails a run that got nowhere
// deep: under 4 machines running at once and under 40 stock lines.

#include "tests/soak/Soak.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace rollopack::soak;

// What --expect-depth asks of a run: one of these at least.
constexpr int DeepRunning = 4;
constexpr int32_t DeepStock = 40;

struct Options {
    uint32_t seed = 1;
    std::size_t actions = 20000;
    std::size_t game = 25000;
    int planned = 60;
    bool expectDepth = false;
    std::string item = ROLLOPACK_ITEM_FILE;
    std::string scenarios = ROLLOPACK_SAVE_DIR;
};

bool ParseOptions(int argc, char* argv[], Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value));
        else if (key == "--actions")
            o.actions = std::stoull(value);
        else if (key == "--game")
            o.game = std::max<std::size_t>(1, std::stoull(value));
        else if (key == "--planned")
            o.planned = std::clamp(std::stoi(value), 0, 100);
        else if (key == "--expect-depth")
            o.expectDepth = value != "0";
        else if (key == "--item")
            o.item = value;
        else if (key == "--scenarios")
            o.scenarios = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

void PrintActions(const std::vector<int>& actions, const std::vector<bool>& couldPress) {
    for (std::size_t n = 0; n < actions.size(); ++n)
        std::cout << "  " << n + 1 << ". " << Actions()[static_cast<std::size_t>(actions[n])].name
                  << (n < couldPress.size() && !couldPress[n] ? "   (a player could not)" : "")
                  << "\n";
    std::cout.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr
            << "usage: rollopack-soak [--seed N] [--actions N] [--game N] [--planned PERCENT] "
               "[--expect-depth 0|1] [--item FILE] [--scenarios DIR]\n";
        return 2;
    }
    const SoakFolder folder(options.item, options.scenarios);
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    std::size_t games = 0;
    SoakStats total;
    for (uint32_t seed = options.seed; done < options.actions; ++seed, ++games) {
        std::vector<int> played;
        SoakRun run(folder, seed);
        const auto failure =
            run.PlayRandom(std::min(options.game, options.actions - done), played, options.planned);
        done += played.size();
        total.Add(run.Stats());
        if (failure) {
            std::cout << "rule broken with seed " << seed << " at action " << failure->step + 1
                      << ": " << failure->what << "\n";
            const std::vector<int> shortest = Shorten(folder, seed, played);
            SoakRun again(folder, seed);
            std::vector<bool> couldPress;
            const auto replayed = again.Play(shortest, &couldPress);
            std::cout << "shortened to " << shortest.size() << " actions ("
                      << (replayed ? replayed->what : std::string("no longer fails")) << "):\n";
            PrintActions(shortest, couldPress);
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak: " << done << " actions in " << games << " games, seeds " << options.seed
              << ".." << options.seed + games - 1 << ", " << seconds << " s, no rule broken\n"
              << "  how deep: most machines running at once " << total.mostRunning
              << " (most standing " << total.mostMachines << "), most stock lines "
              << total.mostStock << ", most offers " << total.mostOffers << ", latest day "
              << total.lastDay << "\n"
              << "  presses by the planner: " << total.plannedPresses
              << "; presses a player could not make: " << total.impossiblePresses
              << "; SAVE then LOAD checked: " << total.saveRoundTrips << "\n";
    if (options.expectDepth && total.mostRunning < DeepRunning && total.mostStock < DeepStock) {
        std::cout << "not deep enough: under " << DeepRunning << " machines running at once and "
                  << "under " << DeepStock << " stock lines\n";
        return 1;
    }
    return 0;
}
