// SPDX-License-Identifier: GPL-3.0-or-later
// What the records cost beside the game without them: reading a full records
// file at start-up beside a start with none, and a tick recorded with the
// recording held for a record beside a tick recorded without. Every benchmark
// checks that the work it names was done, and fails when it was not.
#include "bench/BenchGame.h"
#include "bench/NullScreen.h"
#include "core/RecordsFile.h"
#include "game/Boundary.h"
#include "game/Engine.h"
#include "replay/GameRecorder.h"
#include "replay/MirroredRecording.h"
#include "replay/RecordBook.h"
#include "tests/support/FakePorts.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace rollopack {
namespace {

namespace fs = std::filesystem;
using bench::MecBig;
using bench::Plenty;
using bench::Require;

// A folder of the benchmark's own, gone with it.
struct Folder {
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() /
               ("rollopack-bench-" + name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Every place of the records taken, as a player who won everything has them.
std::vector<Record> EveryPlace() {
    std::vector<Record> all;
    for (int32_t level = 0; level <= RecordLevels; ++level)
        for (int32_t d = level == 0 ? 0 : 1; d <= (level == 0 ? 0 : RecordDifficulties); ++d)
            for (const bool helped : {false, true})
                Improve(all, Record{.Level = level,
                                    .Difficulty = d,
                                    .Days = 10 + d,
                                    .CtrlF9 = helped,
                                    .Loaded = false,
                                    .SetAt = 1700000000});
    return all;
}

void StartUpWithoutRecords(benchmark::State& state) {
    Folder folder("no-records");
    for (auto _ : state) {
        replay::RecordBook book(folder.path.string());
        if (!Require(state, book.Records().empty() && book.Refusal().empty(),
                     "records came from nowhere"))
            break;
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(StartUpWithoutRecords);

void StartUpWithEveryRecord(benchmark::State& state) {
    Folder folder("every-record");
    const std::vector<uint8_t> bytes = EncodeRecords(EveryPlace());
    std::ofstream(folder.path / replay::RecordsFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        replay::RecordBook book(folder.path.string());
        if (!Require(state, book.Records().size() == MaxRecords && book.Refusal().empty(),
                     "the records file was not read whole"))
            break;
    }
}
BENCHMARK(StartUpWithEveryRecord);

// A store that takes everything and keeps nothing: the recording's own cost.
class NullStore : public replay::RecordingStore {
public:
    bool Append(const std::string&) override { return true; }
    bool Keep(const std::vector<uint8_t>&, const std::string&) override { return true; }
    bool Pending(const std::string&) override { return true; }
};

// An empty workshop's ticks through the boundary as the window passes them,
// recorded; with records, the recording is held for a record too.
struct RecordedGame {
    explicit RecordedGame(bool records) {
        fs::create_directories(folder.path / "item");
        std::ofstream(folder.path / "item" / "item.ini") << "tea-pack@packs#200\n";
        std::shared_ptr<replay::RecordingStore> store = std::make_shared<NullStore>();
        if (records) {
            mirror = std::make_shared<replay::MirroredRecording>(store);
            store = mirror;
            engine.SetOnWin([this](const GameWon&) { ++wins; });
        }
        recorder = std::make_unique<replay::GameRecorder>(store, 1);
        boundary.SetWatch(recorder.get());
        engine.FormCreate();
        engine.NewGame();
        GameState& s = engine.Context().state;
        s.TicksPerDay = 1000000000; // no day ends here
    }

    Folder folder{"recorded"};
    bench::NullScreen screen;
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    Random random{1};
    Engine engine{screen, clock, dialogs, random, folder.path.string() + "/"};
    Boundary boundary{engine};
    std::shared_ptr<replay::MirroredRecording> mirror;
    std::unique_ptr<replay::GameRecorder> recorder;
    int wins = 0;
};

void Tick(benchmark::State& state, bool records) {
    RecordedGame game(records);
    const int32_t dayTick = game.engine.Context().state.DayTick;
    for (auto _ : state)
        game.boundary.Pass(PlayerEvent::ClockTick());
    const auto ticks = static_cast<int64_t>(state.iterations());
    if (!Require(state, game.engine.Context().state.DayTick == dayTick + ticks,
                 "the ticks did not count"))
        return;
    if (records) {
        const auto held = game.mirror->Now();
        Require(state,
                held && held->script.ends_with("tick " + std::to_string(ticks) + "\n") &&
                    game.wins == 0,
                "the recording held for a record did not follow the ticks");
    }
}

void TickRecordedWithoutRecords(benchmark::State& state) {
    Tick(state, false);
}
BENCHMARK(TickRecordedWithoutRecords);

void TickRecordedWithRecords(benchmark::State& state) {
    Tick(state, true);
}
BENCHMARK(TickRecordedWithRecords);

} // namespace
} // namespace rollopack

BENCHMARK_MAIN();
