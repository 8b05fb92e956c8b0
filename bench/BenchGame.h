// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/NullScreen.h"
#include "core/Random.h"
#include "game/Engine.h"
#include "tests/support/FakePorts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace rollopack::bench {

inline constexpr int32_t MecBig = 15;
// More than any run of a bench uses up: pieces, condition, ticks.
inline constexpr int32_t Plenty = 2000000000;

// A figure is worth its name only when the work happened; otherwise the run fails.
inline bool Require(benchmark::State& state, bool held, const char* what) {
    if (!held)
        state.SkipWithError(what);
    return held;
}

// A game folder of its own with a small catalogue, and an engine started as
// the window starts it; the folder goes with the game.
struct BenchGame {
    explicit BenchGame(const std::string& stem)
        : appDir(std::filesystem::temp_directory_path() /
                 (stem + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(appDir / "item");
        std::filesystem::create_directories(appDir / "save");
        std::ofstream(appDir / "item" / "item.ini") << "tea-pack@packs#200\nbook@books#400\n";
        engine.FormCreate();
        engine.NewGame();
    }
    ~BenchGame() {
        std::error_code ignored;
        std::filesystem::remove_all(appDir, ignored);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    GameState& State() { return engine.Context().state; }

    std::filesystem::path appDir;
    NullScreen screen;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    Random random{1};
    Engine engine{screen, clock, dialogs, random, appDir.string() + "/"};
};

} // namespace rollopack::bench
