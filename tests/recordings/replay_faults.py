#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Replays that once went wrong, on Qt's offscreen platform: two replays at once each
keep a save of their own, a replay without a folder to play in refuses to start, and
the watched replay and the script driver hold a 16 MiB script of ticks in little more
memory than a tiny one.

usage: replay_faults.py --game BIN_DIR --work DIR CASE

The game says where a replay ended on its standard error ("replay: finished at line
N"); the cases wait for that line, for folders and for processes, never for a time.
Exit status 0 when the case holds, 77 when it cannot be tried here; a failure prints
the games' logs.
"""

import argparse
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time

TIMEOUT = 60.0  # seconds before a wait that never ends is given up
SKIPPED = 77
NOBODY = 65534

# A saved game of 13,000 dollars, made with the script driver.
SAVED_GAME = "click ColorButton54\nkey ctrl+F9\nkey ctrl+F9\nkey ctrl+F9\n" \
             "click ColorButton53\nclick ColorButton50\n"


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure("%s: %r, expected %r" % (what, actual, wanted))
    print("ok: %s = %r" % (what, actual))


def wait_for(what, condition, timeout=TIMEOUT, alive=()):
    """Polls condition until it holds; a process of alive that ends fails the wait."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        for process, name in alive:
            if process.poll() is not None:
                raise Failure("%s ended with status %d while waiting for %s" %
                              (name, process.returncode, what))
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


class Work:
    def __init__(self, game, work):
        self.game = os.path.abspath(game)
        self.work = os.path.abspath(work)
        self.logs = []
        self.processes = []
        self.state = os.path.join(self.work, "state")
        self.replays = os.path.join(self.state, "rollopack", "replay")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=self.work,
                        XDG_STATE_HOME=self.state, XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.work, "data"),
                        ASAN_OPTIONS="detect_leaks=0")
        for name in ["DISPLAY", "WAYLAND_DISPLAY"]:
            self.env.pop(name, None)
        self.driver = os.path.join(self.game, "rollopack-script")

    def game_folder(self, name, program=False):
        """A fresh copy of the game's data (and the game, when asked), no save file."""
        folder = os.path.join(self.work, name)
        programs = ["rollopack-script", "rollopack-firstframe"] + ([] if program else
                                                                   ["rollopack"])
        shutil.copytree(self.game, folder,
                        ignore=shutil.ignore_patterns("rlp.sav", "rlp.his", *programs))
        return folder

    def play(self, folder, script, *options):
        """Plays a script with the driver in a game folder; returns its output."""
        done = subprocess.run([self.driver, "--appdir", folder] + list(options) + [script],
                              capture_output=True, text=True, timeout=TIMEOUT * 2,
                              env=self.env)
        log = folder + ".txt"
        with open(log, "w") as f:
            f.write(done.stdout + done.stderr)
        self.logs.append(log)
        if done.returncode != 0 or "refused:" in done.stdout:
            raise Failure("the driver failed (%d) on %s; see %s" % (done.returncode, script, log))
        return done.stdout

    def save_of(self, script, name):
        """The save file the driver's replay of a recording leaves, in a folder of its own."""
        folder = self.game_folder(name)
        self.play(folder, script)
        with open(os.path.join(folder, "save", "rlp.sav"), "rb") as f:
            return f.read()

    def start(self, name, *arguments):
        """Starts the game offscreen; its output goes to NAME.log."""
        log = os.path.join(self.work, name + ".log")
        self.logs.append(log)
        with open(log, "w") as out:
            process = subprocess.Popen([self.program] + list(arguments), env=self.env,
                                       stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process, log

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.send_signal(signal.SIGCONT)
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


def replay_end(process, log, name):
    """Waits for the replay's last line; returns (finished or stopped, line, why)."""
    end = re.compile(r"replay: (finished|stopped) at line (\d+)(.*)")
    match = wait_for(name + " to end its replay", lambda: end.search(read(log)),
                     alive=[(process, name)])
    return match.group(1), int(match.group(2)), match.group(3)


def hold(process, name, ready):
    """Stops a process where ready() holds: once it holds, and again once it has
    stopped (a room is made before it is locked)."""
    def stopped():
        with open("/proc/%d/stat" % process.pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] in "Tt"
    while True:
        wait_for(name + " to be ready", ready, alive=[(process, name)])
        process.send_signal(signal.SIGSTOP)
        wait_for(name + " to stop", stopped)
        if ready():
            return
        process.send_signal(signal.SIGCONT)


def two_at_once(work):
    """Two replays at once, one LOADing with its copy, one LOADing with none: each keeps
    its save in a folder of its own, and the one without a copy never loads the other's
    save, written while it plays."""
    maker = work.game_folder("maker")
    made = os.path.join(work.work, "made.script")
    with open(made, "w") as f:
        f.write(SAVED_GAME)
    work.play(maker, made, "--seed", "1")
    with_copy = os.path.join(work.work, "with-copy")
    os.makedirs(with_copy)
    shutil.copy(os.path.join(maker, "save", "rlp.sav"), os.path.join(with_copy, "load-1.sav"))
    with open(os.path.join(with_copy, "recording.script"), "w") as f:
        f.write("seed 11\nfile save/rlp.sav load-1.sav\nclick ColorButton51\ntick 5\n"
                "click ColorButton53\nclick ColorButton50\n")
    # LOAD finds no save file of its own: "File not found", the title page stays.
    without = os.path.join(work.work, "without-copy.script")
    with open(without, "w") as f:
        f.write("seed 12\nclick ColorButton54\ntick 2\nclick ColorButton53\n"
                "click ColorButton51\nclick ColorButton50\n")
    wanted = {"with a copy": work.save_of(os.path.join(with_copy, "recording.script"),
                                          "driver-with-copy"),
              "without a copy": work.save_of(without, "driver-without-copy")}
    if wanted["with a copy"] == wanted["without a copy"]:
        raise Failure("the two recordings end with the same save: they prove nothing")

    work.program = os.path.join(work.game_folder("game", program=True), "rollopack")
    # The replay without a copy, at real time, held once it has its replays folder
    # (what it empties or claims comes first) and no room of its without a lock,
    # while the other plays whole.
    second, second_log = work.start("without-copy", "--replay", without)
    hold(second, "the replay without a copy", lambda: os.path.isdir(work.replays) and all(
        os.path.exists(os.path.join(room, "lock"))
        for room in glob.glob(os.path.join(work.replays, "room-*"))))
    first, first_log = work.start("with-copy", "--replay", with_copy, "--speed", "fastest")
    expect("the replay with a copy", replay_end(first, first_log, "the replay with a copy"),
           ("finished", 6, ""))
    second.send_signal(signal.SIGCONT)
    expect("the replay without a copy",
           replay_end(second, second_log, "the replay without a copy"), ("finished", 6, ""))

    rooms = sorted(glob.glob(os.path.join(work.replays, "room-*")))
    expect("replay folders", len(rooms), 2)
    saves = []
    for room in rooms:
        path = os.path.join(room, "rlp.sav")
        if not os.path.exists(path):
            raise Failure("no save file in " + room)
        with open(path, "rb") as f:
            saves.append(f.read())
    for what, save in sorted(wanted.items()):
        expect("a replay folder holds the save of the replay " + what, save in saves, True)


def folder_cannot_be_made(work, blocked):
    """A replay with no folder of its own to play in refuses to start: one line on
    standard error naming the folder, status 2, no window and no recording."""
    os.makedirs(os.path.dirname(work.replays))
    prefix = []
    if blocked == "file":
        with open(work.replays, "w") as f:
            f.write("not a folder\n")
    else:
        # What an earlier replay left, which must not be loaded instead.
        maker = work.game_folder("maker")
        made = os.path.join(work.work, "made.script")
        with open(made, "w") as f:
            f.write(SAVED_GAME)
        work.play(maker, made, "--seed", "1")
        os.makedirs(work.replays)
        shutil.copy(os.path.join(maker, "save", "rlp.sav"), work.replays)
        os.chmod(work.replays, 0o555)
        if os.geteuid() == 0:
            # Root writes into a read-only folder: the game plays as nobody, whose
            # state folder it is.
            if not shutil.which("setpriv"):
                raise Skip("root writes into a read-only folder, and setpriv is missing")
            for root, folders, files in os.walk(work.state):
                for name in [root] + [os.path.join(root, f) for f in folders + files]:
                    os.chown(name, NOBODY, NOBODY)
            os.chown(work.env["XDG_RUNTIME_DIR"], NOBODY, NOBODY)
            prefix = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY,
                      "--clear-groups", "--"]
    recording = os.path.join(work.work, "loads.script")
    with open(recording, "w") as f:
        f.write("seed 4\nclick ColorButton51\ntick 3\n")
    work.program = os.path.join(work.game_folder("game", program=True), "rollopack")
    command = prefix + [work.program, "--replay", recording, "--speed", "fastest"]
    game = subprocess.Popen(command, env=work.env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    work.processes.append(game)
    played_on = False
    try:
        out, err = game.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        game.kill()
        out, err = game.communicate()
        played_on = True
    log = os.path.join(work.work, "game.log")
    work.logs.append(log)
    with open(log, "w") as f:
        f.write(out + err)
    if played_on:
        raise Failure("the replay played on instead of refusing")
    expect("exit status", game.returncode, 2)
    expect("standard output", out, "")
    lines = err.splitlines()
    expect("lines on standard error", len(lines), 1)
    expect("the line names the replays folder (%s)" % lines[0], work.replays in lines[0], True)
    recordings = os.path.join(work.state, "rollopack", "recordings")
    expect("recordings", os.path.isdir(recordings) and os.listdir(recordings), False)


def peak_kib(work, name, command, watched):
    """Runs a program to its end, or a watched replay until it says it has finished;
    returns its peak resident size in KiB."""
    log = os.path.join(work.work, name + ".log")
    work.logs.append(log)
    # Under AddressSanitizer freed memory is held back in quarantine (256 MiB by
    # default) and counts as resident: the figure is to be the game's, not the tool's.
    env = dict(work.env, ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=0")
    with open(log, "w") as out:
        # The driver prints every line it plays: not kept.
        process = subprocess.Popen(command, env=env, stderr=out,
                                   stdout=out if watched else subprocess.DEVNULL)
    work.processes.append(process)
    end = re.compile(r"replay: (finished|stopped) at line \d+.*")
    deadline = time.monotonic() + TIMEOUT * 5
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            process.returncode = os.waitstatus_to_exitcode(status)
            if watched or process.returncode != 0:
                raise Failure("%s ended with %d" % (name, process.returncode))
            return usage.ru_maxrss
        if watched:
            match = end.search(read(log))
            if match:
                if match.group(1) != "finished":
                    raise Failure("%s: %s" % (name, match.group(0)))
                process.terminate()
                _, _, usage = os.wait4(process.pid, 0)
                process.returncode = -signal.SIGTERM
                return usage.ru_maxrss
        if time.monotonic() > deadline:
            raise Failure("%s did not finish" % name)
        time.sleep(0.05)


def script_memory(work):
    """A 16 MiB script of ticks costs the watched replay and the script driver each
    well under 100 MiB more than a tiny script: the lines are kept as the script's
    text, not as a parsed object each."""
    tiny = os.path.join(work.work, "tiny.script")
    with open(tiny, "w") as f:
        f.write("seed 1\n" + "tick 0\n" * 3)
    huge = os.path.join(work.work, "huge.script")
    line = "tick 0\n"
    with open(huge, "w") as f:
        f.write("seed 1\n" + line * ((16 * 1024 * 1024 - 7) // len(line)))
    expect("the huge script within 16 MiB", os.path.getsize(huge) <= 16 << 20, True)
    game = os.path.join(work.game_folder("game", program=True), "rollopack")
    for program in ["replay", "driver"]:
        peaks = []
        for size, script in [("tiny", tiny), ("huge", huge)]:
            if program == "replay":
                command = [game, "--replay", script, "--speed", "fastest"]
            else:
                command = [work.driver, "--appdir", work.game_folder(program + "-" + size),
                           script]
            peaks.append(peak_kib(work, program + "-" + size, command, program == "replay"))
        print("peak resident size of the %s: %d KiB for the tiny script, %d KiB for the "
              "16 MiB one" % (program, peaks[0], peaks[1]))
        expect("the %s's more memory for the 16 MiB script under 100 MiB (%d KiB more)" %
               (program, peaks[1] - peaks[0]), peaks[1] - peaks[0] < 100 * 1024, True)


CASES = {
    "two-at-once": two_at_once,
    "folder-is-a-file": lambda work: folder_cannot_be_made(work, "file"),
    "folder-read-only": lambda work: folder_cannot_be_made(work, "read-only"),
    "script-memory": script_memory,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the game folder (build/bin)")
    parser.add_argument("--work", required=True, help="a folder for this run")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    if os.path.isdir(args.work):
        for root, folders, _ in os.walk(args.work):
            for folder in folders:
                os.chmod(os.path.join(root, folder), 0o755)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    work = Work(args.game, args.work)
    try:
        CASES[args.case](work)
    except Skip as skip:
        print("skipped: %s" % skip)
        return SKIPPED
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        work.close()
        print("FAILED: %s" % failure, file=sys.stderr)
        for log in work.logs:
            if os.path.exists(log):
                print("--- %s (its end)\n%s" % (log, "".join(read(log).splitlines(True)[-60:])),
                      file=sys.stderr)
        return 1
    finally:
        work.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
