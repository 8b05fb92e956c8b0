#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a real X server: what only a desktop does (focus, activation, key
repeat, placement, moving the window), played with xdotool.

usage: desktop_test.py --game BIN_DIR --work DIR --wm none|openbox [--build DIR] CASE

Starts its own Xvfb on a free display (and openbox when asked), runs the real
`rollopack` from a fresh copy of the game folder, and judges by the save file and
the window's geometry. Exit status 0 when the case holds; a failure prints the
game's, the X server's and the window manager's logs.

Every wait ends on what it waits for (a window mapped, a line recorded, a file
written, a request seen), or at once when the process it waits on has ended;
TIMEOUT is only the limit of a wait that never ends, not a pace.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import time

TITLE = "^ Rollopack$"  # the game's window; its message boxes are "Rollopack"
BOX = "^Rollopack$"
TIMEOUT = 30.0  # seconds before a wait that never ends is given up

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


def wait_for(what, condition, timeout=TIMEOUT, alive=()):
    """Polls condition until it holds. alive: (process, name) pairs that must not end
    meanwhile; one that ends fails the wait at once."""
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


def tail(path, lines=60):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    except OSError as error:
        return "(%s)\n" % error


class Desktop:
    """Xvfb on a free display, optionally with openbox, and xdotool on it."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        self.logs = []
        self.wm = None

    def begin(self, size, wm):
        read_end, write_end = os.pipe()
        # -displayfd: the server takes the first free display itself and writes its
        # number once it accepts clients. -noreset: by default the server resets
        # whenever its last client leaves (every xdotool and xprop here), and a
        # client that connects in that moment, the game or openbox, has its
        # connection closed: "could not connect to display".
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen",
                                "0", size + "x24", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(),
                        QT_QPA_PLATFORM="xcb", HOME=self.work)
        self.env.pop("WAYLAND_DISPLAY", None)
        # The server repeats held keys, as a desktop does.
        self.run("xset", "r", "on")
        if wm == "openbox":
            self.wm = self.start(["openbox", "--sm-disable"], env=self.env)
            wait_for("openbox", lambda: "window id" in self.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                alive=[(self.wm, "openbox")])

    def start(self, command, **kwargs):
        path = os.path.join(self.work, os.path.basename(command[0]) + ".log")
        self.logs.append(path)
        log = open(path, "a")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, **kwargs)
        self.processes.append(process)
        return process

    def run(self, *command, check=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        if check and done.returncode != 0:
            raise Failure(" ".join(command) + " failed: " + done.stderr.strip())
        return done.stdout

    def alive(self):
        """The processes a wait on this desktop must not outlive."""
        return [(self.xvfb, "Xvfb")] + ([(self.wm, "openbox")] if self.wm else [])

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


class XEvent(ctypes.Union):
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class Pinger:
    """_NET_WM_PING through libX11: the window's program answers a ping when its event
    loop reaches it, after the input sent before it. Two answers in a row: the input
    before the first has been handled, up to a box it opened, which is then mapped."""

    CLIENT_MESSAGE = 33
    STRUCTURE_NOTIFY = 1 << 17  # what Qt sends its answer to the root window for

    def __init__(self, display):
        x = self.x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        for name in ["XFlush", "XPending", "XConnectionNumber"]:
            getattr(x, name).argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("cannot open %s for pings" % display)
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display),
                       self.STRUCTURE_NOTIFY)
        self.protocols = x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping_atom = x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        self.stamp = 0

    def ping(self, window, alive):
        self.stamp += 1
        event = XEvent()
        event.xclient.type = self.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.l[0] = self.ping_atom
        event.xclient.l[1] = self.stamp
        event.xclient.l[2] = window
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)
        wait_for("the game to answer a ping", lambda: self.answered(), alive=alive)

    def answered(self):
        if not self.x.XPending(self.display):
            select.select([self.x.XConnectionNumber(self.display)], [], [], 0.05)
        while self.x.XPending(self.display):
            event = XEvent()
            self.x.XNextEvent(self.display, ctypes.byref(event))
            message = event.xclient
            if (event.type == self.CLIENT_MESSAGE and message.message_type == self.protocols and
                    message.l[0] == self.ping_atom and message.l[1] == self.stamp):
                return True
        return False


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

    def start(self, *arguments):
        """Starts the game with its command line arguments, if any."""
        # Libraries of the desktop leak at exit; that is not the game's to answer for.
        # Its recordings and records go to this run's own folders.
        env = dict(self.desktop.env, ASAN_OPTIONS="detect_leaks=0",
                   XDG_STATE_HOME=os.path.join(os.path.dirname(self.folder), "state"),
                   XDG_DATA_HOME=os.path.join(os.path.dirname(self.folder), "data"))
        self.log = open(self.log_file(), "w")
        self.process = subprocess.Popen([self.program] + list(arguments), env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for("the game's window", lambda: self.desktop.windows(TITLE),
                               alive=self.alive())[0]
        return self.window

    def log_file(self):
        return os.path.join(os.path.dirname(self.folder), "game.log")

    def alive(self):
        return self.desktop.alive() + [(self.process, "the game")]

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
        return wait_for("a message box", lambda: self.desktop.windows(BOX),
                        alive=self.alive())[0]

    def dismiss_box(self):
        box = self.wait_box()
        self.desktop.run("xdotool", "windowfocus", "--sync", box)
        self.desktop.run("xdotool", "key", "Return")
        wait_for("the box to close", lambda: box not in self.desktop.windows(BOX),
                 alive=self.alive())

    def save_now(self):
        """SAVE on the title page; returns the balance written."""
        before = os.path.getmtime(self.save_file) if os.path.exists(self.save_file) else None
        self.click(SAVE)
        self.dismiss_box()
        wait_for("the save file", lambda: os.path.exists(self.save_file) and
                 os.path.getmtime(self.save_file) != before, alive=self.alive())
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
    """Dragging a page's background moves the borderless window with the pointer: by
    itself without a window manager, by the manager's move with one."""
    game.start()
    start = game.position()
    px, py = game.at(TITLE_PICTURE)
    game.point_at(TITLE_PICTURE)
    requests = None
    if desktop.wm:
        # The game's request to the manager, as the root window's clients see it;
        # a property set on the root shows when the watcher is listening.
        watcher = desktop.start(["xev", "-root", "-event", "substructure", "-event", "property"],
                                env=desktop.env)
        requests = desktop.logs[-1]

        def listening():
            desktop.run("xprop", "-root", "-f", "ROLLOPACK_DRAG", "8s", "-set", "ROLLOPACK_DRAG",
                        "1")
            return "ROLLOPACK_DRAG" in open(requests, errors="replace").read()

        wait_for("the root window watched", listening, alive=game.alive() + [(watcher, "xev")])
    desktop.run("xdotool", "mousedown", "1")
    # Past the drag distance (10 pixels by default), then still until the move has
    # begun: the manager's move starts where the pointer is when the game asks.
    desktop.run("xdotool", "mousemove", "--sync", str(px + 10), str(py + 8))
    if requests:
        wait_for("the game to ask the manager to move it", lambda: "_NET_WM_MOVERESIZE" in
                 open(requests, errors="replace").read(), alive=game.alive())
        began = (10, 8)
    else:
        wait_for("the window to follow the pointer", lambda: game.position() != start,
                 alive=game.alive())
        began = (0, 0)
    for step in range(2, 7):  # a hand moves in steps, not in one jump
        desktop.run("xdotool", "mousemove", "--sync", str(px + 10 * step), str(py + 8 * step))
    wanted = (start[0] + 60 - began[0], start[1] + 48 - began[1])

    def followed():
        if game.position() == wanted:
            return True
        if requests:
            # The manager may take the pointer over after the last step: once it
            # has, a move away and back moves the window there.
            desktop.run("xdotool", "mousemove", "--sync", str(px + 61), str(py + 49))
            desktop.run("xdotool", "mousemove", "--sync", str(px + 60), str(py + 48))
        return False

    try:
        wait_for("the window to follow the pointer", followed, alive=game.alive())
    except Failure as failure:
        raise Failure("%s: window at %r after dragging 60,48 from %r, expected %r" %
                      (failure, game.position(), start, wanted))
    desktop.run("xdotool", "mouseup", "1")
    expect("window moved with the pointer, from %r" % (start,), game.position(), wanted)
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
    """Presses controls by name and waits until the game has handled each press (its
    answer to pings), closing the boxes it opens meanwhile. The game records a press
    once it has run, boxes and all: the recording tells a press that ran."""

    def __init__(self, args, desktop, game, names):
        self.desktop = desktop
        self.game = game
        self.centres = control_centres(args, game, *names)
        self.pinger = None

    def begin(self, *arguments):
        """Starts the game, with its command line arguments; again after it ended."""
        self.game.start(*arguments)
        if not self.pinger:
            self.pinger = Pinger(self.desktop.env["DISPLAY"])

    def boxes(self):
        return self.desktop.windows(BOX)

    def close_boxes(self):
        """Closes the boxes open now; returns their count."""
        closed = 0
        while self.boxes():
            self.game.dismiss_box()
            closed += 1
        return closed

    def script(self):
        """The recording script the presses are judged by: the run's one recording."""
        return recording_script(os.path.dirname(self.game.folder))

    def recorded(self, line):
        """How often the game has recorded the line (or the line with more words)."""
        try:
            with open(self.script()) as f:
                lines = f.read().splitlines()
        except (Failure, TypeError, OSError):
            return 0  # not begun yet, or just being made a folder
        return sum(1 for l in lines if l == line or l.startswith(line + " "))

    def settle(self):
        """Waits until the game has handled what it was sent, closing the boxes that
        opened meanwhile; returns their count."""
        closed = 0
        while True:
            for _ in range(2):
                self.pinger.ping(int(self.game.window), self.game.alive())
            if not self.boxes():
                return closed
            closed += self.close_boxes()

    def press(self, line, act):
        """Does act; the game records line once more, unless the control was disabled.
        A box of the clock's that opened first takes the press: pressed again then."""
        before = self.recorded(line)
        while True:
            boxes = self.close_boxes()
            act()
            boxes += self.settle()
            if self.recorded(line) > before or not boxes:
                return boxes

    def click(self, name):
        return self.press("click " + name, lambda: self.game.click(self.centres[name]))

    def select(self, name):
        return self.press("select " + name, lambda: self.game.click(self.centres[name]))

    def ctrl_f9(self):
        return self.press("key ctrl+F9", lambda: hold(self.desktop, ["ctrl", "F9"], 0))

    def wait(self, seconds):
        """Lets the clock run, closing the boxes of its ticks."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.close_boxes()
            time.sleep(0.05)


def recording_script(work):
    """The script of the one recording of the run: a file, or recording.script in a
    folder once the run has kept a copy of a file it loaded."""
    run = recording_of(work)
    return os.path.join(run, "recording.script") if os.path.isdir(run) else run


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
    player.begin()
    player.click("ColorButton54")  # CONTINUE into the new game
    player.click("ColorButton2")   # the building page: hire the one shown
    player.click("ColorButton9")
    player.click("ColorButton3")   # the machinery shop: the first model
    player.click("ColorButton57")
    player.click("ColorButton1")   # the foil shop: a roll of F500, typed
    game.click(player.centres["ComboBox1"])  # recorded with the next press
    player.settle()
    game.keys("ctrl+a")
    desktop.run("xdotool", "type", "--delay", "30", "F500 - $15")
    player.click("ColorButton12")
    player.click("ColorButton11")
    player.click("ColorButton4")   # accept the standing offer
    player.click("ColorButton52")  # publicity: a magazine announce
    player.click("CheckBox1")
    player.click("ColorButton7")
    player.click("ColorButton4")   # accept an offer of the publicity
    player.select("ListBox1")      # load the first order onto place 1 and start
    player.click("SpeedButton13")
    player.click("SpeedButton14")
    player.wait(3)
    player.ctrl_f9()
    player.wait(1.5)
    player.click("ColorButton53")  # MENU
    player.click("ColorButton50")  # SAVE
    if not os.path.exists(game.save_file):
        raise Failure("SAVE wrote nothing")
    game.exit()
    replay(args, game, os.path.dirname(game.folder))


def recorded_ticks(player):
    """The ticks the game has recorded so far ("tick N" lines, "boxtick N" not)."""
    try:
        with open(player.script()) as f:
            return sum(int(line.split()[1]) for line in f.read().splitlines()
                       if line.startswith("tick "))
    except (Failure, OSError, ValueError, IndexError):
        return 0


def ticked_past(player, ticks):
    """Whether the game has recorded more than so many ticks, closing its boxes."""
    player.close_boxes()
    return recorded_ticks(player) > ticks


def choices_file(game):
    """The player's choices, where the game keeps them (XDG_CONFIG_HOME is not set)."""
    return os.path.join(game.desktop.env["HOME"], ".config", "rollopack", "choices.conf")


def replay_fast_paused(desktop, game, args):
    """A new game played at the fastest speed chosen by key, paused and resumed by key,
    replayed by the driver to the same save file: the pace is never recorded."""
    player = Player(args, desktop, game, [
        "ColorButton54", "ColorButton2", "ColorButton9", "ColorButton4", "ColorButton53",
        "ColorButton50"])
    player.begin()
    player.click("ColorButton54")  # CONTINUE into the new game
    game.keys("4")                 # x8, kept as the player's choice
    wait_for("the speed kept in the player's choices", lambda: os.path.exists(
        choices_file(game)) and "speed=8" in open(choices_file(game)).read(),
        alive=game.alive())
    player.click("ColorButton2")   # the building page: hire the one shown
    player.click("ColorButton9")
    player.click("ColorButton4")   # accept the standing offer: its days count down
    running = recorded_ticks(player)
    wait_for("the clock to tick at x8", lambda: ticked_past(player, running + 16),
             alive=game.alive())
    # Space pauses, whichever button has the focus: a second at x8 would be eight ticks.
    player.close_boxes()
    game.keys("space")
    player.settle()
    paused = recorded_ticks(player)
    player.wait(1.0)
    expect("ticks recorded while paused", recorded_ticks(player) - paused, 0)
    game.keys("p")                 # resumed
    wait_for("the clock to tick again", lambda: ticked_past(player, paused),
             alive=game.alive())
    player.wait(1.0)
    player.ctrl_f9()
    player.click("ColorButton53")  # MENU
    player.click("ColorButton50")  # SAVE
    if not os.path.exists(game.save_file):
        raise Failure("SAVE wrote nothing")
    game.exit()
    with open(player.script()) as f:
        lines = f.read().splitlines()
    for line in lines:
        if line.startswith("key ") and line != "key ctrl+F9":
            raise Failure("the pace keys were recorded: " + line)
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
    player.begin()
    # LOAD and its box; the fast clock runs on behind it, so the late order's box
    # may come while it is open, or after.
    if player.click("ColorButton51") < 2:
        game.dismiss_box()
    player.select("ListBox1")
    player.click("SpeedButton13")
    player.click("SpeedButton14")
    player.wait(2)
    player.click("ColorButton53")  # MENU
    player.click("ColorButton50")  # SAVE
    game.exit()
    recording = recording_of(os.path.dirname(game.folder))
    if not os.path.isdir(recording):
        raise Failure("the recording keeps no copy of the loaded file")
    replay(args, game, os.path.dirname(game.folder))


# The balance chart: a window of the game's, opened by a click on the balance.
CHART = "^Balance over the days$"


def frame_of(desktop, window):
    """The window's rectangle on the screen with the manager's frame, if it has one.
    From xwininfo: xdotool adds the offset in the frame once more."""
    info = dict(line.strip().split(":", 1) for line in
                desktop.run("xwininfo", "-id", window).splitlines() if ":" in line)
    x, y, width, height = (int(info[key]) for key in ("Absolute upper-left X",
                                                      "Absolute upper-left Y", "Width",
                                                      "Height"))
    extents = desktop.run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False)
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
        return x - left, y - top, width + left + right, height + top + bottom
    return x, y, width, height


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


def stacking(desktop):
    """The top-level windows, bottom first: the manager's list of its clients, or
    without one, the root window's children as the server stacks them."""
    if desktop.wm:
        listed = desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in listed.split("#", 1)[1].replace(",", " ").split()]
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(desktop.env["DISPLAY"].encode())
    if not display:
        raise Failure("cannot open the display to read the stacking")
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    try:
        if not x.XQueryTree(display, x.XDefaultRootWindow(display), ctypes.byref(root),
                            ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            raise Failure("XQueryTree failed")
        order = [children[i] for i in range(count.value)]
        if children:
            x.XFree(children)
        return order
    finally:
        x.XCloseDisplay(display)


def chart_window(desktop, game, args, beside):
    """A click on the balance opens the chart: beside the game where the screen has
    room, elsewhere clear of the balance and MENU; a window of the game's, it stays
    above the game after a click on the game, both still shown."""
    player = Player(args, desktop, game, ["ColorButton54", "ColorButton53", "Label143",
                                          "Label144"])
    header = control_rects(args, game, "Label143", "ColorButton53")  # the balance, MENU
    player.begin()
    player.click("ColorButton54")  # CONTINUE: the main page

    def click_balance():
        # A box of the clock's takes a click while it is open: closed, and again.
        player.close_boxes()
        game.click(player.centres["Label143"])
        player.settle()
        return desktop.windows(CHART)

    chart = wait_for("the chart window", click_balance, alive=game.alive())[0]
    if desktop.wm:
        wait_for("the manager's frame round the chart", lambda: "=" in desktop.run(
            "xprop", "-id", chart, "_NET_FRAME_EXTENTS", check=False), alive=game.alive())
    player.settle()
    transient = desktop.run("xprop", "-id", chart, "WM_TRANSIENT_FOR", check=False)
    if "#" not in transient or int(transient.split("#", 1)[1], 16) != int(game.window):
        raise Failure("the chart is not the game window's: " + transient.strip())
    print("ok: the chart is transient for the game window")

    screen_width, screen_height = (int(v) for v in CASES[args.case][1].split("x"))
    place = frame_of(desktop, chart)
    gx, gy, gw, gh = frame_of(desktop, game.window)
    if not (place[0] >= 0 and place[1] >= 0 and place[0] + place[2] <= screen_width and
            place[1] + place[3] <= screen_height):
        raise Failure("the chart at %r is not whole on a %dx%d screen" %
                      (place, screen_width, screen_height))
    for name, (left, top, width, height) in sorted(header.items()):
        shown = (gx + left, gy + top, width, height)
        if overlap(place, shown):
            raise Failure("the chart at %r covers %s at %r" % (place, name, shown))
    expect("the chart at %r beside the game at %r" % (place, (gx, gy, gw, gh)),
           not overlap(place, (gx, gy, gw, gh)), beside)
    print("ok: the chart covers neither the balance nor MENU")

    # A click on the game: a manager raises the game and gives it the focus; the
    # chart stays above it.
    game.click(player.centres["Label144"])  # the day: a label without an action
    if desktop.wm:
        wait_for("the game to take the focus", lambda: "%#x" % int(game.window) in desktop.run(
            "xprop", "-root", "_NET_ACTIVE_WINDOW"), alive=game.alive())
    player.settle()
    order = stacking(desktop)
    game_at, chart_at = (order.index(int(w)) if int(w) in order else -1
                         for w in (game.window, chart))
    if game_at < 0 or chart_at < 0:
        raise Failure("the stacking %r lacks the game (%s) or the chart (%s)" %
                      (order, game.window, chart))
    expect("the chart above the game after a click on the game", chart_at > game_at, True)
    expect("both windows shown", (game.window in desktop.windows(TITLE),
                                  chart in desktop.windows(CHART)), (True, True))
    # Escape closes the chart; then EXIT, which it may have covered.
    desktop.run("xdotool", "windowfocus", "--sync", chart)
    desktop.run("xdotool", "key", "Escape")
    wait_for("the chart to close", lambda: chart not in desktop.windows(CHART),
             alive=game.alive())
    player.click("ColorButton53")  # MENU
    game.exit()


def control_rects(args, game, *names):
    """The named controls' rectangles in the window (left, top, width, height)."""
    done = subprocess.run([args.centres, game.folder, "--rects"] + list(names),
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise Failure("control rectangles: " + done.stderr)
    return {name: tuple(int(v) for v in rest) for name, *rest in
            (line.split() for line in done.stdout.splitlines())}


CASES = {
    "load-first": (load_first, "1280x1024"),
    "keyboard-first": (keyboard_first, "1280x1024"),
    "held-ctrl-f9": (held_ctrl_f9, "1280x1024"),
    "placement": (placement, "1024x600"),
    "drag": (drag, "1280x1024"),
    "identity": (identity, "1280x1024"),
    "replay-new-game": (replay_new_game, "1280x1024"),
    "replay-load": (replay_load, "1280x1024"),
    "replay-fast-paused": (replay_fast_paused, "1280x1024"),
}
# The cases that need the window's layout and the scenario tool as well.
NEEDS_TOOLS = {"replay-new-game", "replay-load", "replay-fast-paused"}

# The chart window: beside the game on a wide screen, elsewhere on a small one.
CASES.update({
    "chart-window-beside": (lambda d, g, a: chart_window(d, g, a, True), "2560x1440"),
    "chart-window-elsewhere": (lambda d, g, a: chart_window(d, g, a, False), "1024x768"),
})
NEEDS_TOOLS |= {"chart-window-beside", "chart-window-elsewhere"}


def run_case(desktop, game, play):
    """Runs play(); on a failure prints it with the end of the game's log and of the
    desktop's (X server, window manager). Returns the exit status."""
    try:
        play()
    except Failure as failure:
        game.stop()
        desktop.close()
        print("FAILED: %s" % failure, file=sys.stderr)
        for log in [game.log_file()] + desktop.logs:
            print("--- %s (its end)\n%s" % (log, tail(log)), file=sys.stderr)
        return 1
    finally:
        game.stop()
        desktop.close()
    return 0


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
    for tool in ["Xvfb", "xdotool", "xset", "xprop", "xwininfo"] + (["openbox", "xev"]
                                                         if args.wm == "openbox" else []):
        if not shutil.which(tool):
            print("missing %s: tools/install-deps.sh installs it" % tool, file=sys.stderr)
            return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    case, size = CASES[args.case]
    desktop = Desktop(args.work)
    game = Game(desktop, os.path.abspath(args.game), os.path.abspath(args.work))
    game.build = args.build and os.path.abspath(args.build)
    def play():
        desktop.begin(size, args.wm)
        if args.case in NEEDS_TOOLS:
            if not args.centres or not args.scenario_tool:
                raise Failure("this case needs --centres and --scenario-tool")
            case(desktop, game, args)
        else:
            case(desktop, game)
    return run_case(desktop, game, play)

if __name__ == "__main__":
    sys.exit(main())
