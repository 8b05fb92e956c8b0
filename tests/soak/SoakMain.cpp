// rollopack-soak: random presses of every handler, legal or not, with the game's
// rules checked after each one.
//
//   rollopack-soak [--seed N] [--actions N] [--game N] [--item FILE] [--scenarios DIR]
//
// Plays games of --game actions (default 400), the first with engine seed N and
// each next one with the next seed, until --actions have run. A broken rule ends
// it: the seed and a shortened list of actions that still break it are printed.

#include "tests/soak/Soak.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace rollopack::soak;

struct Options {
    uint32_t seed = 1;
    std::size_t actions = 20000;
    std::size_t game = 400;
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
        std::cerr << "usage: rollopack-soak [--seed N] [--actions N] [--game N] [--item FILE] "
                     "[--scenarios DIR]\n";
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
        const auto failure = run.PlayRandom(std::min(options.game, options.actions - done), played);
        done += played.size();
        const SoakStats& stats = run.Stats();
        total.impossiblePresses += stats.impossiblePresses;
        total.saveRoundTrips += stats.saveRoundTrips;
        total.mostStock = std::max(total.mostStock, stats.mostStock);
        total.mostOffers = std::max(total.mostOffers, stats.mostOffers);
        total.mostRunning = std::max(total.mostRunning, stats.mostRunning);
        total.lastDay = std::max(total.lastDay, stats.lastDay);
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
              << "  presses a player could not make: " << total.impossiblePresses
              << "; SAVE then LOAD checked: " << total.saveRoundTrips
              << "; most stock lines: " << total.mostStock << "; most offers: " << total.mostOffers
              << "; most machines running at once: " << total.mostRunning
              << "; latest day: " << total.lastDay << "\n";
    return 0;
}
