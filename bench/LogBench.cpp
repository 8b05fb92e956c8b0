// SPDX-License-Identifier: GPL-3.0-or-later
// The message log's costs, each beside the game without it: a box shown
// straight beside one kept in a full log on its way; a tick of eight running
// machines with a full log beside one with an empty log (a tick that says
// nothing costs the log nothing); LOAD taking back a full log beside LOAD with
// no log file (the log's part of starting a saved game); and the log window's
// list taking a full log, as it does at each change while shown. Every
// benchmark checks that the work it names was done, and fails when it was not.
#include "bench/BenchGame.h"
#include "core/Catalogs.h"
#include "core/LogFile.h"
#include "game/Engine.h"
#include "tests/support/FakePorts.h"
#include "ui/log/MessageLogWindow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace rollopack {
namespace {

namespace fs = std::filesystem;
using bench::MecBig;
using bench::Plenty;
using bench::Require;

// Boxes that show nothing and count what they were shown.
class CountedBoxes : public Dialogs {
public:
    int shown = 0;
    void Message(const std::string&) override { ++shown; }
    bool Question(const std::string&) override { return ++shown > 0; }
    void Error(const std::string&) override { ++shown; }
};

void Fill(MessageLog& log) {
    for (std::size_t i = 0; i < MessageLog::MaxEntries; ++i)
        log.Add(static_cast<int32_t>(i / 20), MessageLog::Kind::Message,
                "The order 3 is over time! A penalty of $" + std::to_string(i) + "!");
}

const std::string BoxText = "The order 1 is over time! A penalty of $50!";

// The boxes are reached as the engine reaches them, through the port: the
// compiler may not see which boxes they are, nor fold the calls away.
void BoxShownStraight(benchmark::State& state) {
    CountedBoxes boxes;
    Dialogs* dialogs = &boxes;
    benchmark::DoNotOptimize(dialogs);
    for (auto _ : state) {
        dialogs->Message(BoxText);
        benchmark::ClobberMemory();
    }
    Require(state, boxes.shown == static_cast<int64_t>(state.iterations()), "a box was not shown");
}
BENCHMARK(BoxShownStraight);

void BoxKeptInAFullLog(benchmark::State& state) {
    CountedBoxes boxes;
    MessageLog log;
    Fill(log);
    const int32_t day = 100;
    LoggedDialogs logged(boxes, log, day);
    Dialogs* dialogs = &logged;
    benchmark::DoNotOptimize(dialogs);
    const uint64_t version = log.Version();
    for (auto _ : state) {
        dialogs->Message(BoxText);
        benchmark::ClobberMemory();
    }
    const auto n = static_cast<int64_t>(state.iterations());
    Require(state,
            boxes.shown == n && log.Version() == version + static_cast<uint64_t>(n) &&
                log.Entries().size() == MessageLog::MaxEntries &&
                log.Entries().back().Text == BoxText,
            "a box was not shown and kept");
}
BENCHMARK(BoxKeptInAFullLog);

struct Game : bench::BenchGame {
    Game() : BenchGame("rollopack-logbench") {}
    MessageLog& Log() { return engine.Context().messages; }

    void EightRunning() {
        GameState& s = State();
        s.House = 6;
        s.Places = PlaceCount;
        s.TicksPerDay = 1000000000;
        for (int p = 1; p <= PlaceCount; ++p) {
            MachineSlot& m = s.Slots[p];
            m = {};
            m.Model = MecBig;
            m.Running = true;
            m.Condition = Plenty;
            m.JobQty = m.ToPack = Plenty;
            m.JobItem = 1;
            m.JobPrice = 100;
            m.JobFoil = 1;
        }
    }
};

void Tick(benchmark::State& state, bool fullLog) {
    Game game;
    game.EightRunning();
    if (fullLog)
        Fill(game.Log());
    const uint64_t version = game.Log().Version();
    const int32_t toPack = game.State().Slots[1].ToPack;
    for (auto _ : state)
        game.engine.Tick();
    const auto ticks = static_cast<int64_t>(state.iterations());
    Require(state,
            game.State().Slots[1].ToPack == toPack - ticks * Models()[MecBig].Speed &&
                game.Log().Version() == version,
            "the machines did not run every tick, or a quiet tick wrote to the log");
}

void TickEightRunningEmptyLog(benchmark::State& state) {
    Tick(state, false);
}
BENCHMARK(TickEightRunningEmptyLog);

void TickEightRunningFullLog(benchmark::State& state) {
    Tick(state, true);
}
BENCHMARK(TickEightRunningFullLog);

// LOAD of a saved game whose log file is full, or which has none (a save of a
// game before the log): every LOAD reads the save again, and the log when there.
void Load(benchmark::State& state, bool withLog) {
    Game game;
    Fill(game.Log());
    game.engine.SaveButton();
    if (!withLog)
        fs::remove(LogPathFor(game.engine.SaveFile()));
    for (auto _ : state) {
        game.engine.LoadButton();
        state.PauseTiming();
        const std::size_t entries = game.Log().Entries().size();
        game.Log().Clear();
        state.ResumeTiming();
        // The full log and "Game loaded!", the oldest entry making room; or that alone.
        if (!Require(state, entries == (withLog ? MessageLog::MaxEntries : 1),
                     "LOAD did not take back the log SAVE wrote"))
            break;
    }
}

void LoadWithoutALog(benchmark::State& state) {
    Load(state, false);
}
BENCHMARK(LoadWithoutALog)->Unit(benchmark::kMicrosecond);

void LoadWithAFullLog(benchmark::State& state) {
    Load(state, true);
}
BENCHMARK(LoadWithAFullLog)->Unit(benchmark::kMicrosecond);

void WindowTakesAFullLog(benchmark::State& state) {
    MessageLog log;
    Fill(log);
    ui::MessageLogModel model;
    for (auto _ : state)
        model.Take(log);
    Require(state, model.rowCount() == static_cast<int>(MessageLog::MaxEntries),
            "the list did not take every entry");
}
BENCHMARK(WindowTakesAFullLog)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollopack

BENCHMARK_MAIN();
