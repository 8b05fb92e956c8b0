#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a real X server: what only a desktop does (focus, activation, key
repeat, placement, moving the window), played with xdotool.

usage: desktop_test.py --game BIN_DIR --work DIR --wm none|openbox [--build DIR] CASE

Starts its own Xvfb on a free display (and openbox when asked), runs the real
`rollopack` from a fresh copy of the game folder, and judges by the save file and
the window's geometry. Exit status 0 when the case holds.
"""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import time

TITLE = "^ Rollopack$"  # the game's window; its message boxes are "Rollopack"
BOX = "^Rollopack$"
TIMEOUT = 30.0  # seconds for anything the game or the server has to do

# Control centres on the pages, relative to the window (left + width / 2, ...).
LOAD = (392 + 94, 352 + 18)
SAVE = (392 + 94, 392 + 18)
CONTINUE = (392 + 94, 432 + 18)
EXIT = (392 + 94, 544 + 18)
MENU = (824 + 63, 76 + 11)
FOIL_SHOP = (177 + 68, 8 + 11)
COMBO = (388 + 60, 232 + 20)
BACK = (772 + 92, 28 + 12)
BACKGROUND = (20, 300)  # the title page's panel, beside its picture
TITLE_PICTURE = (100, 300)  # a picture without a handler: background too


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


class Desktop:
    """Xvfb on a free display, optionally with openbox, and xdotool on it."""

    def __init__(self, work, size, wm):
        self.work = work
        self.processes = []
        read_end, write_end = os.pipe()
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                size + "x24", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(),
                        QT_QPA_PLATFORM="xcb", HOME=work)
        self.env.pop("WAYLAND_DISPLAY", None)
        # The server repeats held keys, as a desktop does.
        wait_for("the X server", lambda: subprocess.run(
            ["xset", "r", "on"], env=self.env, capture_output=True).returncode == 0)
        if wm == "openbox":
            self.start_openbox()

    def start_openbox(self):
        # Now and then openbox cannot open a display that has just come up: try again.
        for attempt in range(3):
            openbox = self.start(["openbox", "--sm-disable"], env=self.env)
            wait_for("openbox", lambda: openbox.poll() is not None or "window id" in self.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))
            if openbox.poll() is None:
                return
            time.sleep(0.5)
        raise Failure("openbox ended at once; see openbox.log")

    def start(self, command, **kwargs):
        log = open(os.path.join(self.work, os.path.basename(command[0]) + ".log"), "a")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, **kwargs)
        self.processes.append(process)
        return process

    def run(self, *command, check=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        if check and done.returncode != 0:
            raise Failure(" ".join(command) + " failed: " + done.stderr.strip())
        return done.stdout

    def windows(self, name):
        return self.run("xdotool", "search", "--onlyvisible", "--name", name,
                        check=False).split()

    def geometry(self, window):
        fields = dict(line.split("=", 1) for line in
                      self.run("xdotool", "getwindowgeometry", "--shell", window).split())
        return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Game:
    """The real rollopack from a fresh copy of the game folder."""

    def __init__(self, desktop, game_dir, work):
        self.desktop = desktop
        self.folder = os.path.join(work, "game")
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.copytree(game_dir, self.folder,
                        ignore=shutil.ignore_patterns("rlp.sav", "rollopack-script"))
        self.save_file = os.path.join(self.folder, "save", "rlp.sav")
        self.driver = os.path.join(game_dir, "rollopack-script")
        self.program = os.path.join(self.folder, "rollopack")
        self.build = None  # the build folder, for a case that installs it
        self.process = None
        self.window = None

    def make_save(self, script):
        """Writes save/rlp.sav by playing a script with the script driver."""
        done = subprocess.run([self.driver, "--appdir", self.folder, "--seed", "1", "-"],
                              input=script, capture_output=True, text=True, timeout=120,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        if done.returncode != 0 or not os.path.exists(self.save_file):
            raise Failure("could not make the save file: " + done.stdout + done.stderr)

    def start(self):
        # Libraries of the desktop leak at exit; that is not the game's to answer for.
        # Its recordings go to this run's own folder.
        env = dict(self.desktop.env, ASAN_OPTIONS="detect_leaks=0",
                   XDG_STATE_HOME=os.path.join(os.path.dirname(self.folder), "state"))
        self.log = open(os.path.join(os.path.dirname(self.folder), "game.log"), "w")
        self.process = subprocess.Popen([self.program], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for("the game's window", lambda: self.desktop.windows(TITLE))[0]
        return self.window

    def position(self):
        x, y, _, _ = self.desktop.geometry(self.window)
        return x, y

    def at(self, point):
        x, y = self.position()
        return x + point[0], y + point[1]

    def point_at(self, point):
        x, y = self.at(point)
        self.desktop.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def click(self, point):
        self.point_at(point)
        self.desktop.run("xdotool", "click", "1")

    def keys(self, *keys):
        self.desktop.run("xdotool", "key", "--delay", "50", *keys)

    def wait_box(self):
        return wait_for("a message box", lambda: self.desktop.windows(BOX))[0]

    def dismiss_box(self):
        box = self.wait_box()
        self.desktop.run("xdotool", "windowfocus", "--sync", box)
        self.desktop.run("xdotool", "key", "Return")
        wait_for("the box to close", lambda: box not in self.desktop.windows(BOX))

    def save_now(self):
        """SAVE on the title page; returns the balance written."""
        before = os.path.getmtime(self.save_file) if os.path.exists(self.save_file) else None
        self.click(SAVE)
        self.dismiss_box()
        wait_for("the save file", lambda: os.path.exists(self.save_file) and
                 os.path.getmtime(self.save_file) != before)
        return saldo(self.save_file)

    def exit(self):
        self.click(EXIT)
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("EXIT did not end the game")
        if status != 0:
            raise Failure("the game ended with status %d" % status)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def saldo(save_file):
    """The balance: the first word of the save file."""
    with open(save_file, "rb") as f:
        return struct.unpack("<i", f.read(4))[0]


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure("%s: %r, expected %r" % (what, actual, wanted))
    print("ok: %s = %r" % (what, actual))


def hold(desktop, keys, seconds):
    """Presses the keys in order, holds them, releases them in reverse order ("xdotool key
    ctrl+F9" would let go of Ctrl first)."""
    desktop.run("xdotool", *sum((["keydown", k] for k in keys), []))
    if seconds:
        time.sleep(seconds)  # the holding itself: the server repeats meanwhile
    desktop.run("xdotool", *sum((["keyup", k] for k in reversed(keys)), []))


# A saved game of 13,000 dollars, made through the game's own script driver.
SAVED_GAME = "click ColorButton54\nkey ctrl+F9\nkey ctrl+F9\nkey ctrl+F9\n" \
             "click ColorButton53\nclick ColorButton50\n"


def load_first(desktop, game):
    """LOAD as the very first action, then MENU and SAVE: the file keeps the loaded game."""
    game.make_save(SAVED_GAME)
    expect("balance in the save file", saldo(game.save_file), 13000)
    desktop.run("xdotool", "mousemove", "--sync", "0", "0")  # outside the window
    game.start()
    game.click(LOAD)
    game.dismiss_box()  # "Game loaded!"
    game.click(MENU)
    expect("balance saved after LOAD, MENU, SAVE", game.save_now(), 13000)
    game.exit()


def keyboard_first(desktop, game):
    """Tab to CONTINUE and Space before any click, Ctrl+F9: the new game was there first."""
    game.start()
    game.point_at(BACKGROUND)  # the keyboard goes where the pointer is without a manager
    game.keys("Tab", "Tab", "Tab", "space")  # NEW GAME has the focus; CONTINUE is third after it
    hold(desktop, ["ctrl", "F9"], 0)
    game.click(MENU)
    expect("balance saved after CONTINUE and Ctrl+F9", game.save_now(), 11000)
    game.exit()




def held_ctrl_f9(desktop, game):
    """Ctrl+F9 held for two seconds with key repeat on: 1,000 once, on the title page and
    in the foil shop with the combo box focused."""
    if "auto repeat:  on" not in desktop.run("xset", "q"):
        raise Failure("the server does not repeat keys")
    game.start()
    game.click(BACKGROUND)  # a click first, so that only the held keys are judged here
    hold(desktop, ["ctrl", "F9"], 2.0)
    expect("balance after holding Ctrl+F9 on the title page", game.save_now(), 11000)
    game.click(CONTINUE)
    game.click(FOIL_SHOP)
    game.click(COMBO)
    hold(desktop, ["ctrl", "F9"], 2.0)
    game.click(BACK)
    game.click(MENU)
    expect("balance after holding Ctrl+F9 in the foil shop", game.save_now(), 12000)
    game.exit()


def placement(desktop, game):
    """On a 1024 x 600 screen the window opens inside it, its top edge visible."""
    game.start()
    x, y, width, height = desktop.geometry(game.window)
    expect("window size", (width, height), (975, 632))
    if not (0 <= x and x + width <= 1024 and y == 0):
        raise Failure("window at %d,%d on a 1024 x 600 screen" % (x, y))
    print("ok: window at %d,%d" % (x, y))
    game.exit()


def drag(desktop, game):
    """Dragging a page's background moves the borderless window with the pointer."""
    game.start()
    start = game.position()
    game.point_at(TITLE_PICTURE)
    px, py = game.at(TITLE_PICTURE)
    desktop.run("xdotool", "mousedown", "1")
    for step in range(1, 7):
        desktop.run("xdotool", "mousemove", "--sync", str(px + 10 * step), str(py + 8 * step))
        time.sleep(0.05)  # a hand moves in steps, not in one jump
    desktop.run("xdotool", "mouseup", "1")
    # The move begins after the pointer has gone the drag distance (10 pixels by
    # default); a window manager then moves the window from there on.
    def followed():
        dx, dy = game.position()[0] - start[0], game.position()[1] - start[1]
        return 0 < dx <= 60 and 0 < dy <= 48 and dx + dy >= 60 + 48 - 20

    try:
        wait_for("the window to follow the pointer", followed, 10)
    except Failure:
        raise Failure("window at %r after dragging 60,48 from %r" % (game.position(), start))
    print("ok: window moved from %r to %r" % (start, game.position()))
    game.exit()


def identity(desktop, game):
    """The installed game's window belongs to its menu entry: the entry's StartupWMClass is
    the window's WM_CLASS, and the window carries the game's icon (_NET_WM_ICON)."""
    if not game.build:
        raise Failure("this case needs --build")
    prefix = os.path.join(os.path.dirname(game.folder), "stage", "usr")
    shutil.rmtree(os.path.dirname(prefix), ignore_errors=True)
    done = subprocess.run(["cmake", "--install", game.build, "--prefix", prefix],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise Failure("install failed: " + done.stderr)
    entry = os.path.join(prefix, "share", "applications", "org.rollopack.Rollopack.desktop")
    with open(entry) as f:
        keys = dict(line.strip().split("=", 1) for line in f if "=" in line)
    game.program = os.path.join(prefix, "games", "rollopack")
    window = game.start()
    # WM_CLASS(STRING) = "instance", "class"
    wm_class = desktop.run("xprop", "-id", window, "WM_CLASS").split("=", 1)[-1]
    names = [name.strip().strip('"') for name in wm_class.split(",")]
    expect("WM_CLASS class", names[-1], keys.get("StartupWMClass"))
    # Width and height of the first picture in the property: a real icon.
    icon = desktop.run("xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c",
                       "-len", "16", "_NET_WM_ICON")
    if "not found" in icon or "=" not in icon:
        raise Failure("no _NET_WM_ICON: " + icon.strip())
    width, height = (int(v) for v in icon.split("=", 1)[1].split(",")[:2])
    if width < 16 or width != height:
        raise Failure("_NET_WM_ICON holds a %d x %d picture" % (width, height))
    print("ok: _NET_WM_ICON begins with a %d x %d picture" % (width, height))
    game.exit()


def control_centres(args, game, *names):
    """Where the named controls lie in the window, from the window's own layout."""
    done = subprocess.run([args.centres, game.folder] + list(names), capture_output=True,
                          text=True, timeout=60)
    if done.returncode != 0:
        raise Failure("control centres: " + done.stderr)
    return {name: (int(x), int(y)) for name, x, y in
            (line.split() for line in done.stdout.splitlines())}


class Player:
    """Clicks controls by name and closes whatever box an action opens."""

    def __init__(self, args, desktop, game, names):
        self.desktop = desktop
        self.game = game
        self.centres = control_centres(args, game, *names)

    def boxes(self):
        return self.desktop.windows(BOX)

    def close_boxes(self, settle=0.4):
        """Closes the boxes that come within settle seconds; returns their count."""
        closed = 0
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline:
            if self.boxes():
                self.game.dismiss_box()
                closed += 1
                deadline = time.monotonic() + settle
            else:
                time.sleep(0.05)
        return closed

    def click(self, name, settle=0.4):
        self.game.click(self.centres[name])
        return self.close_boxes(settle)

    def wait(self, seconds):
        """Lets the clock run, closing the boxes of its ticks."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.close_boxes(0.1)


def recording_of(work):
    folder = os.path.join(work, "state", "rollopack", "recordings")
    entries = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if len(entries) != 1:
        raise Failure("expected one recording in %s, found %r" % (folder, entries))
    return os.path.join(folder, entries[0])


def replay(args, game, work):
    """Plays the game's recording with the driver in a fresh game folder: no refusal,
    the same save file as the game wrote."""
    recording = recording_of(work)
    folder = os.path.join(work, "replay")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.abspath(args.game), folder,
                    ignore=shutil.ignore_patterns("rlp.sav", "rollopack-script", "rollopack"))
    done = subprocess.run([game.driver, "--appdir", folder, recording], capture_output=True,
                          text=True, timeout=120,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    with open(os.path.join(work, "replay.txt"), "w") as log:
        log.write(done.stdout + done.stderr)
    if done.returncode != 0:
        raise Failure("the replay ended with %d: %s" % (done.returncode, done.stderr))
    if "refused:" in done.stdout:
        raise Failure("the replay was refused an action; see replay.txt")
    with open(game.save_file, "rb") as f:
        saved = f.read()
    replayed_file = os.path.join(folder, "save", "rlp.sav")
    with open(replayed_file, "rb") as f:
        replayed = f.read()
    expect("save file of the replay is the game's (%d bytes)" % len(saved), replayed == saved,
           True)
    print("ok: balance %d in both" % saldo(replayed_file))


def replay_new_game(desktop, game, args):
    """A new game played with the mouse and keys, replayed to the same save file."""
    player = Player(args, desktop, game, [
        "ColorButton54", "ColorButton2", "ColorButton9", "ColorButton3", "ColorButton57",
        "ColorButton1", "ComboBox1", "ColorButton12", "ColorButton11", "ColorButton52",
        "CheckBox1", "ColorButton7", "ColorButton4", "ListBox1", "SpeedButton13",
        "SpeedButton14", "ColorButton53", "ColorButton50", "ColorButton48"])
    game.start()
    player.click("ColorButton54")  # CONTINUE into the new game
    player.click("ColorButton2")   # the building page: hire the one shown
    player.click("ColorButton9")
    player.click("ColorButton3")   # the machinery shop: the first model
    player.click("ColorButton57")
    player.click("ColorButton1")   # the foil shop: a roll of F500, typed
    player.click("ComboBox1", 0)
    game.keys("ctrl+a")
    desktop.run("xdotool", "type", "--delay", "30", "F500 - $15")
    player.click("ColorButton12")
    player.click("ColorButton11")
    player.click("ColorButton4")   # accept the standing offer
    player.click("ColorButton52")  # publicity: a magazine announce
    player.click("CheckBox1")
    player.click("ColorButton7")
    player.click("ColorButton4")   # accept an offer of the publicity
    player.click("ListBox1")       # load the first order onto place 1 and start
    player.click("SpeedButton13")
    player.click("SpeedButton14")
    player.wait(3)
    hold(desktop, ["ctrl", "F9"], 0)
    player.wait(1.5)
    player.click("ColorButton53", 0)  # MENU
    player.close_boxes()
    player.click("ColorButton50")     # SAVE
    if not os.path.exists(game.save_file):
        raise Failure("SAVE wrote nothing")
    game.exit()
    replay(args, game, os.path.dirname(game.folder))


# The prepared save: a machine, foil and the standing offer; its clock made fast
# (a day a second) and the order due, so that it runs late at the first day's end.
PREPARED_GAME = "click ColorButton54\nclick ColorButton2\nclick ColorButton9\n" \
                "click ColorButton3\nclick ColorButton57\nclick ColorButton1\n" \
                "type ComboBox1 F500 - $15\nclick ColorButton12\nclick ColorButton11\n" \
                "click ColorButton4\nclick ColorButton53\nclick ColorButton50\n"


def prepare_fast_save(args, game):
    game.make_save(PREPARED_GAME)
    shown = subprocess.run([args.scenario_tool, "show", game.save_file], capture_output=True,
                           text=True, timeout=60, check=True).stdout
    lines = []
    for line in shown.splitlines():
        field = line.split(" = ")[0]
        if field == "TickInterval":
            line = "TickInterval = 100"
        elif field == "TicksPerDay":
            line = "TicksPerDay = 10"
        elif field == "Stock[1].Days":
            line = "Stock[1].Days = 0"
        lines.append(line)
    text = os.path.join(os.path.dirname(game.folder), "prepared.txt")
    with open(text, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([args.scenario_tool, "make", text, game.save_file], check=True, timeout=60)


def replay_load(desktop, game, args):
    """LOAD of a prepared save first: a late order, a job loaded, ticks, SAVE; the
    replay takes the loaded file from the recording."""
    prepare_fast_save(args, game)
    player = Player(args, desktop, game, [
        "ColorButton51", "ListBox1", "SpeedButton13", "SpeedButton14", "ColorButton53",
        "ColorButton50"])
    game.start()
    player.click("ColorButton51", 0)  # LOAD
    game.dismiss_box()                # "Game loaded!"
    wait_for("the late order's box", player.boxes, 10)
    game.dismiss_box()
    player.click("ListBox1", 0)
    player.click("SpeedButton13", 0)
    player.click("SpeedButton14", 0)
    player.wait(2)
    player.click("ColorButton53", 0)  # MENU
    player.close_boxes()
    player.click("ColorButton50")     # SAVE
    game.exit()
    recording = recording_of(os.path.dirname(game.folder))
    if not os.path.isdir(recording):
        raise Failure("the recording keeps no copy of the loaded file")
    replay(args, game, os.path.dirname(game.folder))


CASES = {
    "load-first": (load_first, "1280x1024"),
    "keyboard-first": (keyboard_first, "1280x1024"),
    "held-ctrl-f9": (held_ctrl_f9, "1280x1024"),
    "placement": (placement, "1024x600"),
    "drag": (drag, "1280x1024"),
    "identity": (identity, "1280x1024"),
    "replay-new-game": (replay_new_game, "1280x1024"),
    "replay-load": (replay_load, "1280x1024"),
}
# The cases that need the window's layout and the scenario tool as well.
NEEDS_TOOLS = {"replay-new-game", "replay-load"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the game folder (build/bin)")
    parser.add_argument("--work", required=True, help="a folder for this run")
    parser.add_argument("--wm", choices=["none", "openbox"], default="none")
    parser.add_argument("--build", help="the build folder, for the installed game")
    parser.add_argument("--centres", help="desktop-control-centres, for the replay cases")
    parser.add_argument("--scenario-tool", help="rollopack-scenario, for the replay cases")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    for tool in ["Xvfb", "xdotool", "xset", "xprop"] + (["openbox"] if args.wm == "openbox"
                                                         else []):
        if not shutil.which(tool):
            print("missing %s: tools/install-deps.sh installs it" % tool, file=sys.stderr)
            return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    case, size = CASES[args.case]
    desktop = Desktop(args.work, size, args.wm)
    game = Game(desktop, os.path.abspath(args.game), os.path.abspath(args.work))
    game.build = args.build and os.path.abspath(args.build)
    try:
        if args.case in NEEDS_TOOLS:
            if not args.centres or not args.scenario_tool:
                raise Failure("this case needs --centres and --scenario-tool")
            case(desktop, game, args)
        else:
            case(desktop, game)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    finally:
        game.stop()
        desktop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
