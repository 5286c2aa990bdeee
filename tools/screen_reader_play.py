"""Plays with the keyboard alone while Orca listens, and prints what Orca would have
said: the transcript. Run by tools/screen-reader-check.sh.

First game, at level 2: Alt+A switches the analysis on, Tab and the space bar start
the game, digit keys make two moves, and the readout is heard after the computer's
turn. The space bar on "zet terug" takes the moves back; Orca's "read status bar"
(Insert+KP_Enter twice) says that news again, and its flat review reads the top line
with the analysis labels. The board takes the focus last in the Tab order and the
arrow keys walk its cells; Return on "nieuw" ends the game and Alt+A switches the
analysis off. Second game, at level 1: played to a win, each move the choice of the
engine beside the game (koldrix-analyse, looking further ahead than the computer),
and the place earned is heard; the space bar on "ere-galerij" opens the hall of
fame, the name is typed, Return adds it and its place is heard.

The player waits for Orca's words before each key. Exits 1 unless the transcript
tells all of this.
"""
import os
import re
import subprocess
import sys
import time

from a11y_tree import board, key, wait_for, window
from board_rules import heights, player_choices

LOG = os.environ["KOLDRIX_SPEECH_LOG"]
ANALYSE = os.path.join(os.path.dirname(os.environ["KOLDRIX_PROGRAM"]), "koldrix-analyse")
NAME = "Anna"
KEYS = []  # (time, key) as pressed, for the transcript


def spoken():
    """Orca's lines so far: (seconds since the epoch, text)."""
    lines = []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = re.sub(r"\s*\{'established'.*\}\s*$", "", line.rstrip("\n"))  # a key's voice settings
            m = re.match(r"^(\d+-\d+-\d+ \d+:\d+:\d+),(\d+) SPEECH OUTPUT: '(.*)'$", line)
            if m:
                at = time.mktime(time.strptime(m.group(1), "%Y-%m-%d %H:%M:%S")) + int(m.group(2)) / 1000.0
                lines.append((at, m.group(3)))
    return lines


def heard(test, since=0, timeout=40.0):
    """Waits until Orca says a line, after its first `since` lines, that passes test."""
    return wait_for(lambda: next((text for _, text in spoken()[since:] if test(text)), None), timeout)


def press(name, title=None, focus=False):
    """A key, once Orca has had a moment for what it said last."""
    KEYS.append((time.time(), name))
    key(name, title, focus)


def tab_to(starts, title=None):
    """Presses Tab until Orca names what has the focus with one of these beginnings."""
    for _ in range(16):
        count = len(spoken())
        press("Tab", title)
        heard(lambda t: t.strip() != "tab", count, 3)  # past the key's own echo
        time.sleep(0.05)
        if any(t.startswith(starts) for _, t in spoken()[count:]):
            return True
    return False


def press_on(button, key, what):
    """Tabs to the button (ends the check when Tab never reaches it) and presses the
    key there; returns how many lines had been spoken before the key."""
    if not tab_to(button):
        sys.exit("Tab never reached " + what)
    count = len(spoken())
    press(key)
    return count


PLAYERS_TURN = re.compile(r"doe een zet")
RESULT = re.compile(r"computer wint|je hebt gewonnen|einde spel")


def computer_moves(before, after):
    """The columns of the red discs on `after` that `before` had not."""
    return [c for (c, r), side in after.items() if side.startswith("O") and before[(c, r)] == "."]


def engine_choice(moves, cells):
    """The column the engine would play for the player after `moves`."""
    if os.access(ANALYSE, os.X_OK):
        out = subprocess.run([ANALYSE, "--level", "5", "--strategy", "7", "--", moves or "-"], capture_output=True,
                             text=True).stdout.split()
        if len(out) > 1 and out[0] == "column":
            return int(out[1])
    forced, pool = player_choices(cells)  # without the engine: win, block, else the middle
    return forced if forced is not None else min(pool, key=lambda c: abs(c - 5))


def play_to_the_end():
    """Plays one game from the player's first turn, just spoken, to its end, by the
    engine's choices; returns the result line."""
    moves = ""
    cells = board(main)
    while True:
        column = engine_choice(moves, cells)
        moves += str(column)
        cells[(column, heights(cells)[column] + 1)] = "X"
        count = len(spoken())
        press(str(column))
        said = heard(lambda t: PLAYERS_TURN.search(t) or RESULT.search(t), count, 60)
        now = board(main)
        moves += "".join(str(c) for c in computer_moves(cells, now))
        cells = now
        if said is None or RESULT.search(said):
            return said


main = window("KOLDRIX 4.0N")
if heard(lambda t: t.startswith("kies level/strategie"), 0, 30) is None:
    sys.exit("Orca did not speak the setup message")
time.sleep(0.5)
press("alt+a", focus=True)
heard(lambda t: "analyse aan" in t)
press_on("start push button", "space", "the start button")
heard(PLAYERS_TURN.search)
for column in ("5", "4"):
    count = len(spoken())
    press(column)
    heard(lambda t: PLAYERS_TURN.search(t) or RESULT.search(t), count, 60)
time.sleep(0.5)

# The news again, and the analysis labels in flat review's top line.
count = len(spoken())
KEYS.append((time.time(), "Insert+KP_Enter, twice"))
subprocess.run(["xdotool", "key", "--delay", "150", "Insert+KP_Enter", "Insert+KP_Enter"], check=True)
heard(lambda t: PLAYERS_TURN.search(t), count + 1, 5)
press("KP_Subtract")
time.sleep(0.6)
count = len(spoken())
press("Insert+KP_Home")
heard(lambda t: t.startswith("kolom 1: "), count, 5)
press("KP_Subtract")
time.sleep(0.6)

count = press_on("zet terug push button", "space", "zet terug")
heard(lambda t: t.startswith("zet terug:"), count, 20)
heard(PLAYERS_TURN.search, count, 20)

if tab_to("speelbord"):
    for name in ("Left", "Up", "Right"):
        count = len(spoken())
        press(name)
        heard(lambda t: t.startswith("kolom "), count, 5)
        time.sleep(0.3)
count = press_on("nieuw push button", "Return", "nieuw")
heard(lambda t: t.startswith("kies level/strategie"), count, 10)
press("alt+a")
heard(lambda t: "analyse uit" in t)

# The second game, clean, at level 1, to a win.
count = press_on("level lager push button", "space", "the level's down arrow")
heard(lambda t: t.startswith("level 1"), count, 10)
result = None
for game in range(3):
    count = press_on(("start push button", "nieuw push button"), "space", "start")
    heard(lambda t: PLAYERS_TURN.search(t) or t.startswith("kies level"), count, 10)
    if spoken()[-1][1].startswith("kies level"):  # "nieuw" after a lost game: once more
        press("space")
        heard(PLAYERS_TURN.search, len(spoken()) - 1, 10)
    result = play_to_the_end()
    if result is not None and "je hebt gewonnen" in result:
        break
time.sleep(1)

# The hall of fame takes the name.
if tab_to("ere-galerij push button"):
    count = len(spoken())
    press("space")
    if heard(lambda t: t.startswith("naam"), count, 10) is not None:
        KEYS.append((time.time(), "typed " + NAME))
        subprocess.run(["xdotool", "type", "--delay", "80", NAME], check=True)
        time.sleep(0.5)
        press("Return")
        heard(lambda t: t.startswith("naam toegevoegd"), count, 10)
        time.sleep(0.5)
        if tab_to("sluiten push button"):
            press("space")
time.sleep(1)  # the last words

lines = spoken()
print("What Orca would have said (seconds from the start; keys pressed in brackets):")
events = [(at, "  [%s]" % name) for at, name in KEYS] + [(at, "  %s" % text) for at, text in lines]
first = min(at for at, _ in events)
for at, text in sorted(events, key=lambda e: e[0]):
    print("%6.2f %s" % (at - first, text))

texts = [text for _, text in lines]
told = {
    "the analysis switched on by Alt+A": any("analyse aan" in t for t in texts),
    "the readout after the computer's move": any(re.search(r"doe een zet\. analyse: ", t) for t in texts),
    "the hall of fame barred by the analysis": any("geen ere-galerij: analyse gebruikt" in t for t in texts),
    "the status bar read again": any(t.startswith("statusbar") for t in texts),
    "the analysis labels in flat review": any(re.match(r"^kolom 1: ", t) for t in texts),
    "the take-back by the space bar": any(t.startswith("zet terug:") for t in texts),
    "the board walked cell by cell": any(re.match(r"^kolom [1-9], rij [1-7]: \w+\.?$", t) for t in texts),
    "the game ended by Return on nieuw": sum(t.startswith("kies level/strategie") for t in texts) >= 2,
    "level 1": any(t.startswith("level 1") for t in texts),
    "the computer's moves": any(re.match(r"computer: kolom [1-9], rij [1-7]", t) for t in texts),
    "the search": any("computer zoekt" in t for t in texts),
    "the win": any("je hebt gewonnen" in t for t in texts),
    "the place earned": any(re.search(r"ere-galerij: plaats \d+ verdiend", t) for t in texts),
    "the name added and its place": any(re.search(r"naam toegevoegd: %s, plaats \d+" % NAME, t) for t in texts),
}
for what, ok in told.items():
    print("%s %s" % ("ok   " if ok else "MISSING", what))
sys.exit(0 if all(told.values()) else 1)
