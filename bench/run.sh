#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a release build and prints the table:
#   bench/run.sh BUILD_DIR
# Start-up is timed by hyperfine from the start of the process to its first
# frame, for the game and for a bare Qt window of the same size, on Qt's
# offscreen platform; peak memory is the median of /usr/bin/time's maximum
# resident size; the engine's figures come from Google Benchmark.
set -euo pipefail
build=${1:-build/bench}
game=$build/bin/rollopack-firstframe
bare=$build/bench/bare-window
engine=$build/bench/engine-bench
runs=${ROLLOPACK_BENCH_RUNS:-40}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
# The player's real save folder and recordings stay untouched; the game only starts here.
export XDG_DATA_HOME=$out/data
export XDG_STATE_HOME=$out/state
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

hyperfine -N --style none --warmup 5 --runs "$runs" --export-csv "$out/start.csv" \
    -n bare "$bare" -n game "$game" >/dev/null 2>&1
# command,mean,stddev,median,user,system,min,max: the median, in ms.
median_ms() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$out/start.csv"; }

peak_kib() {
    local i
    for i in $(seq 1 11); do
        /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

"$engine" --benchmark_format=csv 2>/dev/null >"$out/engine.csv"
# name,iterations,real_time,cpu_time,time_unit,...
engine_time() {
    awk -F, -v n="\"$1\"" '$1 == n {
        t = $3; u = $5
        if (u == "ns" && t >= 1000) { t /= 1000; u = "us" }
        if (u == "us" && t >= 1000) { t /= 1000; u = "ms" }
        printf "%.1f %s", t, u
    }' "$out/engine.csv"
}

bare_ms=$(median_ms bare)
game_ms=$(median_ms game)
bare_kib=$(peak_kib "$bare")
game_kib=$(peak_kib "$game")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

printf '%-36s %14s %8s\n' "figure ($(date +%F), $(nproc) cores)" value ratio
printf '%-36s %14s %8s\n' "start-up to first frame, bare window" "$bare_ms ms" ""
printf '%-36s %14s %8s\n' "start-up to title page, game" "$game_ms ms" "$(ratio "$game_ms" "$bare_ms")"
printf '%-36s %14s %8s\n' "peak memory, bare window" "$(mib "$bare_kib")" ""
printf '%-36s %14s %8s\n' "peak memory, game" "$(mib "$game_kib")" "$(ratio "$game_kib" "$bare_kib")"
printf '%-36s %14s\n' "one tick, eight running machines" "$(engine_time TickEightRunningMachines)"
printf '%-36s %14s\n' "day end, 99 late orders" "$(engine_time DayEndWith99LateOrders)"
printf '%-36s %14s\n' "SAVE plus LOAD" "$(engine_time SaveAndLoad)"
printf '%-36s %14s\n' "a million headless ticks" "$(engine_time MillionTicks/iterations:1)"
