#!/usr/bin/env python3
"""Starts the game on each desktop that Debian's packages can run nested on Xvfb and
checks it there with the pointer and the screen, as a player would; prints a table.

Run by tools/desktop-matrix.sh. Usage:
    desktop_matrix.py KOLDRIX WINDOW-PICTURES WORKDIR SHOTDIR DESKTOP...
DESKTOP: openbox, kwin_x11 (X11 window managers on Xvfb); mutter, kwin_wayland,
sway (Wayland compositors nested in a window on Xvfb, each with its XWayland; sway
as a user who is not root); mutter-wayland is mutter with the game told to use
Wayland itself (QT_QPA_PLATFORM=wayland), not in the default list. The game gets
the environment of a session of that desktop and chooses its window system itself.
SHOTDIR receives a picture of each desktop's windows and title bars to look at.
Every process started is ended before the next desktop.
"""
import os
import sys
import time

from desktop_session import Desktop, Picture, Screen, WindowLook, classify

KOLDRIX, PICTURES, WORK, SHOTS = sys.argv[1:5]
DESKTOPS = sys.argv[5:]
MAIN_TITLE = "KOLDRIX 4.0N"

# Window points (design pixels) of the main window, the hall of fame and help.
FAME, INFO, START = (436, 404), (541, 24), (540, 404)
HOF_CLOSE = (576, 356)
BOARD = (8, 3)  # the board's paint box in the main window
COLUMN = 5  # the player's first disc goes into column 5, row 1


def cell_point(column, row, dx=20, dy=20):
    return (BOARD[0] + 40 * column + dx, BOARD[1] + 320 - 40 * row + dy)


class Run:
    """The game on one started desktop, and what was found of it."""

    def __init__(self, desktop, looks):
        self.desktop, self.looks = desktop, looks
        self.cells = {}
        self.origin = None

    def at(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def find(self, look, seconds):
        """Waits up to `seconds` for the window to show; its origin or None."""
        found = [None]

        def shown():
            found[0] = look.find(self.desktop.screen())
            return found[0] is not None
        self.desktop.wait_for(shown, seconds)
        return found[0]

    def gone(self, look, seconds):
        return self.desktop.wait_for(lambda: look.find(self.desktop.screen()) is None, seconds)

    def start(self):
        self.game = self.desktop.start_game(KOLDRIX)
        self.origin = self.find(self.looks["main"], 20)
        if self.origin is None:
            self.cells["size"] = "FAIL: no main window: " + self.desktop.log_tail("game.log")
            return False
        time.sleep(1.5)  # the welcome, then the setup
        self.route = self.desktop.game_route(MAIN_TITLE)
        return True

    def check_size(self):
        """The window at its size, pixel for pixel, and not resized by a drag at its
        lower right corner; what the desktop itself says of it."""
        desktop, look = self.desktop, self.looks["main"]
        exact = look.find(desktop.screen(), whole=True) == self.origin
        told = desktop.window_facts(MAIN_TITLE)
        corner = self.at((585, 428))
        desktop.drag((corner[0] + 1, corner[1] + 1), (corner[0] + 120, corner[1] + 90))
        time.sleep(0.8)
        screen = desktop.screen()
        after = look.find(screen, whole=True)
        told_after = desktop.window_facts(MAIN_TITLE)
        problems = []
        if not exact:
            problems.append("not 585x428 pixel for pixel")
        if after != self.origin:
            problems.append(f"a drag at its corner moved or resized it (now at {after})")
        if told.get("size") not in (None, "585x428") or told_after.get("size") != told.get("size"):
            problems.append(f"the desktop tells {told.get('size')}, then {told_after.get('size')}")
        if told.get("resizable"):
            problems.append("the desktop lets it be resized")
        facts = f"585x428 at {self.origin[0]},{self.origin[1]}, {self.route}"
        if "resizable" in told:
            facts += "; " + desktop.name + (" resizes it" if told["resizable"] else " does not resize it")
        self.cells["size"] = ("FAIL: " + "; ".join(problems) + "; " if problems else "ok: ") + facts
        desktop.save_shot(screen, "main")

    def check_windows(self):
        """G opens the hall of fame and its "sluiten" closes it; info opens the help,
        which closes when the player clicks the main window."""
        results = []
        desktop = self.desktop
        desktop.click(self.at(FAME))
        hof = self.find(self.looks["hof"], 8)
        if hof is None:
            results.append("G FAIL: nothing opened")
        else:
            desktop.save_shot(desktop.screen(), "hall-of-fame")
            desktop.click((hof[0] + HOF_CLOSE[0], hof[1] + HOF_CLOSE[1]))
            closed = self.gone(self.looks["hof"], 8) and self.find(self.looks["main"], 3) == self.origin
            results.append("G ok" if closed else "G FAIL: the hall of fame did not close")
        desktop.click(self.at(INFO))
        helped = self.find(self.looks["help"], 8)
        if helped is None:
            results.append("info FAIL: nothing opened")
        else:
            desktop.save_shot(desktop.screen(), "help")
            # The main window shows beside the help on its left: a click there leaves the help.
            desktop.click(self.at((12, 200)))
            closed = self.gone(self.looks["help"], 8) and self.find(self.looks["main"], 3) == self.origin
            results.append("info ok" if closed else "info FAIL: the help did not close")
        self.cells["windows"] = ", ".join(results)

    def check_disc(self):
        """After "start" the marker shows in column 5's lowest cell under the pointer,
        and a click drops the player's blue disc there."""
        desktop = self.desktop
        desktop.click(self.at(START))
        time.sleep(1.0)
        face = self.at(cell_point(COLUMN, 1, dx=8))
        before = desktop.screen().at(*face)
        middle = cell_point(COLUMN, 1)
        desktop.move(self.at((middle[0] - 4, middle[1])))
        time.sleep(0.1)
        desktop.move(self.at(middle))
        marked = self.desktop.wait_for(lambda: desktop.screen().at(*face) != before, 3)
        marker = desktop.screen().at(*face)
        desktop.click_here()
        # The light marker gives way to the player's disc, blue too but of its own colour.
        dropped = [None]

        def disc():
            now = desktop.screen().at(*face)
            dropped[0] = classify(now)
            return now != marker and dropped[0] == "blue"
        ok = marked and desktop.wait_for(disc, 5)
        self.cells["disc"] = ("ok" if ok else "FAIL") + \
            f": marker {'shown' if marked else 'not shown'}, then a {dropped[0]} disc in column {COLUMN}, row 1"

    def check_maximise(self):
        """What the desktop offers: its list of actions, a double click on the title bar
        (which maximises a window that can be), and its title bar in a picture."""
        desktop = self.desktop
        offers, evidence = desktop.maximise_facts(MAIN_TITLE, self.origin)
        desktop.click((self.origin[0] + 150, self.origin[1] - 10), double=True)
        time.sleep(1.0)
        screen = desktop.screen()
        still = self.looks["main"].find(screen) == self.origin
        if still and desktop.name == "openbox":
            # Openbox's theme draws its maximise button on every window, as an action
            # the window does not offer: pressing it must change nothing.
            desktop.click((self.origin[0] + 558, self.origin[1] - 10))
            time.sleep(1.0)
            still = self.looks["main"].find(desktop.screen()) == self.origin
            evidence.append("its title bar's maximise button, pressed, does nothing" if still
                            else "its title bar's maximise button maximised the window")
        desktop.save_shot(screen, "title-bar", (self.origin[0] - 12, self.origin[1] - 50, 610, 60))
        if not still:
            evidence.append("a double click on the title bar changed the window")
        ok = still and not offers
        self.cells["maximise"] = ("ok: " if ok else "FAIL: ") + "; ".join(evidence)

    def finish(self):
        if self.game.poll() is not None:
            self.cells["size"] = self.cells.get("size", "") + " (the game ended: " + \
                self.desktop.log_tail("game.log") + ")"


def reference_looks():
    """The three windows' own pictures, drawn by the game on a bare X display, and the
    parts of them that stay as they are while the checks run."""
    pictures = os.path.join(WORK, "pictures")
    os.makedirs(pictures, exist_ok=True)
    reference = Desktop("reference", WORK, SHOTS)
    try:
        reference.start_outer()
        reference.run([PICTURES, pictures], {**reference.env, "QT_QPA_PLATFORM": "xcb"}, cwd=pictures)
    finally:
        reference.end()
    form1 = Picture.of_file(os.path.join(pictures, "Form1.png"))
    form4 = Picture.of_file(os.path.join(pictures, "Form4.png"))
    help_ = Picture.of_file(os.path.join(pictures, "aboutform.png"))
    # The main window: the top band of the board's frame, above the cells, and, for
    # the whole window, the info and analyse buttons at its top right.
    return {"main": WindowLook(form1, (12, 7, 410, 30), (464, 8, 113, 90)),
            # The hall of fame: its title and the empty table.
            "hof": WindowLook(form4, (0, 0, 520, 370)),
            # The help: the first lines of its text.
            "help": WindowLook(help_, (12, 12, 460, 200))}


COLUMNS = [("size", "window at its size, not resizable"), ("windows", "G and info open and close"),
           ("disc", "a click drops a disc where the marker shows"), ("maximise", "no maximise")]


def main():
    os.makedirs(SHOTS, exist_ok=True)
    looks = reference_looks()
    rows = []
    for name in DESKTOPS:
        desktop = Desktop(name, WORK, SHOTS)
        started = time.time()
        try:
            why = desktop.start()
            if why:
                cells = {"size": "skipped: " + why}
            else:
                run = Run(desktop, looks)
                if run.start():
                    run.check_size()
                    run.check_windows()
                    run.check_disc()
                    run.check_maximise()
                    run.finish()
                cells = run.cells
        except Exception as error:  # a desktop that breaks the run is reported, the rest go on
            cells = {"size": f"FAIL: {type(error).__name__}: {error}"}
        finally:
            desktop.end()
        rows.append((name, cells, time.time() - started))
        print(f"{name}: " + " | ".join(cells.get(c, "") for c, _ in COLUMNS), file=sys.stderr, flush=True)

    print("| desktop | " + " | ".join(title for _, title in COLUMNS) + " | seconds |")
    print("|---" * (len(COLUMNS) + 2) + "|")
    for name, cells, seconds in rows:
        print(f"| {name} | " + " | ".join(cells.get(c, "") for c, _ in COLUMNS) + f" | {seconds:.0f} |")
    print(f"pictures of the windows and title bars: {SHOTS}")
    failed = any("FAIL" in " ".join(cells.values()) for _, cells, _ in rows)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
