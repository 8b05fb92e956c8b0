// SPDX-License-Identifier: GPL-3.0-or-later
// The balance chart's drawing time: a 1000-day history whose balance goes up
// and down every day against a flat one, each taken from the ledger and drawn
// whole at the window's size, as a day's end makes the window do. The cost
// must not follow the line's shape. Each benchmark checks that it drew what
// its name says.
#include "ui/chart/BalanceChart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace rollopack {
namespace {

constexpr int Days = 1000;

// Every day a job paid and a repair, as many bars either way. Up and down: the
// balance moves 5,000 up and down by turns; flat: the two cancel out.
Ledger History(bool upAndDown) {
    Ledger ledger;
    ledger.Begin(0, 20000);
    int32_t balance = 20000;
    for (int d = 0; d < Days; ++d) {
        const int32_t change = upAndDown ? (d % 2 == 0 ? 5000 : -5000) : 0;
        ledger.Note(Reason::JobPaid, 3000 + std::max(change, 0));
        ledger.Note(Reason::Repair, -3000 + std::min(change, 0));
        balance += change;
        ledger.EndDay(balance, d + 1);
    }
    return ledger;
}

// How many times the drawn line turns: about once a column up and down, never flat.
int Turns(const ui::BalanceChart& chart) {
    const QPolygon& line = chart.layout().line;
    int turns = 0;
    int direction = 0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const int dy = line[i].y() - line[i - 1].y();
        if (dy == 0)
            continue;
        const int now = dy > 0 ? 1 : -1;
        turns += direction != 0 && now != direction;
        direction = now;
    }
    return turns;
}

void Draw(benchmark::State& state, bool upAndDown) {
    const Ledger ledger = History(upAndDown);
    ui::BalanceChart chart;
    chart.resize(760, 430);
    QImage picture(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.setSnapshot(ui::SnapshotOf(ledger));
        QPainter p(&picture);
        chart.DrawStatic(p);
        benchmark::DoNotOptimize(picture.constBits());
    }
    const std::size_t columns = chart.layout().columns.size();
    const int turns = Turns(chart);
    // Up and down turns at nearly every column; flat never.
    if (chart.snapshot().days.size() != Days + 1 || columns < 300 ||
        (upAndDown ? turns < int(columns) / 2 : turns != 0))
        state.SkipWithError("the chart did not draw the history its name says");
    state.counters["columns"] = double(columns);
    state.counters["turns"] = turns;
}

void ChartUpAndDown1000Days(benchmark::State& state) {
    Draw(state, true);
}
void ChartFlat1000Days(benchmark::State& state) {
    Draw(state, false);
}
BENCHMARK(ChartUpAndDown1000Days)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartFlat1000Days)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollopack

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
