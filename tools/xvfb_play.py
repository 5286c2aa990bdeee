#!/usr/bin/env python3
"""Plays the game in a real window on a virtual X display, by mouse and digit keys,
reading the board back from the screen, and takes the README's screenshots.

Run by tools/screenshots.sh, which starts Xvfb and sets DISPLAY. Usage:
    xvfb_play.py PROGRAM WORKDIR SHOTDIR [all|dense]
The program is started in WORKDIR, so its hall-of-fame file lands there. "dense"
runs only the part on a screen of twice the density (Xft.dpi 192, set with xrdb).
"""
import os
import random
import subprocess
import sys
import time

from board_rules import heights, player_choices

PROGRAM, WORKDIR, SHOTDIR = sys.argv[1:4]
MODE = sys.argv[4] if len(sys.argv) > 4 else "all"
CHECKS = []

# Window points of the main window's controls (their middles).
START = (540, 404)
ANALYSE = (520, 84)
UP, DOWN = (556, 328), (556, 352)
TAKE_BACK = (480, 404)
FAME = (436, 404)
INFO = (541, 24)
RESTING = (300, 384)  # window background under the board: no hint, no marker
# The first-mover box ("eerste zet"): x, y, width, height.
FIRST_MOVER_BOX = (464, 160, 113, 28)
# The hall-of-fame window.
ADD_NAME, CLOSE = (576, 412), (576, 356)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def note(ok, what):
    CHECKS.append((ok, what))
    print(("ok    " if ok else "FAIL  ") + what, flush=True)


class Window:
    """A window of the game; points are in its own (factor 1) pixels, which the screen
    shows as k x k device pixels."""

    def __init__(self, name, k=1):
        self.id = run("xdotool", "search", "--sync", "--name", name).split()[0]
        info = run("xwininfo", "-id", self.id)
        field = lambda key: int(info.split(key)[1].split()[0])
        self.x, self.y = field("Absolute upper-left X:"), field("Absolute upper-left Y:")
        self.w, self.h = field("Width:"), field("Height:")
        self.k = k

    def move(self, at):
        self.move_device((self.k * at[0], self.k * at[1]))

    def move_device(self, at):
        run("xdotool", "mousemove", "--window", self.id, str(at[0]), str(at[1]))

    def click(self, at, button=1):
        self.move(at)
        run("xdotool", "click", str(button))

    def save(self, name):
        path = os.path.join(SHOTDIR, name)
        run("import", "-window", "root", "-crop", f"{self.w}x{self.h}+{self.x}+{self.y}", "+repage", path)
        return path


class Screen:
    """One grab of the whole screen, read as raw pixels."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        parts = data.split(maxsplit=4)
        self.width = int(parts[1])
        self.pixels = parts[4]
        self.window = window

    def at(self, x, y):  # window point
        return self.device(self.window.k * x, self.window.k * y)

    def device(self, x, y):  # device pixel of the window
        i = 3 * ((self.window.y + y) * self.width + self.window.x + x)
        return tuple(self.pixels[i:i + 3])


def coloured_pixels(screen, area):
    """The pixels of a window area that show a colour (channels more than 60 apart),
    as an enabled control's design colours do and a disabled one's grey does not."""
    x0, y0, w, h = area
    k = screen.window.k
    count = 0
    for y in range(k * y0, k * (y0 + h)):
        for x in range(k * x0, k * (x0 + w)):
            r, g, b = screen.device(x, y)
            count += max(r, g, b) - min(r, g, b) > 60
    return count


def first_mover_box_greyed(main, what):
    """During a game the first-mover box is disabled: grey, without its colours."""
    coloured = coloured_pixels(Screen(main), FIRST_MOVER_BOX)
    note(coloured == 0, f"{what}: the first-mover box is greyed out ({coloured} coloured pixels)")


def cell_point(column, row, dx=8, dy=20):
    return (8 + 40 * column + dx, 3 + 320 - 40 * row + dy)


def classify(rgb):
    """Empty, computer ('O', red) or player ('X', blue); lit when in a winning line."""
    r, g, b = rgb
    if b > r + 20:
        return "X!" if r > 200 else "X"
    if r > b + 20:
        return "O!" if g > 200 else "O"
    return "."


def read_board(main):
    screen = Screen(main)
    return {(c, r): classify(screen.at(*cell_point(c, r))) for c in range(1, 10) for r in range(1, 8)}


def choose(board, rng):
    """Wins when it can, blocks the computer, avoids giving it the cell above."""
    forced, pool = player_choices(board)
    if forced is not None:
        return forced
    # Prefer the middle columns, as a player would.
    return rng.choice(sorted(pool, key=lambda c: abs(c - 5))[:4])


def wait_for_discs(main, count, timeout=20.0):
    """Waits until `count` discs stand and the last reveal has ended."""
    end = time.time() + timeout
    while time.time() < end:
        board = read_board(main)
        if sum(heights(board).values()) >= count:
            time.sleep(0.7)  # the rest of the reveal, and the pause before the next turn
            return read_board(main)
        time.sleep(0.15)
    return read_board(main)


def outcome(board):
    lit = {v for v in board.values() if v.endswith("!")}
    if "X!" in lit:
        return "player"
    if "O!" in lit:
        return "computer"
    if all(v != "." for v in board.values()):
        return "full"
    return None


def play_move(main, board, column, by_key):
    if by_key:
        main.move(RESTING)
        run("xdotool", "key", str(column))
    else:
        row = heights(board)[column] + 1
        main.click(cell_point(column, row, 20, 20))


def play_game(main, rng, stop=None):
    """Plays from the player's first turn until the game ends, or until stop(board)."""
    board = read_board(main)
    moves = 0
    while outcome(board) is None:
        discs = sum(heights(board).values())
        if stop is not None and stop(board):
            return board
        column = choose(board, rng)
        play_move(main, board, column, by_key=moves % 2 == 1)
        moves += 1
        board = wait_for_discs(main, discs + 1)
        if outcome(board) is None and sum(heights(board).values()) < 63:
            board = wait_for_discs(main, discs + 2)
    return board


def readout_shows_result(main):
    """Whether an analysis label shows a win (blue) or a loss (red) for the player."""
    screen = Screen(main)
    colours = {screen.at(x, y) for c in range(1, 10) for x in range(40 * c + 12, 40 * c + 44) for y in range(15, 31)}
    return (0, 0, 250) in colours or (220, 0, 0) in colours


def first_rank_written(hof):
    """Whether the band of rank 1 in the hall-of-fame table holds text."""
    screen = Screen(hof)
    band = screen.at(30, 88 + 25 + 12)
    return sum(screen.at(x, y) != band for x in range(30, 490) for y in range(88 + 25 + 2, 88 + 25 + 22)) > 50


def start_program(k=1):
    app = subprocess.Popen([PROGRAM], cwd=WORKDIR, env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = Window("^KOLDRIX 4.0N$", k)
    return app, main


def stop_program(app):
    app.terminate()
    app.wait()


def set_xft_dpi(dpi):
    if dpi is None:
        run("xrdb", "-remove")
    else:
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True, check=True)


# The board inside its outermost pixel ring, which shows the window's noise.
BOARD_INSIDE = [(8 + x, 3 + y) for y in range(1, 359) for x in range(1, 439)]


def board_at_setup(k):
    """The board's device pixels once the setup screen shows, and the window."""
    app, main = start_program(k)
    main.move(RESTING)
    time.sleep(1.8)
    screen = Screen(main)
    pixels = {(x, y): [screen.device(k * x + i, k * y + j) for j in range(k) for i in range(k)] for x, y in BOARD_INSIDE}
    return app, main, pixels


def dense_session():
    """A screen of twice the density: Xft.dpi 192 makes every pixel 2 x 2."""
    rng = random.Random(7)
    for dpi, size in ((120, (585, 428)), (144, (1170, 856))):  # 1.25 rounds to 1, 1.5 to 2
        set_xft_dpi(dpi)
        app, main = start_program()
        note((main.w, main.h) == size, f"Xft.dpi {dpi}: main window {main.w} x {main.h}")
        stop_program(app)

    set_xft_dpi(None)
    app, main, plain = board_at_setup(1)
    stop_program(app)
    set_xft_dpi(192)
    app, main, dense = board_at_setup(2)
    note((main.w, main.h) == (1170, 856), f"Xft.dpi 192: main window {main.w} x {main.h}")
    doubled = all(block == [plain[p][0]] * 4 for p, block in dense.items())
    note(doubled, "Xft.dpi 192: every board pixel is its factor-1 pixel as a 2 x 2 block")

    # The pointer on the last device pixel of a cell's middle square marks it. It
    # comes from the next column, as a hand moves it (the first event after the
    # pointer enters the board is Qt's own, with the position rounded).
    main.click(ANALYSE)
    main.click(START)
    time.sleep(0.5)
    main.move(cell_point(6, 1, 20, 20))
    time.sleep(0.1)
    corner = (2 * cell_point(5, 1, 28, 28)[0] + 1, 2 * cell_point(5, 1, 28, 28)[1] + 1)
    main.move_device(corner)
    time.sleep(0.2)
    run("xdotool", "click", "1")
    board = wait_for_discs(main, 2)
    note(board[(5, 1)] == "X", "Xft.dpi 192: a click on the middle square's last device pixel drops there")
    board = play_game(main, rng, stop=lambda board: sum(heights(board).values()) >= 8)
    free = heights(board)
    column = next(c for c in (4, 6, 3, 7, 5) if free[c] < 7)
    main.move(cell_point(column, free[column] + 1, 20, 20))
    time.sleep(0.3)
    first_mover_box_greyed(main, "Xft.dpi 192: a game")
    main.save("midgame-factor2.png")
    stop_program(app)
    set_xft_dpi(None)


def main_session():
    rng = random.Random(4)
    app, main = start_program()
    note((main.w, main.h) == (585, 428), f"main window client area {main.w} x {main.h}")
    main.move(RESTING)
    time.sleep(0.3)
    # While the welcome shows, the hall of fame's creation has crossed out the G.
    cross = (416 + 3 + 10, 384 + 3 + 10)
    note(Screen(main).at(*cross) == (255, 0, 0), "welcome: the crossed-out G")
    time.sleep(1.5)
    main.save("setup.png")
    coloured = coloured_pixels(Screen(main), FIRST_MOVER_BOX)
    note(coloured > 20, f"setup: the first-mover box in its colours ({coloured} coloured pixels)")
    board = read_board(main)
    note(all(v == "." for v in board.values()), "setup: 63 empty holes")
    note(Screen(main).at(*cross) != (255, 0, 0), "setup: the plain G")

    # A game with the analysis on: the labels over the frame show the readout.
    main.click(ANALYSE)
    main.click(START)
    time.sleep(0.5)
    main.move(cell_point(5, 1, 20, 20))
    time.sleep(0.2)
    marker = Screen(main).at(*cell_point(5, 1, 20, 20))
    note(marker == (190, 250, 230), f"marker under the pointer {marker}")
    board = play_game(main, rng, stop=lambda board: readout_shows_result(main) or sum(heights(board).values()) >= 16)
    screen = Screen(main)
    labels = [screen.at(40 * c + 12, 15) for c in range(1, 10)]
    note(all(p == (224, 224, 224) for p in labels), "analysis labels shown over the frame")
    free = heights(board)
    column = next(c for c in (4, 5, 6, 3, 7) if free[c] < 7)
    main.move(cell_point(column, free[column] + 1, 20, 20))
    time.sleep(0.3)
    first_mover_box_greyed(main, "a game")
    main.save("midgame-analysis.png")

    # Take-back: the computer's last disc and the player's before it go.
    before = sum(heights(board).values())
    main.click(TAKE_BACK)
    time.sleep(1.6)
    after = sum(heights(read_board(main)).values())
    note(after == before - 2, f"take-back: {before} discs, then {after}")

    # Held arrows repeat: level 2 -> 3 at once, 4 after 0.8 s, 5 after 1.1 s.
    run("xdotool", "mousemove", "--window", main.id, str(UP[0]), str(UP[1]), "mousedown", "1")
    time.sleep(1.25)
    run("xdotool", "mouseup", "1")
    main.save(os.path.join(WORKDIR, "level-up.png"))
    run("xdotool", "mousemove", "--window", main.id, str(DOWN[0]), str(DOWN[1]), "mousedown", "1")
    time.sleep(2.3)  # down to 1; the further ticks change nothing
    run("xdotool", "mouseup", "1")
    main.save(os.path.join(WORKDIR, "level-down.png"))
    print("look at level-up.png (5) and level-down.png (1) in " + WORKDIR, flush=True)

    # Clean games at level 1 until the player wins; the last one is the screenshot.
    main.click(ANALYSE)  # analysis off again
    main.click(START)    # "nieuw": abandons the game
    time.sleep(0.3)
    result = None
    for game in range(20):
        main.click(START)  # start
        time.sleep(0.4)
        board = play_game(main, rng)
        result = outcome(board)
        print(f"game {game + 1}: {result}", flush=True)
        if result == "player":
            break
        main.click(START)  # "nieuw": back to setup
        time.sleep(0.3)
    note(result == "player", "the player won a clean game, its line lit")
    main.move(RESTING)
    time.sleep(0.3)
    main.save("win.png")

    # The hall of fame takes the winner's name.
    main.click(FAME)
    hof = Window("^ere - galerij$")
    time.sleep(0.5)
    # No window manager here gives a new window the focus: the user's click would.
    run("xdotool", "windowfocus", "--sync", hof.id)
    run("xdotool", "type", "--delay", "60", "Tester")
    hof.click(ADD_NAME)
    time.sleep(0.5)
    hof.move((300, 40))
    time.sleep(0.3)
    hof.save("halloffame.png")
    note(first_rank_written(hof), "hall of fame: the name stands in rank 1")
    hof.click(CLOSE)
    time.sleep(0.3)

    # The help window; losing the focus hides it again.
    main.click(INFO)
    help_window = Window("^help / info$")
    time.sleep(0.8)
    help_window.save("help.png")
    run("xdotool", "windowfocus", main.id)
    time.sleep(0.5)
    visible = "IsViewable" in run("xwininfo", "-id", help_window.id)
    note(not visible, "help hidden when it lost the focus")
    bulb = (479, 84)
    main.click(ANALYSE)  # the main window takes clicks again
    time.sleep(0.3)
    lit = Screen(main).at(*bulb)
    main.click(ANALYSE)
    note(lit[0] > 200 and lit[1] > 150 and lit[2] < 100, f"main window enabled again: the bulb lit {lit}")
    app.terminate()
    app.wait()

    # A new run in the same directory still knows the name.
    app, main = start_program()
    time.sleep(1.8)
    main.click(FAME)
    hof = Window("^ere - galerij$")
    time.sleep(0.6)
    hof.save(os.path.join(WORKDIR, "halloffame-after-restart.png"))
    note(first_rank_written(hof), "after a restart in the same directory the name is still there")
    note(os.path.getsize(os.path.join(WORKDIR, "dropwell.hof")) == 2880, "dropwell.hof is 2,880 bytes")
    app.terminate()
    app.wait()


if __name__ == "__main__":
    if MODE != "dense":
        main_session()
    dense_session()
    failed = [what for ok, what in CHECKS if not ok]
    print(f"{len(CHECKS) - len(failed)} of {len(CHECKS)} checks passed")
    sys.exit(1 if failed else 0)
