#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a release build and prints the table:
#   bench/run.sh BUILD_DIR
# Start-up is timed by hyperfine from the start of the process to its first
# frame, for the game, for a bare Qt window of the same size and for that window
# with one label (the least any window with text costs), on Qt's offscreen
# platform, in eight rounds that take turns; peak memory is the median
# of /usr/bin/time's maximum resident size; the other figures come from the
# Google Benchmark programs below, run in three rounds that take turns, each
# figure the median of its rounds beside the figure it is measured against.
# Last, a long game (tests/soak/LongGame.cpp) continued in the window, to its
# take-over at the recording's end, beside the driver playing the same file to
# its end: three rounds that take turns, the medians of time and peak memory.
set -euo pipefail
build=${1:-build/bench}
game=$build/bin/rollopack-firstframe
bare=$build/bench/bare-window
runs=${ROLLOPACK_BENCH_RUNS:-40}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
# The player's real save folder and recordings stay untouched; the game only starts here.
export XDG_DATA_HOME=$out/data
export XDG_STATE_HOME=$out/state
export XDG_RUNTIME_DIR=$out/runtime
export XDG_CONFIG_HOME=$out/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The Google Benchmark programs in $build/bench.
benchmarks=(engine-bench chart-bench records-bench log-bench)
# The table's rows from them: benchmark|line in the table|benchmark it is set beside.
figures=(
    "TickEmptyWorkshop|one tick, empty workshop|"
    "TickEightRunningMachines|one tick, eight running machines|TickEmptyWorkshop"
    "DayEndNoOrders|day end, no orders|"
    "DayEndWith99LateOrders|day end, 99 late orders|DayEndNoOrders"
    "SaveOneDayHistory|SAVE, 1-day history|"
    "SaveFullHistory|SAVE, 1000-day history|SaveOneDayHistory"
    "MillionTicks/iterations:1|a million headless ticks|"
    "ChartFlat1000Days|chart, 1000 flat days|"
    "ChartUpAndDown1000Days|chart, 1000 up-and-down days|ChartFlat1000Days"
    "StartUpWithoutRecords|start-up, no records file|"
    "StartUpWithEveryRecord|start-up, every record|StartUpWithoutRecords"
    "TickRecordedWithoutRecords|one recorded tick, no records|"
    "TickRecordedWithRecords|one recorded tick, records kept|TickRecordedWithoutRecords"
    "BoxShownStraight|a box, no log|"
    "BoxKeptInAFullLog|a box kept in a full log|BoxShownStraight"
    "TickEightRunningEmptyLog|one tick, eight machines, empty log|"
    "TickEightRunningFullLog|one tick, eight machines, full log|TickEightRunningEmptyLog"
    "LoadWithoutALog|LOAD, no log file|"
    "LoadWithAFullLog|LOAD, full log file|LoadWithoutALog"
    "WindowTakesAFullLog|log window takes a full log|"
)

# First, so that a benchmark that did not do its work stops the run early.
for round in 1 2 3; do
    for program in "${benchmarks[@]}"; do
        if [ ! -x "$build/bench/$program" ]; then
            echo "no $build/bench/$program (Google Benchmark not found when configured)" >&2
            continue
        fi
        if ! "$build/bench/$program" --benchmark_format=json \
            >"$out/gbench-$program-$round.json" 2>"$out/gbench-$program.err"; then
            cat "$out/gbench-$program.err" >&2
            exit 1
        fi
    done
done
# The median of the rounds in the figure's own unit, and its ratio to its yardstick;
# fails on a benchmark that reported an error.
python3 - "$out" "${figures[@]}" >"$out/gbench-table" <<'PY'
import glob, json, statistics, sys
ns_per = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
times, failures = {}, {}
for path in sorted(glob.glob(sys.argv[1] + "/gbench-*.json")):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("error_occurred"):
            failures[b["name"]] = b.get("error_message")
        elif b.get("run_type", "iteration") == "iteration":
            times.setdefault(b["name"], []).append(b["real_time"] * ns_per[b["time_unit"]])
for name, message in failures.items():
    print(f"benchmark {name} failed: {message}", file=sys.stderr)
if failures:
    sys.exit(1)
def shown(ns):
    for unit, size in (("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.1f} {unit}"
    return f"{ns:.1f} ns"
median = {name: statistics.median(t) for name, t in times.items()}
for row in sys.argv[2:]:
    name, label, yardstick = row.split("|")
    value = shown(median[name]) if name in median else "missing"
    ratio = ""
    if yardstick and name in median and yardstick in median:
        ratio = f"{median[name] / median[yardstick]:.2f}x"
    print(f"{label:<40} {value:>14} {ratio:>8}".rstrip())
PY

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

# The long game: written once, then continued and driven in turns. Each run
# checks that it played what it names: the continue took the game over at the
# recording's last line, on the day and with the balance the game came to, and
# the driver played every line to the same day and balance.
long_game() {
    local script=$out/long.script recordings=$out/state/rollopack/recordings
    "$build/tests/rollopack-long-game" --days 520 "$script" >"$out/long.summary"
    read -r _ day _ balance _ <"$out/long.summary"
    local last
    last=$(wc -l <"$script")
    # The driver's own game folder, for the SAVEs the game makes.
    cp -r "$build/bin" "$out/driven"
    local round
    for round in 1 2 3; do
        rm -rf "$recordings" "$out/driven/save/rlp.sav"*
        mkdir -p "$recordings"
        cp "$script" "$recordings/2000-01-01_00-00-00.script"
        /usr/bin/time -o "$out/continue-$round.time" -f '%e %M %U %S' \
            "$build/bin/rollopack-takeover" --continue >/dev/null 2>"$out/continue.err" || true
        if ! grep -q "^replay: taken over at line $last (day $day, balance $balance," \
            "$out/continue.err"; then
            echo "continue of the long game: not taken over at line $last on day $day" \
                "with balance $balance:" >&2
            tail -3 "$out/continue.err" >&2
            exit 1
        fi
        /usr/bin/time -o "$out/driver-$round.time" -f '%e %M %U %S' \
            "$out/driven/rollopack-script" --appdir "$out/driven" "$script" \
            >"$out/driver.out" 2>"$out/driver.err" || true
        if [ "$(grep -c '^> ' "$out/driver.out")" -ne "$(grep -vc '^#' "$script")" ] ||
            [ "$(tail -4 "$out/driver.out" | tr '\n' ' ')" != \
                "> state Day Day = $day > state Saldo Saldo = $balance " ]; then
            echo "driver on the long game: did not play its $last lines to day $day" \
                "with balance $balance:" >&2
            tail -3 "$out/driver.out" >&2
            exit 1
        fi
    done
    long_kib=$(($(stat -c %s "$script") / 1024))
    long_lines=$last
}
# The median of one column (1 seconds, 2 KiB, 3 processor seconds) of a
# program's rounds.
long_median() {
    cat "$out/$1"-*.time | awk -v c="$2" '{ $3 = $3 + $4; print $c }' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

peaks
long_game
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
cat "$out/gbench-table"
continue_s=$(long_median continue 1)
driver_s=$(long_median driver 1)
continue_cpu=$(long_median continue 3)
driver_cpu=$(long_median driver 3)
continue_kib=$(long_median continue 2)
driver_kib=$(long_median driver 2)
printf '%-40s %14s %8s\n' "long game: recording, $long_lines lines" "$(mib "$long_kib")" ""
printf '%-40s %14s %8s\n' "long game, driver to its end" "$driver_s s" ""
printf '%-40s %14s %8s\n' "long game, --continue to its take-over" "$continue_s s" "$(ratio "$continue_s" "$driver_s")"
printf '%-40s %14s %8s\n' "long game, driver, processor time" "$driver_cpu s" ""
printf '%-40s %14s %8s\n' "long game, --continue, processor time" "$continue_cpu s" "$(ratio "$continue_cpu" "$driver_cpu")"
printf '%-40s %14s %8s\n' "peak memory, driver on the long game" "$(mib "$driver_kib")" ""
printf '%-40s %14s %8s\n' "peak memory, --continue of the long game" "$(mib "$continue_kib")" "$(ratio "$continue_kib" "$driver_kib")"
# The first paint on X as a player sees it, where an X server and openbox can
# be started here.
if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
    "$(dirname "$0")/first-paint-x.sh" "$build"
fi
