// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/soak/SoakGame.h"
#include "tests/soak/SoakPlanner.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rollopack::soak {

struct Failure {
    std::size_t step = 0; // index into the action list
    std::string what;
};

// How far the soak got: what shows that the rules were checked in deep states.
struct SoakStats {
    std::size_t impossiblePresses = 0;
    std::size_t plannedPresses = 0;
    std::size_t saveRoundTrips = 0;
    int32_t mostStock = 0;
    int32_t mostOffers = 0;
    int mostMachines = 0;
    int mostRunning = 0;
    int32_t lastDay = 0;

    // The deepest of both, the sums of the counts.
    void Add(const SoakStats& other);
};

// One game played from a fresh start in folder, with the engine's random
// generator seeded with seed.
class SoakRun {
public:
    SoakRun(const SoakFolder& folder, uint32_t seed);

    // Plays `count` actions: plannedPercent of them (in the mean) chosen by the
    // planner, the others at random, mostly ones a player could make. `played`
    // receives the actions in the order they ran.
    std::optional<Failure> PlayRandom(std::size_t count, std::vector<int>& played,
                                      int plannedPercent = 0);
    // Plays a given list; `couldPress` (when given) notes for each action whether
    // a player could have made it.
    std::optional<Failure> Play(const std::vector<int>& actions,
                                std::vector<bool>* couldPress = nullptr);

    const SoakStats& Stats() const { return stats_; }

private:
    std::optional<Failure> Step(std::size_t index, int action, std::vector<bool>* couldPress);
    std::optional<std::string> CheckAfter(int action);

    const SoakFolder& folder_;
    uint32_t seed_;
    std::mt19937 choices_;
    Planner planner_;
    Game game_;
    Game checker_; // loads what game_ saves
    SoakStats stats_;
};

// A shorter list that still fails, by delta debugging.
std::vector<int> Shorten(const SoakFolder& folder, uint32_t seed, std::vector<int> actions);

} // namespace rollopack::soak
