// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's costs over a screen that keeps nothing, each beside a yardstick:
// a tick with eight running machines beside one of an empty workshop, a day end
// with 99 late orders beside one with none, SAVE with a 1000-day history beside
// SAVE with a day's (the same two files written); and a million ticks without
// a window. Every benchmark checks that the work it names was done, and fails
// when it was not.
#include "bench/BenchGame.h"
#include "core/Catalogs.h"
#include "core/HistoryFile.h"
#include "game/Engine.h"
#include "tests/support/FakePorts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace rollopack {
namespace {

namespace fs = std::filesystem;
using bench::MecBig;
using bench::Plenty;
using bench::Require;

// The file's inode: SAVE replaces a file by a new one, so a write shows as a new inode.
ino_t FileId(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A game folder with a small catalogue and an engine started as the window starts it.
struct Game : bench::BenchGame {
    Game() : BenchGame("rollopack-bench") {}

    // Building 6 with no machine, and no day ending here.
    void EmptyWorkshop() {
        GameState& s = State();
        s.House = 6;
        s.Places = PlaceCount;
        s.TicksPerDay = 1000000000;
        for (int p = 1; p <= PlaceCount; ++p)
            s.Slots[p] = {};
    }

    // Building 6, eight machines of the biggest model, each on a long job.
    void EightRunning() {
        EmptyWorkshop();
        for (int p = 1; p <= PlaceCount; ++p) {
            MachineSlot& m = State().Slots[p];
            m.Model = MecBig;
            m.Running = true;
            m.Condition = Plenty;
            m.JobQty = m.ToPack = Plenty;
            m.JobItem = 1;
            m.JobPrice = 100;
            m.JobFoil = 1;
        }
    }

    // `late` orders in stock, every one past its deadline, and every tick ends a
    // day: it takes DayTick past TicksPerDay 0. No rent, restock or promotion
    // falls on any of those days, so that only the deadlines differ from the
    // yardstick's day end; the balance stays clear of a goal and of bankruptcy
    // for DaysPerRun days of penalties.
    void DaysEndNext(int32_t late) {
        GameState& s = State();
        s.Saldo = 50000;
        s.Day = 2;
        s.House = 0;
        s.ShopRestockDays = 0;
        s.PromoDays = 0;
        s.TicksPerDay = 0;
        s.DayTick = 0;
        s.StockCount = late;
        for (int i = 1; i <= late; ++i)
            s.Stock[i] = {100, 1, -3, 5, 1};
        dialogs.log.clear();
    }

    // Whether `days` days came after DaysEndNext(late), every deadline that many
    // days nearer and each late order charged on each.
    bool DaysEnded(int32_t late, int32_t days) {
        const GameState& s = State();
        if (s.Day != 2 + days || s.DayTick != 0)
            return false;
        for (int i = 1; i <= late; ++i)
            if (s.Stock[i].Days != -3 - days)
                return false;
        const auto penalties =
            std::count_if(dialogs.log.begin(), dialogs.log.end(), [](const std::string& line) {
                return line.find("is over time") != std::string::npos;
            });
        return penalties == int64_t{late} * days;
    }

    // A thousand days end, one a tick: the most days the history keeps.
    void ThousandDays() {
        State().TicksPerDay = 0;
        for (std::size_t d = 0; d < Ledger::MaxDays; ++d)
            engine.Tick();
        dialogs.log.clear();
    }

    fs::path SavePath() const { return engine.SaveFile(); }
    fs::path HistoryPath() const { return HistoryPathFor(engine.SaveFile()); }
};

void TickEmptyWorkshop(benchmark::State& state) {
    Game game;
    game.EmptyWorkshop();
    const int32_t dayTick = game.State().DayTick;
    for (auto _ : state)
        game.engine.Tick();
    Require(state, game.State().DayTick == dayTick + static_cast<int64_t>(state.iterations()),
            "the ticks did not count");
}
BENCHMARK(TickEmptyWorkshop);

void TickEightRunningMachines(benchmark::State& state) {
    Game game;
    game.EightRunning();
    for (auto _ : state)
        game.engine.Tick();
    // Each tick wore every machine and packed its speed's worth.
    const MachineModel& model = Models()[MecBig];
    const auto ticks = static_cast<int64_t>(state.iterations());
    for (int p = 1; p <= PlaceCount; ++p) {
        const MachineSlot& m = game.State().Slots[p];
        if (!Require(state,
                     m.Running && m.ToPack == Plenty - ticks * model.Speed &&
                         m.Condition == Plenty - ticks * model.Wear,
                     "a machine did not run every tick"))
            return;
    }
}
BENCHMARK(TickEightRunningMachines);

// Day ends with `late` late orders in stock, one a tick. The game is set back
// and checked once in DaysPerRun days, so that the figure is the day end's and
// not the benchmark's own pause and resume (a microsecond or more each).
constexpr int32_t DaysPerRun = 256;

void DayEnd(benchmark::State& state, int32_t late) {
    Game game;
    game.DaysEndNext(late);
    int32_t days = 0;
    for (auto _ : state) {
        game.engine.Tick();
        if (++days < DaysPerRun)
            continue;
        state.PauseTiming();
        const bool ended = game.DaysEnded(late, days);
        game.DaysEndNext(late);
        days = 0;
        state.ResumeTiming();
        if (!Require(state, ended, "the days did not end with their deadlines counted down"))
            return;
    }
    Require(state, game.DaysEnded(late, days),
            "the days did not end with their deadlines counted down");
}

void DayEndNoOrders(benchmark::State& state) {
    DayEnd(state, 0);
}
BENCHMARK(DayEndNoOrders);

void DayEndWith99LateOrders(benchmark::State& state) {
    DayEnd(state, MaxStock);
}
BENCHMARK(DayEndWith99LateOrders);

// SAVE of eight running machines on day 1000, with the history of the thousand
// days before or of the last day only: both write the save file and the history
// file, and each SAVE must replace both.
void Save(benchmark::State& state, bool thousandDays) {
    Game game;
    game.ThousandDays();
    game.EightRunning();
    const GameState& s = game.State();
    if (!thousandDays) {
        Ledger& ledger = game.engine.Context().ledger;
        ledger.Begin(s.Day - 1, s.Saldo);
        ledger.EndDay(s.Saldo, s.Day);
    }
    const std::size_t kept = thousandDays ? Ledger::MaxDays : 1;
    if (!Require(state, game.engine.Context().ledger.Days().size() == kept,
                 "the history is not what the figure names"))
        return;
    ino_t save = 0;
    ino_t history = 0;
    for (auto _ : state) {
        game.engine.SaveButton();
        state.PauseTiming();
        const ino_t newSave = FileId(game.SavePath());
        const ino_t newHistory = FileId(game.HistoryPath());
        const bool wrote =
            newSave != 0 && newSave != save && newHistory != 0 && newHistory != history;
        save = newSave;
        history = newHistory;
        game.dialogs.log.clear();
        state.ResumeTiming();
        if (!Require(state, wrote, "SAVE did not write its two files"))
            return;
    }
    // The files read back: LOAD takes the whole history back only when it belongs
    // to the save.
    game.engine.Context().ledger.Begin(0, 0);
    try {
        game.engine.LoadButton();
    } catch (const std::exception&) {
        Require(state, false, "LOAD refused what SAVE wrote");
        return;
    }
    Require(state, game.engine.Context().ledger.Days().size() == kept,
            "LOAD did not find the history SAVE wrote");
}

void SaveOneDayHistory(benchmark::State& state) {
    Save(state, false);
}
BENCHMARK(SaveOneDayHistory)->Unit(benchmark::kMicrosecond);

void SaveFullHistory(benchmark::State& state) {
    Save(state, true);
}
BENCHMARK(SaveFullHistory)->Unit(benchmark::kMicrosecond);

void MillionTicks(benchmark::State& state) {
    constexpr int32_t Ticks = 1000000;
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.EightRunning();
        GameState& s = game.State();
        s.TicksPerDay = 20; // days end as in a game
        s.DayTick = 0;
        s.House = 0; // no rent: no bankruptcy, whose box would end every tick
        const int32_t day = s.Day;
        state.ResumeTiming();
        for (int t = 0; t < Ticks; ++t)
            game.engine.Tick();
        if (!Require(state,
                     s.Day == day + Ticks / (s.TicksPerDay + 1) &&
                         s.Slots[1].ToPack == Plenty - int64_t{Ticks} * Models()[MecBig].Speed &&
                         game.dialogs.log.empty(),
                     "the days or the machines did not go on as in a game"))
            break;
    }
}
BENCHMARK(MillionTicks)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollopack

BENCHMARK_MAIN();
