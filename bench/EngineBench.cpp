// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's costs with recording fakes of the screen, clock and dialogs:
// one tick with eight running machines, a day end with 99 late orders, SAVE
// plus LOAD, and a million ticks without a window.
#include "game/Engine.h"
#include "tests/support/FakePorts.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace rollopack {
namespace {

namespace fs = std::filesystem;

// A game folder with a small catalogue and an engine started as the window starts it.
struct Game {
    Game() {
        fs::create_directories(appDir / "item");
        fs::create_directories(appDir / "save");
        std::ofstream(appDir / "item" / "item.ini") << "tea-pack@packs#200\nbook@books#400\n";
        engine.FormCreate();
        engine.NewGame();
    }
    ~Game() {
        std::error_code ignored;
        fs::remove_all(appDir, ignored);
    }

    // Building 6, eight machines of the biggest model, each on a long job.
    void EightRunning() {
        GameState& s = engine.Context().state;
        s.House = 6;
        s.Places = PlaceCount;
        s.TicksPerDay = 1000000000; // no day ends here
        for (int p = 1; p <= PlaceCount; ++p) {
            MachineSlot& m = s.Slots[p];
            m = {};
            m.Model = 15;
            m.Running = true;
            m.Condition = 2000000000;
            m.JobQty = m.ToPack = 2000000000;
            m.JobItem = 1;
            m.JobPrice = 100;
            m.JobFoil = 1;
        }
    }

    // 99 orders in stock, every one past its deadline, and the next tick ends the day.
    void NinetyNineLate() {
        GameState& s = engine.Context().state;
        s.Saldo = 1000000000;
        s.TicksPerDay = 20;
        s.DayTick = s.TicksPerDay - 1;
        s.StockCount = MaxStock;
        for (int i = 1; i <= MaxStock; ++i)
            s.Stock[i] = {100, 1, -3, 500, 1};
    }

    fs::path appDir = fs::temp_directory_path() / ("rollopack-bench-" + std::to_string(::getpid()));
    test::FakeScreen screen;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    Random random{1};
    Engine engine{screen, clock, dialogs, random, appDir.string() + "/"};
};

void TickEightRunningMachines(benchmark::State& state) {
    Game game;
    game.EightRunning();
    for (auto _ : state) {
        game.engine.Tick();
        game.dialogs.log.clear();
    }
}
BENCHMARK(TickEightRunningMachines);

void DayEndWith99LateOrders(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.NinetyNineLate();
        game.dialogs.log.clear();
        state.ResumeTiming();
        game.engine.Tick();
    }
}
BENCHMARK(DayEndWith99LateOrders);

void SaveAndLoad(benchmark::State& state) {
    Game game;
    game.EightRunning();
    for (auto _ : state) {
        game.engine.SaveButton();
        game.engine.LoadButton();
        game.dialogs.log.clear();
    }
}
BENCHMARK(SaveAndLoad);

void MillionTicks(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.EightRunning();
        game.engine.Context().state.TicksPerDay = 20; // days end as in a game
        state.ResumeTiming();
        for (int t = 0; t < 1000000; ++t) {
            game.engine.Tick();
            if (game.dialogs.log.size() > 1000)
                game.dialogs.log.clear();
        }
    }
}
BENCHMARK(MillionTicks)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollopack

BENCHMARK_MAIN();
