#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first paint on X as a player sees it, for the game and for the bare window:
#   bench/first-paint-x.sh BUILD_DIR
# On an Xvfb of its own (1920x1080) with openbox, each program is started by
# exec and ends once its first frame is mapped, painted and handed to the X
# server; the figure is the time from the exec to that moment (the program
# prints it on the monotonic clock: ROLLOPACK_FIRST_FRAME_CLOCK), not to the
# program's end. Peak memory is /usr/bin/time -v's maximum resident size of
# the same programs on the same server. Three rounds in which the two take
# turns; each round's median, and the median of all runs, with the game's
# ratio to the bare window.
#   ROLLOPACK_X_RUNS=N  runs of each program in each round (default 15)
set -euo pipefail
build=${1:-build/bench}
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "first-paint-x: no $tool" >&2
        exit 1
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_DATA_HOME=$out/data XDG_STATE_HOME=$out/state XDG_CONFIG_HOME=$out/config
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
python3 - "$build/bench/bare-window" "$build/bin/rollopack-firstframe" \
    "${ROLLOPACK_X_RUNS:-15}" "$out" <<'PY'
import os, re, statistics, subprocess, sys, time

bare, game, runs, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                         "1920x1080x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_end)
number = b""
while not number.endswith(b"\n"):
    chunk = os.read(read_end, 16)
    if not chunk:
        sys.exit("first-paint-x: Xvfb did not start")
    number += chunk
os.close(read_end)
env = dict(os.environ, DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb",
           ROLLOPACK_FIRST_FRAME_CLOCK="1")
env.pop("WAYLAND_DISPLAY", None)
wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
try:
    # openbox is managing once it names itself on the root window.
    deadline = time.monotonic() + 60
    while "window id" not in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True).stdout:
        if time.monotonic() > deadline or wm.poll() is not None:
            sys.exit("first-paint-x: openbox did not start")
        time.sleep(0.05)

    first = re.compile(r"first frame at (\d+) ns")

    def first_paint_ms(program):
        start = time.monotonic_ns()
        done = subprocess.run([program], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, timeout=120)
        found = first.search(done.stderr)
        if done.returncode != 0 or not found:
            sys.exit("first-paint-x: %s gave no first frame: %s" % (program, done.stderr[-500:]))
        return (int(found.group(1)) - start) / 1e6

    def peak_kib(program):
        done = subprocess.run(["/usr/bin/time", "-v", program], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              timeout=120)
        found = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr)
        if done.returncode != 0 or not found:
            sys.exit("first-paint-x: no peak memory of %s" % program)
        return int(found.group(1))

    programs = {"bare": bare, "game": game}
    for name in programs:  # warm the caches alike
        for _ in range(3):
            first_paint_ms(programs[name])
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    rounds = []
    for round in range(3):
        this = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                this[name].append(first_paint_ms(program))
        for _ in range(5):
            for name, program in programs.items():
                peaks[name].append(peak_kib(program))
        for name in programs:
            times[name] += this[name]
        rounds.append({name: statistics.median(t) for name, t in this.items()})

    def row(label, value, ratio=""):
        print(f"{label:<44} {value:>12} {ratio:>8}".rstrip())

    for i, r in enumerate(rounds, 1):
        row(f"first paint on X, round {i}, bare window", f"{r['bare']:.1f} ms")
        row(f"first paint on X, round {i}, game", f"{r['game']:.1f} ms",
            f"{r['game'] / r['bare']:.2f}x")
    bare_ms, game_ms = statistics.median(times["bare"]), statistics.median(times["game"])
    row(f"first paint on X, bare window ({3 * runs} runs)", f"{bare_ms:.1f} ms")
    row(f"first paint on X, game ({3 * runs} runs)", f"{game_ms:.1f} ms",
        f"{game_ms / bare_ms:.2f}x")
    bare_kib, game_kib = statistics.median(peaks["bare"]), statistics.median(peaks["game"])
    row("peak memory on X, bare window", f"{bare_kib / 1024:.1f} MiB")
    row("peak memory on X, game", f"{game_kib / 1024:.1f} MiB", f"{game_kib / bare_kib:.2f}x")
finally:
    wm.terminate()
    wm.wait()
    xvfb.terminate()
    xvfb.wait()
PY
