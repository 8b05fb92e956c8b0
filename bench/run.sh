#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a release build and prints the table:
#   bench/run.sh BUILD_DIR
# Start-up is timed by hyperfine from the start of the process to its first
# frame, for the game, for a bare Qt window of the same size and for that window
# with one label (the least any window with text costs), on Qt's offscreen
# platform, in eight rounds that take turns; peak memory is the median
# of /usr/bin/time's maximum resident size; the engine's figures come from
# Google Benchmark.
set -euo pipefail
build=${1:-build/bench}
game=$build/bin/rollopack-firstframe
bare=$build/bench/bare-window
engine=$build/bench/engine-bench
chart=$build/bench/chart-bench
runs=${ROLLOPACK_BENCH_RUNS:-40}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
# The player's real save folder and recordings stay untouched; the game only starts here.
export XDG_DATA_HOME=$out/data
export XDG_STATE_HOME=$out/state
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# In rounds that take turns, so that a machine busy for a while slows both alike.
rounds=8
per_round=$(((runs + rounds - 1) / rounds))
hyperfine -N --style none --warmup 5 --runs 2 -n bare "$bare" -n label "$bare --label" \
    -n game "$game" >/dev/null 2>&1
for round in $(seq 1 "$rounds"); do
    hyperfine -N --style none --runs "$per_round" --export-json "$out/start-$round.json" \
        -n bare "$bare" -n label "$bare --label" -n game "$game" >/dev/null 2>&1
done
# The median of every round's times of one command, in ms.
median_ms() {
    python3 - "$1" "$out"/start-*.json <<'PY'
import json, statistics, sys
times = [t for path in sys.argv[2:] for r in json.load(open(path))["results"]
         if r["command"] == sys.argv[1] for t in r["times"]]
print(f"{statistics.median(times) * 1000:.1f}")
PY
}

# Taking turns too; the median of eleven maximum resident sizes each.
peaks() {
    local i
    for i in $(seq 1 11); do
        echo "bare $(/usr/bin/time -f %M "$bare" 2>&1 >/dev/null | tail -1)"
        echo "label $(/usr/bin/time -f %M "$bare" --label 2>&1 >/dev/null | tail -1)"
        echo "game $(/usr/bin/time -f %M "$game" 2>&1 >/dev/null | tail -1)"
    done >"$out/peaks"
}
peak_kib() {
    awk -v n="$1" '$1 == n { print $2 }' "$out/peaks" | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

"$engine" --benchmark_format=csv 2>/dev/null >"$out/engine.csv"
"$chart" --benchmark_format=csv 2>/dev/null | tail -n +2 >>"$out/engine.csv"
# name,iterations,real_time,cpu_time,time_unit,...
engine_time() {
    awk -F, -v n="\"$1\"" '$1 == n {
        t = $3; u = $5
        if (u == "ns" && t >= 1000) { t /= 1000; u = "us" }
        if (u == "us" && t >= 1000) { t /= 1000; u = "ms" }
        printf "%.1f %s", t, u
    }' "$out/engine.csv"
}

peaks
bare_ms=$(median_ms bare)
label_ms=$(median_ms label)
game_ms=$(median_ms game)
bare_kib=$(peak_kib bare)
label_kib=$(peak_kib label)
game_kib=$(peak_kib game)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

printf '%-40s %14s %8s\n' "figure ($(date +%F), $(nproc) cores)" value ratio
printf '%-40s %14s %8s\n' "start-up to first frame, bare window" "$bare_ms ms" ""
printf '%-40s %14s %8s\n' "start-up, bare window with a label" "$label_ms ms" "$(ratio "$label_ms" "$bare_ms")"
printf '%-40s %14s %8s\n' "start-up to title page, game" "$game_ms ms" "$(ratio "$game_ms" "$bare_ms")"
printf '%-40s %14s %8s\n' "peak memory, bare window" "$(mib "$bare_kib")" ""
printf '%-40s %14s %8s\n' "peak memory, bare window with a label" "$(mib "$label_kib")" "$(ratio "$label_kib" "$bare_kib")"
printf '%-40s %14s %8s\n' "peak memory, game" "$(mib "$game_kib")" "$(ratio "$game_kib" "$bare_kib")"
printf '%-40s %14s\n' "one tick, eight running machines" "$(engine_time TickEightRunningMachines)"
printf '%-40s %14s\n' "day end, 99 late orders" "$(engine_time DayEndWith99LateOrders)"
printf '%-40s %14s\n' "SAVE plus LOAD" "$(engine_time SaveAndLoad)"
printf '%-40s %14s\n' "a million headless ticks" "$(engine_time MillionTicks/iterations:1)"
printf '%-40s %14s\n' "chart, 1000 days up and down" "$(engine_time ChartUpAndDown1000Days)"
printf '%-40s %14s\n' "chart, 1000 days flat" "$(engine_time ChartFlat1000Days)"
