#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game replays and continues: installs the build into a staging
folder and runs its rollopack with --replay of a small recording, then with
--continue of the same recording as the newest, on Qt's offscreen platform, each to
the line the game prints at its end.

usage: replay_install.py --build DIR --work DIR --recording FILE
"""

import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import time

TIMEOUT = 60.0


class Failure(Exception):
    pass


def run_until(command, env, log, pattern):
    """Runs the game until it prints a line matching pattern; returns the match."""
    with open(log, "w") as out:
        game = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT)
    regex = re.compile(pattern)
    deadline = time.monotonic() + TIMEOUT
    try:
        while True:
            with open(log, errors="replace") as f:
                match = regex.search(f.read())
            if match:
                return match
            if game.poll() is not None:
                raise Failure("the game ended (%d) before printing %r" %
                              (game.returncode, pattern))
            if time.monotonic() > deadline:
                raise Failure("the game did not print %r" % pattern)
            time.sleep(0.05)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(timeout=10)


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure("%s: %r, expected %r" % (what, actual, wanted))
    print("ok: %s = %r" % (what, actual))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--recording", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    prefix = os.path.join(args.work, "stage", "usr")
    done = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        print("install failed: " + done.stderr, file=sys.stderr)
        return 1
    program = os.path.join(prefix, "games", "rollopack")
    home = os.path.join(args.work, "home")
    state = os.path.join(home, ".local", "state", "rollopack")
    os.makedirs(home)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
               ASAN_OPTIONS="detect_leaks=0")
    for name in ["XDG_STATE_HOME", "XDG_DATA_HOME", "DISPLAY", "WAYLAND_DISPLAY"]:
        env.pop(name, None)
    try:
        run_until([program, "--replay", args.recording, "--speed", "fastest"], env,
                  os.path.join(args.work, "replay.log"), r"replay: finished at line 7\b")
        # Each replay keeps its save in a folder of its own inside replay/.
        rooms = glob.glob(os.path.join(state, "replay", "room-*", "rlp.sav"))
        expect("replay folders with a save file", len(rooms), 1)
        with open(rooms[0], "rb") as f:
            expect("balance in the replay's save file", struct.unpack("<i", f.read(4))[0],
                   11000)
        expect("recordings after watching",
               os.path.isdir(os.path.join(state, "recordings")) and
               os.listdir(os.path.join(state, "recordings")), False)

        recordings = os.path.join(state, "recordings")
        os.makedirs(recordings, exist_ok=True)
        shutil.copy(args.recording, os.path.join(recordings, "2026-01-01_00-00-00.script"))
        match = run_until([program, "--continue"], env, os.path.join(args.work, "continue.log"),
                          r"replay: taken over at line (\d+) \(day (-?\d+), balance (-?\d+)")
        expect("continued at line, day, balance", match.groups(), ("7", "0", "11000"))
        found = sorted(os.listdir(recordings))
        expect("recordings after continuing", len(found), 2)
        with open(args.recording) as f:
            played = [l for l in f.read().splitlines() if l and not l.startswith("#")]
        with open(os.path.join(recordings, found[-1])) as f:
            continued = [l for l in f.read().splitlines() if l and not l.startswith("#")]
        expect("the continued game's recording begins with the one continued",
               continued[:len(played)], played)
    except (Failure, OSError) as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        for log in ["replay.log", "continue.log"]:
            path = os.path.join(args.work, log)
            if os.path.exists(path):
                with open(path, errors="replace") as f:
                    print("---- %s\n%s" % (log, f.read()), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
