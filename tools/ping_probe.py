#!/usr/bin/python3
"""Plays a level-8 game with the analysis on in the game's real window on an X display
and, all the while, pings the window the way a window manager does (_NET_WM_PING every
50 ms). Reports how many pings were answered and the longest wait, overall, while the
computer thinks and while its disc is revealed. Then starts a new game and, while the
computer holds the thread, asks the window manager's way to close the window: the
game must end only once the computer's disc is down.

Run by tools/ping-probe.sh, which starts Xvfb and sets DISPLAY. Usage:
    ping_probe.py PROGRAM WORKDIR [--bound MS]
With --bound, exits 1 unless every ping was answered within MS milliseconds.
"""
import argparse
import os
import select
import subprocess
import sys
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

from board_rules import heights, player_choices

PING_EVERY = 0.05
# Window points of the main window's controls (their middles).
START, ANALYSE, LEVEL_UP = (540, 404), (520, 84), (556, 328)
RESTING = (300, 384)  # window background under the board: no hint, no marker
BAR_Y = 368 + 5  # middle row of the progress bar: white where a step is drawn
GAME_TIME_LIMIT = 240.0


def cell_origin(column, row):
    """Window point of the top-left pixel of cell (column, row)."""
    return 8 + 40 * column, 3 + 320 - 40 * row


def classify(rgb):
    """Empty hole, computer's disc 'O', player's disc 'X', or the light marker '.'."""
    r, g, b = rgb
    if r > 220 and r > b + 40:
        return "O"
    if b == 255:
        return "X"
    return "."  # the grey hole, or the marker (blue 230)


class Probe:
    """Starts the game in `workdir` and plays the window manager to its main window.
    `launcher` goes before the program (another user, say); `env` replaces the
    environment that the game gets."""

    def __init__(self, program, workdir, launcher=(), env=None):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.net_wm_ping = self.d.intern_atom("_NET_WM_PING")
        self.wm_delete_window = self.d.intern_atom("WM_DELETE_WINDOW")
        self.app = subprocess.Popen([*launcher, program], cwd=workdir,
                                    env=env if env is not None else dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wid = subprocess.run(["xdotool", "search", "--sync", "--name", "^KOLDRIX 4.0N$"], check=True,
                             capture_output=True, text=True).stdout.split()[0]
        self.wid = int(wid)
        self.window = self.d.create_resource_object("window", self.wid)
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.root, 0, 0)
        self.x, self.y = -origin.x, -origin.y
        self.size = (geometry.width, geometry.height)
        self.sent = {}      # stamp -> (time sent, phase)
        self.answered = {}  # stamp -> seconds waited
        self.stamp = 0
        self.next_ping = time.monotonic()

    # --- the window manager's side ---

    def ping(self, phase):
        self.stamp += 1
        event = protocol.event.ClientMessage(window=self.window, client_type=self.wm_protocols,
                                             data=(32, [self.net_wm_ping, self.stamp, self.wid, 0, 0]))
        self.window.send_event(event, event_mask=0)
        self.d.flush()
        self.sent[self.stamp] = (time.monotonic(), phase)

    def ask_to_close(self):
        event = protocol.event.ClientMessage(window=self.window, client_type=self.wm_protocols,
                                             data=(32, [self.wm_delete_window, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=0)
        self.d.flush()

    def read_answers(self, timeout):
        ready, _, _ = select.select([self.d.fileno()], [], [], max(timeout, 0))
        if not ready and not self.d.pending_events():
            return
        now = time.monotonic()
        while self.d.pending_events():
            event = self.d.next_event()
            if event.type != X.ClientMessage or event.client_type != self.wm_protocols:
                continue
            values = event.data[1]
            stamp = values[1]
            if values[0] == self.net_wm_ping and stamp in self.sent and stamp not in self.answered:
                self.answered[stamp] = now - self.sent[stamp][0]

    def serve(self, seconds, phase_of=None):
        """Pings every 50 ms for `seconds`, tagging each ping with the game's phase."""
        end = time.monotonic() + seconds
        while True:
            now = time.monotonic()
            if now >= end:
                return
            if now >= self.next_ping:
                self.ping(phase_of() if phase_of else "other")
                self.next_ping += PING_EVERY
                if self.next_ping < now:
                    self.next_ping = now + PING_EVERY
            self.read_answers(min(self.next_ping, end) - time.monotonic())

    # --- the player's side ---

    def pixels(self, x, y, width, window=None):
        """One pixel row of the main window (or of `window`), as (r, g, b) tuples."""
        data = (window or self.window).get_image(x, y, width, 1, X.ZPixmap, 0xFFFFFFFF).data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, 4 * width, 4)]

    def board(self):
        """The discs, and whether a disc is being revealed (its top drawn, its bottom not yet)."""
        cells, revealing = {}, False
        for row in range(1, 8):
            left, top = cell_origin(1, row)
            upper = self.pixels(left, top + 6, 360)
            lower = self.pixels(left, top + 34, 360)
            for column in range(1, 10):
                # Off the middle column of pixels, where the winning line's cross of light stands.
                a, b = classify(upper[40 * (column - 1) + 26]), classify(lower[40 * (column - 1) + 26])
                cells[(column, row)] = b
                if a == "O" and b == ".":
                    revealing = True
        return cells, revealing

    def phase(self):
        bar = self.pixels(24, BAR_Y, 410)
        first, last = bar[5] == (250, 250, 250), bar[401] == (250, 250, 250)
        if first and not last:
            return "thinking"
        return "revealing" if self.board()[1] else "other"

    def click(self, at, origin=None):
        """A click at a point of the main window, or of the window whose top left
        corner is at `origin` on the screen."""
        x, y = origin or (self.x, self.y)
        xtest.fake_input(self.d, X.MotionNotify, x=x + at[0], y=y + at[1])
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.flush()

    def close(self):
        self.app.terminate()
        self.app.wait()


def four_in_a_row(cells):
    for (c, r), side in cells.items():
        if side == ".":
            continue
        for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
            if all(cells.get((c + i * dc, r + i * dr)) == side for i in range(4)):
                return True
    return False


def choose(cells, turn):
    """Wins when it can, blocks the computer, avoids giving it the cell above; else a
    fixed walk around the middle, so that every run plays alike."""
    forced, pool = player_choices(cells)
    if forced is not None:
        return forced
    order = sorted(pool, key=lambda c: (abs(c - 5), c))
    return order[turn % min(3, len(order))]


def play(probe):
    probe.serve(1.6)  # the welcome text, then the setup screen
    for _ in range(6):  # level 2 -> 8
        probe.click(LEVEL_UP)
        probe.serve(0.15)
    probe.click(ANALYSE)
    probe.serve(0.15)
    probe.click(START)
    probe.serve(0.4)
    started = time.monotonic()
    turn = 0
    longest_turn, clicked = 0.0, None
    while time.monotonic() - started < GAME_TIME_LIMIT:
        cells, revealing = probe.board()
        discs = sum(v != "." for v in cells.values())
        if four_in_a_row(cells) or discs == 63:
            break
        if discs == 2 * turn and not revealing:
            if clicked is not None:
                longest_turn = max(longest_turn, time.monotonic() - clicked)
            probe.serve(0.15, probe.phase)  # the pause before the player's turn opens
            column = choose(cells, turn)
            left, top = cell_origin(column, heights(cells)[column] + 1)
            probe.click((left + 20, top + 20))
            turn += 1
            clicked = time.monotonic()
        elif discs == 2 * turn - 2 and time.monotonic() - clicked > 3 and probe.phase() == "other":
            turn -= 1  # the click was lost (the player's turn had not opened yet): again
        probe.serve(0.1, probe.phase)
    probe.serve(1.0)
    return turn, longest_turn


def close_during_hold(probe):
    """A new game, the player's first move, and while the computer's turn holds the
    thread a close request: true when the game ended after its disc was down."""
    for _ in range(2):  # "nieuw" back to the setup, then "start"
        probe.click(START)
        time.sleep(0.4)
    probe.click((cell_origin(5, 1)[0] + 20, cell_origin(5, 1)[1] + 20))
    end = time.monotonic() + 5
    while probe.phase() != "thinking" and time.monotonic() < end:
        time.sleep(0.01)
    probe.ask_to_close()
    disc_down_while_running = False
    end = time.monotonic() + 5
    while probe.app.poll() is None and time.monotonic() < end:
        try:
            cells, revealing = probe.board()
        except Exception:  # the window went while it was read
            break
        if probe.app.poll() is None and sum(v != "." for v in cells.values()) == 2 and not revealing:
            disc_down_while_running = True
        time.sleep(0.01)
    try:
        probe.app.wait(timeout=3)
    except subprocess.TimeoutExpired:
        return False
    return disc_down_while_running


def report(probe, bound_ms):
    lines, failed = [], False
    for phase in ("all", "thinking", "revealing"):
        stamps = [s for s, (_, p) in probe.sent.items() if phase == "all" or p == phase]
        waits = [probe.answered[s] for s in stamps if s in probe.answered]
        longest = max(waits) * 1000 if waits else 0.0
        lines.append(f"{phase:10s} pings {len(stamps):5d}  answered {len(waits):5d}  longest wait {longest:7.1f} ms")
        if len(waits) < len(stamps) or (bound_ms is not None and longest > bound_ms):
            failed = True
    return lines, failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("workdir")
    parser.add_argument("--bound", type=float, default=None, help="longest allowed wait in ms")
    args = parser.parse_args()
    probe = Probe(args.program, args.workdir)
    try:
        moves, longest_turn = play(probe)
        end = time.monotonic() + 2.0  # late answers still count; a lost one does not
        while len(probe.answered) < len(probe.sent) and time.monotonic() < end:
            probe.read_answers(0.05)
        closed_after_hold = close_during_hold(probe)
    finally:
        probe.close()
    lines, failed = report(probe, args.bound)
    lines.append("close request during the computer's turn: " +
                 ("carried out after its disc was down" if closed_after_hold else "NOT carried out after the hold"))
    failed = failed or not closed_after_hold
    print(f"player's moves {moves}; longest computer's turn (search and reveal) {longest_turn:.2f} s")
    print("\n".join(lines))
    if args.bound is not None:
        print(("FAIL: " if failed else "ok: ") + f"every ping answered within {args.bound:.0f} ms")
        return 1 if failed else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
