#!/usr/bin/env python3
"""Random taps, drags and keys on the game's real window, on a virtual display, until a count or a time runs out.

The game runs with user folders of its own. A run fails when the game crashes, a sanitizer reports, the game logs an
error or a layout warning, or its window stops answering. A seed repeats the same events; the game's own timing may
still lead them elsewhere. When a tap quits the game, it starts again on the same folders and the run goes on.
"""

import argparse
import ctypes
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# What the game prints when something is wrong: its own log, the layouts' warnings and the sanitizers.
FAULT = re.compile(
    r"^error: |^qrc:/|^QQml|^QQuick|ERROR: (Address|Leak)Sanitizer|runtime error: |^SUMMARY: \w+Sanitizer")

# The leak check's own tracer sometimes dies as it stops the game's threads: a fault of the sanitizer, not of the game.
TRACER_CRASH = "LeakSanitizer has encountered a fatal error"

# Places that a player presses often, as fractions of the window, and how often the monkey aims at each: they keep it
# moving between screens, and those that lead on to a game come most.
BUTTONS = {
    "main menu: new game": (0.699, 0.361, 4),
    "main menu: load": (0.699, 0.453, 2),
    "setup: begin the game": (0.841, 0.882, 4),
    "setup: back": (0.142, 0.882, 1),
    "setup: next city": (0.496, 0.35, 1),
    "setup question: no": (0.617, 0.694, 3),
    "setup question: yes": (0.383, 0.694, 4),
    "window: close": (0.855, 0.786, 2),
    "hud: research": (0.043, 0.912, 1),
    "hud: buildings": (0.12, 0.912, 1),
    "hud: regions": (0.195, 0.912, 1),
    "hud: diplomacy": (0.271, 0.912, 1),
    "hud: overview": (0.348, 0.912, 1),
    "hud: end turn": (0.891, 0.924, 4),
    "hud: menu": (0.969, 0.044, 3),
    "in-game menu: resume": (0.5, 0.268, 1),
    "in-game menu: save": (0.5, 0.361, 2),
    "in-game menu: load": (0.5, 0.453, 2),
    "in-game menu: start again": (0.5, 0.639, 2),
    "in-game menu: main menu": (0.5, 0.732, 1),
    "saves: first row": (0.773, 0.246, 3),
    "saves: second row": (0.773, 0.393, 2),
    "saves: close": (0.882, 0.126, 1),
}

# The Quit buttons of the main menu and of the in-game menu. Only one tap in ten that would land there goes on, so
# that the game is quit and started again now and then, and not every few hundred taps.
QUIT_AREAS = [((0.578, 0.694), (0.824, 0.764)), ((0.386, 0.788), (0.614, 0.86))]
QUIT_CHANCE = 0.1

# The game's lines that tell where the monkey has been.
MILESTONES = {"Start menu": "main menus", "Start game": "games begun, restarted or loaded", "Loaded": "loads",
              "Saved": "saves", "Quick saving...": "quick saves"}

# X keysyms of the keys that the game reads, and of a few that it does not.
KEYS = {"1": 0x31, "2": 0x32, "3": 0x33, "4": 0x34, "5": 0x35, "Escape": 0xFF1B, "F5": 0xFFC2, "F6": 0xFFC3,
        "Return": 0xFF0D, "grave": 0x60, "BackSpace": 0xFF08}
LETTERS = {chr(c): c for c in range(ord("a"), ord("z") + 1)}

# How often each kind of event comes, out of their sum.
WEIGHTS = {"tap": 50, "button": 25, "drag": 10, "key": 10, "letter": 5}
GAME_KEYS = {"1": 3, "2": 3, "3": 3, "4": 3, "5": 3, "Escape": 5, "F5": 2, "F6": 2, "Return": 2, "grave": 1,
             "BackSpace": 1}


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class Display:
    """Presses keys and buttons through the XTEST extension, and pings a window to learn that it still answers."""

    CLIENT_MESSAGE = 33
    STRUCTURE_NOTIFY = 1 << 17

    def __init__(self, name):
        self._x = ctypes.CDLL("libX11.so.6")
        self._test = ctypes.CDLL("libXtst.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        for function in ("XInternAtom", "XDefaultRootWindow", "XSelectInput", "XFlush", "XPending", "XNextEvent",
                         "XSendEvent", "XKeysymToKeycode", "XCloseDisplay"):
            getattr(self._x, function).argtypes = None
        # A window that has just gone is no reason to stop: Xlib's own handler would end this program.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
        self._x.XSetErrorHandler(self._ignore)
        self._display = ctypes.c_void_p(self._x.XOpenDisplay(name.encode()))
        if not self._display:
            raise RuntimeError(f"cannot open display {name}")
        self._root = self._x.XDefaultRootWindow(self._display)
        self._protocols = self._atom("WM_PROTOCOLS")
        self._ping = self._atom("_NET_WM_PING")
        self._delete = self._atom("WM_DELETE_WINDOW")
        self._pings = 0
        self.longest_answer = 0.0
        # A window answers a ping to the root window, where only those who listen for its structure hear it.
        self._x.XSelectInput(self._display, ctypes.c_ulong(self._root), ctypes.c_long(self.STRUCTURE_NOTIFY))

    def _atom(self, name):
        return self._x.XInternAtom(self._display, name.encode(), 0)

    def _send(self, window, first, second=0):
        event = XEvent()
        event.client.type = self.CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self._protocols
        event.client.format = 32
        event.client.data[0], event.client.data[1], event.client.data[2] = first, second, window
        self._x.XSendEvent(self._display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))
        self._x.XFlush(self._display)

    def move(self, x, y):
        self._test.XTestFakeMotionEvent(self._display, -1, int(x), int(y), ctypes.c_ulong(0))
        self._x.XFlush(self._display)

    def button(self, down):
        self._test.XTestFakeButtonEvent(self._display, 1, int(down), ctypes.c_ulong(0))
        self._x.XFlush(self._display)

    def key(self, keysym, down):
        keycode = self._x.XKeysymToKeycode(self._display, ctypes.c_ulong(keysym))
        self._test.XTestFakeKeyEvent(self._display, keycode, int(down), ctypes.c_ulong(0))
        self._x.XFlush(self._display)

    def answers(self, window, patience, alive):
        """Whether the window's event loop answers a ping within `patience` seconds, while `alive()` holds."""
        self._pings += 1
        self._send(window, self._ping, self._pings)
        sent = time.monotonic()
        deadline = sent + patience
        event = XEvent()
        while time.monotonic() < deadline and alive():
            while self._x.XPending(self._display):
                self._x.XNextEvent(self._display, ctypes.byref(event))
                client = event.client
                if (event.type == self.CLIENT_MESSAGE and client.message_type == self._protocols
                        and client.data[0] == self._ping and client.data[1] == self._pings):
                    self.longest_answer = max(self.longest_answer, time.monotonic() - sent)
                    return True
            time.sleep(0.002)
        return False

    def close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        self._send(window, self._delete)


class Game:
    """The game's process, its output and its window."""

    def __init__(self, binary, environment, log_path):
        self._log = open(log_path, "a", encoding="utf-8", errors="replace")
        self.faults = []
        self.lines = []
        self._process = subprocess.Popen([binary], env=environment, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                         errors="replace")
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.window, self.width, self.height, self.left, self.top = self._find_window(environment)

    def _read(self):
        for line in self._process.stdout:
            line = line.rstrip("\n")
            self._log.write(line + "\n")
            self._log.flush()
            self.lines.append(line)
            if FAULT.search(line):
                self.faults.append(line)

    def _find_window(self, environment, patience=60):
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline and self.running():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self._process.pid)],
                                   env=environment, capture_output=True, text=True)
            if found.stdout.split():
                window = int(found.stdout.split()[0])
                shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=environment,
                                       capture_output=True, text=True, check=True).stdout
                values = dict(line.split("=") for line in shape.split())
                return window, int(values["WIDTH"]), int(values["HEIGHT"]), int(values["X"]), int(values["Y"])
            time.sleep(0.2)
        raise RuntimeError("the game showed no window")

    def running(self):
        return self._process.poll() is None

    def wait(self, patience):
        try:
            code = self._process.wait(patience)
        except subprocess.TimeoutExpired:
            self._process.kill()
            code = self._process.wait()
        self._reader.join(10)
        self._log.close()
        return code

    def kill(self):
        if self.running():
            self._process.kill()
        return self.wait(10)


class Monkey:
    """Sends the events, restarts the game when it quits, and watches it."""

    def __init__(self, options, display, game_factory):
        self.options = options
        self.random = random.Random(options.seed)
        self.display = display
        self.start_game = game_factory
        self.counts = {}
        self.tracer_crashes = 0
        self.game = None
        self.sent = 0

    def point(self, game, x, y):
        return game.left + x * (game.width - 1), game.top + y * (game.height - 1)

    def tap(self, game, x, y):
        if any(left <= x <= right and top <= y <= bottom for (left, top), (right, bottom) in QUIT_AREAS):
            if self.random.random() >= QUIT_CHANCE:
                return
        self.display.move(*self.point(game, x, y))
        self.display.button(True)
        # A press must last a frame or two to be seen as one.
        time.sleep(self.random.uniform(0.016, 0.05))
        self.display.button(False)

    def drag(self, game):
        start = (self.random.random(), self.random.random())
        end = (self.random.random(), self.random.random())
        steps = self.random.randint(3, 12)
        self.display.move(*self.point(game, *start))
        self.display.button(True)
        for step in range(1, steps + 1):
            time.sleep(0.016)
            t = step / steps
            self.display.move(*self.point(game, start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
        self.display.button(False)

    def press(self, keysym):
        self.display.key(keysym, True)
        time.sleep(self.random.uniform(0.016, 0.04))
        self.display.key(keysym, False)

    def one_event(self, game):
        """Sends one event; returns its name."""
        kind = self.random.choices(list(WEIGHTS), weights=WEIGHTS.values())[0]
        name = kind
        if kind == "tap":
            self.tap(game, self.random.random(), self.random.random())
        elif kind == "button":
            name = self.random.choices(list(BUTTONS), weights=[button[2] for button in BUTTONS.values()])[0]
            x, y, _ = BUTTONS[name]
            # Near the button's middle, not always on it.
            self.tap(game, x + self.random.uniform(-0.01, 0.01), y + self.random.uniform(-0.01, 0.01))
        elif kind == "drag":
            self.drag(game)
        elif kind == "key":
            name = self.random.choices(list(GAME_KEYS), weights=GAME_KEYS.values())[0]
            self.press(KEYS[name])
        else:
            self.press(LETTERS[self.random.choice(list(LETTERS))])
        self.counts[kind] = self.counts.get(kind, 0) + 1
        if kind in ("button", "key"):
            self.counts[name] = self.counts.get(name, 0) + 1
        return name

    def run(self):
        """Returns the reason the run failed, or None."""
        options = self.options
        deadline = time.monotonic() + options.minutes * 60
        game = self.game = self.start_game()
        starts, recent, lines = 1, [], []
        while self.sent < options.events and time.monotonic() < deadline:
            if not game.running():
                code = game.wait(10)
                if self.tracer_crashed(game, code):
                    print(f"monkey: event {self.sent}: the game quit, and the leak check's tracer crashed", flush=True)
                elif code != 0 or game.faults:
                    return self.fail(game, f"the game ended with {describe(code)}", recent)
                print(f"monkey: event {self.sent}: the game quit; starting it again", flush=True)
                lines += game.lines
                game = self.game = self.start_game()
                starts += 1
                continue
            recent = (recent + [self.one_event(game)])[-20:]
            self.sent += 1
            if game.faults:
                return self.fail(game, "the game reported a fault", recent)
            if game.running() and not self.display.answers(game.window, options.patience, game.running):
                if not game.running():
                    continue
                return self.fail(game, f"the window stopped answering for {options.patience:g} s", recent)
            if self.sent % 1000 == 0:
                print(f"monkey: {self.sent} events, {starts} starts", flush=True)
        if game.running():
            self.display.close(game.window)
        code = game.wait(options.patience)
        if (code != 0 or game.faults) and not self.tracer_crashed(game, code):
            return self.fail(game, f"the game closed with {describe(code)}", recent)
        self.tell_sent()
        self.summarize(starts, lines + game.lines)
        return None

    def tracer_crashed(self, game, code):
        crashed = code != 0 and not game.faults and any(TRACER_CRASH in line for line in game.lines[-5:])
        self.tracer_crashes += crashed
        return crashed

    def tell_sent(self, failed=False):
        out_of_time = self.sent < self.options.events and not failed
        print(f"monkey: sent {self.sent} of {self.options.events} events"
              + (f" before the {self.options.minutes:g} minutes ran out" if out_of_time else ""), flush=True)

    def summarize(self, starts, lines):
        kinds = ", ".join(f"{self.counts.get(kind, 0)} {kind}s" for kind in WEIGHTS)
        print(f"monkey: events: {kinds}")
        print("monkey: buttons: " + ", ".join(f"{name} {self.counts.get(name, 0)}" for name in BUTTONS))
        print("monkey: keys: " + ", ".join(f"{name} {self.counts.get(name, 0)}" for name in GAME_KEYS))
        seen = ", ".join(f"{sum(line == text for line in lines)} {what}" for text, what in MILESTONES.items())
        print(f"monkey: the game started {starts} times and showed {seen}")
        if self.tracer_crashes:
            print(f"monkey: the leak check's tracer crashed {self.tracer_crashes} times as the game quit")
        for warning in sorted({line for line in lines if line.startswith("warning: ")}):
            print(f"monkey: the game warned: {warning}")
        print(f"monkey: the window answered within {self.display.longest_answer:.1f} s at the slowest", flush=True)

    def fail(self, game, reason, recent):
        if game.running():
            subprocess.run(["import", "-window", "root", str(self.options.folder / "last.png")],
                           env=self.options.environment, capture_output=True)
            game.kill()
        self.tell_sent(failed=True)
        print(f"monkey: FAILED: {reason}", flush=True)
        print("monkey: last events: " + ", ".join(recent))
        for line in game.faults[:40] or game.lines[-30:]:
            print(f"monkey: {'fault' if game.faults else 'output'}: {line}")
        return reason


def describe(code):
    return f"signal {-code}" if code < 0 else f"exit code {code}"


def start_display(width, height):
    """Starts a virtual display on a free number; returns the process and the display's name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                               "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        raise RuntimeError("the virtual display did not start")
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/sanitize/halcyon", help="the game's program")
    parser.add_argument("--events", type=int, default=20000, help="how many events to send")
    parser.add_argument("--minutes", type=float, default=60, help="stop sending after this long")
    parser.add_argument("--seed", type=int, default=None, help="repeats a run; a new one is drawn when not given")
    parser.add_argument("--patience", type=float, default=60,
                        help="seconds that the window may take to answer before it counts as stopped")
    parser.add_argument("--size", default="960x540", help="the virtual screen, and so the window")
    parser.add_argument("--keep", action="store_true", help="keep the game's folders and log after a passing run")
    options = parser.parse_args()
    if options.seed is None:
        options.seed = random.SystemRandom().randrange(1, 2**31)
    print(f"monkey: seed {options.seed} ({options.events} events, at most {options.minutes:g} minutes)", flush=True)

    width, height = (int(side) for side in options.size.split("x"))
    binary = str(Path(options.game).resolve())
    options.folder = Path(tempfile.mkdtemp(prefix="halcyon-monkey-"))
    server, name = start_display(width, height)
    try:
        options.environment = dict(os.environ, DISPLAY=name, XDG_DATA_HOME=str(options.folder / "data"),
                                   XDG_CONFIG_HOME=str(options.folder / "config"),
                                   XDG_RUNTIME_DIR=str(options.folder / "runtime"), SDL_AUDIODRIVER="dummy",
                                   ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0",
                                   UBSAN_OPTIONS="print_stacktrace=1")
        (options.folder / "runtime").mkdir(mode=0o700)
        log = options.folder / "game.log"
        monkey = Monkey(options, Display(name), lambda: Game(binary, options.environment, log))
        started = time.monotonic()
        try:
            failure = monkey.run()
        finally:
            if monkey.game and monkey.game.running():
                monkey.game.kill()
        print(f"monkey: {time.monotonic() - started:.0f} s", flush=True)
    finally:
        server.terminate()
        server.wait()
    if failure:
        print(f"monkey: the game's output and a last screenshot are in {options.folder}; rerun with --seed "
              f"{options.seed}")
        return 1
    if options.keep:
        print(f"monkey: the game's folders and output are in {options.folder}")
    else:
        shutil.rmtree(options.folder)
    print("monkey: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
