#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Replays watched in the real game on an X server with openbox: --replay to the
player's save file, a take-over whose new recording replays alone, --continue
after SIGKILL mid-day, a copy removed while its replay plays, and Take over while
a box's ticks run.

usage: replay_test.py --game BIN_DIR --work DIR --centres PROGRAM --scenario-tool PROGRAM CASE

The game says what a replay does on its standard error ("replay: finished at line N",
"replay: taken over at line N (day D, balance B, S stock lines)"); the tests wait for
those lines, for windows and for files, never for a fixed time.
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_test as dt  # noqa: E402
from desktop_test import Failure, expect, wait_for  # noqa: E402

REPLAY_WINDOW = "^Replay$"
TAKEN_OVER = re.compile(r"replay: taken over at line (\d+) \(day (-?\d+), balance (-?\d+), "
                        r"(\d+) stock lines\)")

# The fast save of desktop_test with its order far from due: no box at the day's end.
ORDER_DAYS = "Stock[1].Days = 99"


def recordings_folder(work):
    return os.path.join(work, "state", "rollopack", "recordings")


def recordings(work):
    folder = recordings_folder(work)
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def script_of(recording):
    return os.path.join(recording, "recording.script") if os.path.isdir(recording) \
        else recording


def newest_script(work):
    """The script of the newest recording: the one the running game writes."""
    found = recordings(work)
    return script_of(os.path.join(recordings_folder(work), found[-1])) if found else None


def read_log(game):
    with open(game.log_file(), errors="replace") as f:
        return f.read()


def wait_line(game, pattern, timeout=dt.TIMEOUT):
    """Waits for the game to print a line matching pattern; returns the match."""
    regex = re.compile(pattern)
    return wait_for("the game to print " + pattern, lambda: regex.search(read_log(game)),
                    timeout, alive=game.alive())


class Player(dt.Player):
    """The harness's player, its presses judged by the newest recording: a take-over
    or --continue begins a second one beside the first."""

    def script(self):
        return newest_script(os.path.dirname(self.game.folder))


def driver(game, recording, folder, extra=""):
    """Plays a recording with the script driver in a fresh game folder; returns its output."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.dirname(game.driver), folder,
                    ignore=shutil.ignore_patterns("rlp.sav", "rollopack-script", "rollopack"))
    played = os.path.join(folder, "played")
    if os.path.isdir(recording):
        shutil.copytree(recording, played)
    else:
        os.makedirs(played)
        shutil.copy(recording, os.path.join(played, "recording.script"))
    with open(os.path.join(played, "recording.script"), "a") as f:
        f.write(extra)
    done = subprocess.run([game.driver, "--appdir", folder, played], capture_output=True,
                          text=True, timeout=120,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                                   ASAN_OPTIONS="detect_leaks=0"))
    with open(folder + ".txt", "w") as log:
        log.write(done.stdout + done.stderr)
    if done.returncode != 0 or "refused:" in done.stdout:
        raise Failure("the driver's replay failed (%d); see %s.txt" % (done.returncode, folder))
    return done.stdout


def same_file(what, actual, wanted):
    with open(actual, "rb") as a, open(wanted, "rb") as b:
        expect(what, a.read() == b.read(), True)


def prepare_save(args, game):
    """desktop_test's fast save (a day a second) with its order far from due."""
    dt.prepare_fast_save(args, game)
    text = os.path.join(os.path.dirname(game.folder), "prepared.txt")
    with open(text) as f:
        lines = [ORDER_DAYS if l.startswith("Stock[1].Days = ") else l
                 for l in f.read().splitlines()]
    with open(text, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([args.scenario_tool, "make", text, game.save_file], check=True, timeout=60)


def play_recorded_game(args, desktop, game):
    """A new game, LOAD of a fast save and its box, Ctrl+F9, a day's end, SAVE and its
    box; returns the recording."""
    prepare_save(args, game)
    player = Player(args, desktop, game, [
        "ColorButton54", "ColorButton53", "ColorButton51", "ColorButton50"])
    player.begin()
    player.click("ColorButton54")  # CONTINUE into the new game
    player.ctrl_f9()
    player.click("ColorButton53")  # MENU
    player.click("ColorButton51")  # LOAD and its box "Game loaded!", the clock running
    player.ctrl_f9()
    work = os.path.dirname(game.folder)
    wait_for("a day's end after Ctrl+F9", lambda: last_ticks(newest_script(work)) >= 12,
             alive=game.alive())
    player.click("ColorButton53")  # MENU
    player.click("ColorButton50")  # SAVE and its box
    game.exit()
    found = recordings(os.path.dirname(game.folder))
    if len(found) != 1:
        raise Failure("expected one recording, found %r" % found)
    return os.path.join(recordings_folder(os.path.dirname(game.folder)), found[0])


def replay_save(game):
    # Each replay keeps its save in a folder of its own inside replay/.
    rooms = glob.glob(os.path.join(os.path.dirname(game.folder), "state", "rollopack", "replay",
                                   "room-*", "rlp.sav"))
    expect("replay folders with a save file", len(rooms), 1)
    return rooms[0]


def watch(desktop, game, args):
    """--replay of the player's game shows it, its boxes too, and ends with the same save
    file; the Replay window says so; watching writes no recording."""
    recording = play_recorded_game(args, desktop, game)
    game.start("--replay", recording, "--speed", "4")
    wait_for("the Replay window", lambda: desktop.windows(REPLAY_WINDOW), alive=game.alive())
    wait_for("a box of the replay", lambda: desktop.windows(dt.BOX), alive=game.alive())
    wait_line(game, r"replay: finished at line \d+", 120)
    same_file("save file of the watched replay is the player's", replay_save(game),
              game.save_file)
    expect("recordings after watching", len(recordings(os.path.dirname(game.folder))), 1)
    game.stop()


def take_over(desktop, game, args):
    """Taken over mid-replay, a few actions and SAVE: the new recording (the replayed
    part and the new player's lines) replays alone to the same save file."""
    recording = play_recorded_game(args, desktop, game)
    player = Player(args, desktop, game, ["ColorButton53", "ColorButton50"])
    player.begin("--replay", recording)
    controls = wait_for("the Replay window", lambda: desktop.windows(REPLAY_WINDOW),
                        alive=game.alive())[0]
    # Once LOAD's box has shown and closed, the game is taken over with the key T.
    box = wait_for("LOAD's box in the replay", lambda: desktop.windows(dt.BOX), 60,
                   alive=game.alive())[0]
    wait_for("the box to close", lambda: box not in desktop.windows(dt.BOX), 30,
             alive=game.alive())
    desktop.run("xdotool", "windowactivate", "--sync", controls)
    desktop.run("xdotool", "key", "t")
    line = int(wait_line(game, TAKEN_OVER.pattern).group(1))
    print("ok: taken over at line %d" % line)
    wait_for("the Replay window to go", lambda: not desktop.windows(REPLAY_WINDOW),
             alive=game.alive())
    player.settle()
    player.ctrl_f9()
    player.click("ColorButton53")  # MENU
    os.remove(game.save_file)
    player.click("ColorButton50")  # SAVE, into the player's own save file
    game.exit()
    found = recordings(os.path.dirname(game.folder))
    expect("recordings after the take-over", len(found), 2)
    new = os.path.join(recordings_folder(os.path.dirname(game.folder)), found[-1])
    with open(script_of(recording)) as f:
        old_lines = f.read().splitlines()
    with open(script_of(new)) as f:
        new_lines = f.read().splitlines()
    expect("the new recording begins with the replayed lines",
           new_lines[:line - 1] == old_lines[:line - 1], True)
    folder = os.path.join(os.path.dirname(game.folder), "replayed")
    driver(game, new, folder)
    same_file("save file of the new recording's replay is the game's",
              os.path.join(folder, "save", "rlp.sav"), game.save_file)


def last_ticks(script):
    """The count of the recording's last line when it is `tick N`, else 0."""
    with open(script) as f:
        lines = f.read().splitlines()
    match = re.fullmatch(r"tick (\d+)", lines[-1]) if lines else None
    return int(match.group(1)) if match else 0


def continue_killed(desktop, game, args):
    """A game killed with SIGKILL mid-day, two days after its last action, is continued
    with --continue to the same day, balance and stock list, and takes a click."""
    prepare_save(args, game)
    player = Player(args, desktop, game, ["ColorButton51", "ColorButton53"])
    player.begin()
    player.click("ColorButton51")  # LOAD and its box: a day a second
    player.ctrl_f9()
    work = os.path.dirname(game.folder)
    killed = os.path.join(recordings_folder(work), recordings(work)[0])
    wait_for("two days after the last action in the recording",
             lambda: last_ticks(script_of(killed)) >= 25, 60, alive=game.alive())
    # Stopped first, so that the recording read is the game's last state.
    game.process.send_signal(signal.SIGSTOP)
    folder = os.path.join(work, "expected")
    shown = driver(game, killed, folder, "state Day\nstate Saldo\nstate StockCount\n")
    game.process.send_signal(signal.SIGKILL)
    game.process.wait()
    wait_for("the killed game's window to go", lambda: game.window not in
             desktop.windows(dt.TITLE), alive=desktop.alive())
    values = dict(re.findall(r"^(Day|Saldo|StockCount) = (-?\d+)$", shown, re.M))
    player.begin("--continue")
    match = wait_line(game, TAKEN_OVER.pattern, 120)
    expect("day, balance and stock lines continued",
           (match.group(2), match.group(3), match.group(4)),
           (values["Day"], values["Saldo"], values["StockCount"]))
    player.click("ColorButton53")  # MENU
    wait_for("the click in the continued game's recording",
             lambda: len(recordings(work)) == 2 and
             "click ColorButton53" in open(newest_script(work)).read(), alive=game.alive())
    print("ok: the continued game took a click")
    game.stop()


def continue_nothing(desktop, game, args):
    """--continue with no recording says so in a box; then a new game starts and is
    played and recorded as usual."""
    player = Player(args, desktop, game, ["ColorButton54"])
    player.begin("--continue")
    game.dismiss_box()             # "There is no game to continue: ..."
    work = os.path.dirname(game.folder)
    expect("recordings before the first action", len(recordings(work)), 1)
    player.click("ColorButton54")  # CONTINUE into the new game
    expect("the click in the new game's recording",
           "click ColorButton54" in open(newest_script(work)).read(), True)
    print("ok: nothing to continue, and the new game took a click")
    game.stop()


def copy_removed(desktop, game, args):
    """A recording's copy removed once the replay's window is up, long before its LOAD:
    the replay plays from the copies it read before the window opened, to its end and
    to the save file the script driver's replay of the whole recording leaves."""
    game.make_save(dt.SAVED_GAME)
    work = os.path.dirname(game.folder)
    recording = os.path.join(work, "pruned")
    os.makedirs(recording)
    copy = os.path.join(recording, "load-1.sav")
    shutil.move(game.save_file, copy)
    # The copy's line comes after four ticks at real time: seconds after the window.
    with open(os.path.join(recording, "recording.script"), "w") as f:
        f.write("seed 5\nclick ColorButton54\ntick 4\nclick ColorButton53\n"
                "file save/rlp.sav load-1.sav\nclick ColorButton51\ntick 2\n"
                "click ColorButton53\nclick ColorButton50\n")
    folder = os.path.join(work, "expected")
    driver(game, recording, folder)
    game.start("--replay", recording)
    wait_for("the Replay window", lambda: desktop.windows(REPLAY_WINDOW), alive=game.alive())
    replays = os.path.join(work, "state", "rollopack", "replay")
    if glob.glob(os.path.join(replays, "rlp.sav")) + glob.glob(os.path.join(replays, "room-*",
                                                                            "rlp.sav")):
        raise Failure("the replay put its copy back before the copy was removed: "
                      "nothing is proved")
    os.remove(copy)
    print("ok: the copy removed while the replay plays")
    ended = wait_line(game, r"replay: (finished|stopped) at line (\d+)(.*)", 120)
    expect("the replay's end", (ended.group(1), ended.group(2), ended.group(3)),
           ("finished", "9", ""))
    same_file("save file of the replay is the driver's", replay_save(game),
              os.path.join(folder, "save", "rlp.sav"))
    game.stop()


# A slow machine's bound on Take over during a box's ticks; a window that never
# answers never hands over.
HAND_OVER_SECONDS = 20


def huge_boxtick(desktop, game, args):
    """--continue of a recording whose box has 999,999,999,999 ticks behind it (the
    clock of a new game runs for ever): Take over is answered within seconds, and the
    game window answers."""
    work = os.path.dirname(game.folder)
    os.makedirs(recordings_folder(work))
    # CONTINUE, then ACCEPT without room in the building: a box of an action, the
    # clock running.
    with open(os.path.join(recordings_folder(work), "2026-01-01_00-00-00.script"), "w") as f:
        f.write("seed 3\nclick ColorButton54\nboxtick 999999999999\nclick ColorButton4\n")
    game.start("--continue")
    controls = wait_for("the Replay window", lambda: desktop.windows(REPLAY_WINDOW),
                        alive=game.alive())[0]
    # The replay's first steps run before any event of ours is handled, and at most
    # one loop's turn lies between CONTINUE and the box: once the ping is answered,
    # the click comes while the box's ticks run.
    pinger = dt.Pinger(desktop.env["DISPLAY"])
    pinger.ping(int(game.window), game.alive())
    print("ok: the game window answers a ping while the box's ticks run")
    asked = time.monotonic()
    # The key, as a viewer presses it: it comes from the window system while the
    # action's own click is still being pressed.
    desktop.run("xdotool", "windowactivate", "--sync", controls)
    desktop.run("xdotool", "key", "t")
    line = wait_line(game, TAKEN_OVER.pattern, HAND_OVER_SECONDS)
    print("ok: taken over at line %s, day %s, %.1f s after Take over" %
          (line.group(1), line.group(2), time.monotonic() - asked))
    expect("taken over at the box's line", line.group(1), "4")
    # Handed over by the click, not by ticks that ended by themselves.
    expect("a replay that ended before the take-over", "replay: finished" in read_log(game),
           False)
    pinger.ping(int(game.window), game.alive())
    print("ok: the game window answers a ping after the take-over")
    wait_for("the continued game's recording", lambda: len(recordings(work)) == 2,
             alive=game.alive())
    game.stop()


def huge_boxtick_closed(desktop, game, args):
    """The viewer closes the game window during a box's 999,999,999,999 ticks: the
    program ends rather than ticking on unseen."""
    work = os.path.dirname(game.folder)
    os.makedirs(recordings_folder(work))
    with open(os.path.join(recordings_folder(work), "2026-01-01_00-00-00.script"), "w") as f:
        f.write("seed 3\nclick ColorButton54\nboxtick 999999999999\nclick ColorButton4\n")
    game.start("--continue")
    wait_for("the Replay window", lambda: desktop.windows(REPLAY_WINDOW), alive=game.alive())
    pinger = dt.Pinger(desktop.env["DISPLAY"])
    pinger.ping(int(game.window), game.alive())
    # The window manager's close, as the title bar's button or Alt+F4 asks for it.
    desktop.run("xdotool", "windowactivate", "--sync", game.window)
    desktop.run("xdotool", "key", "alt+F4")
    try:
        status = game.process.wait(timeout=HAND_OVER_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the game ticked on after its window was closed")
    expect("the game's status after its window was closed", status, 0)


CASES = {"watch": watch, "take-over": take_over, "continue-killed": continue_killed,
         "continue-nothing": continue_nothing, "copy-removed": copy_removed,
         "huge-boxtick": huge_boxtick, "huge-boxtick-closed": huge_boxtick_closed}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--centres", required=True)
    parser.add_argument("--scenario-tool", required=True)
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    for tool in ["Xvfb", "xdotool", "xset", "xprop", "xwininfo", "openbox"]:
        if not shutil.which(tool):
            print("missing %s: tools/install-deps.sh installs it" % tool, file=sys.stderr)
            return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    desktop = dt.Desktop(args.work)
    game = dt.Game(desktop, os.path.abspath(args.game), os.path.abspath(args.work))
    def play():
        desktop.begin("1280x1024", "openbox")
        CASES[args.case](desktop, game, args)
    return dt.run_case(desktop, game, play)


if __name__ == "__main__":
    sys.exit(main())
