"""Plays a short game with the keyboard while Orca listens, and prints what Orca would
have said: the transcript. Run by tools/screen-reader-check.sh.

The player moves to the level arrow with Tab and raises the level with the space bar,
moves on to "start" and presses it, then plays digit keys, each once Orca has said
that it is the player's turn: always the middle column while it has room, then the
next one to the left, so that the computer wins soon. After the player's second move
it takes the moves back once, as a screen reader does, by the button's action. The
board is read from the accessibility bus, as a screen reader reads it.

Exits 1 unless the transcript tells the computer's moves, the player's turn and the
result.
"""
import os
import re
import sys
import time

from a11y_tree import board, find, key, press, wait_for, window
from board_rules import heights

LOG = os.environ["KOLDRIX_SPEECH_LOG"]
START = time.time()
KEYS = []  # (time, key) as pressed, for the transcript


def spoken():
    """Orca's lines so far: (seconds since the start, text)."""
    lines = []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = re.sub(r"\s*\{'established'.*\}\s*$", "", line.rstrip("\n"))  # a key's voice settings
            m = re.match(r"^(\d+-\d+-\d+ \d+:\d+:\d+),(\d+) SPEECH OUTPUT: '(.*)'$", line)
            if m:
                at = time.mktime(time.strptime(m.group(1), "%Y-%m-%d %H:%M:%S")) + int(m.group(2)) / 1000.0
                lines.append((at, m.group(3)))
    return lines


def said_since(count, test, timeout=40.0):
    """Waits until Orca says a line, after its first `count` lines, that passes test."""
    return wait_for(lambda: next((text for _, text in spoken()[count:] if test(text)), None), timeout)


def press_key(name):
    KEYS.append((time.time(), name))
    key(name)


def tab_to(name):
    """Presses Tab until Orca names this button."""
    for _ in range(16):
        count = len(spoken())
        press_key("Tab")
        heard = said_since(count, lambda t: " push button" in t, 5)
        if heard is not None and heard.startswith(name + " push button"):
            return True
    return False


RESULT = re.compile(r"computer wint|je hebt gewonnen|einde spel")

main = window("KOLDRIX 4.0N")
if said_since(0, lambda t: t.startswith("kies level/strategie"), 30) is None:
    print("Orca did not speak the setup message", file=sys.stderr)
    sys.exit(1)
if not tab_to("level hoger"):
    sys.exit("Tab never reached the level's arrow")
count = len(spoken())
press_key("space")
said_since(count, lambda t: t.startswith("level 3"), 10)
if not tab_to("start"):
    sys.exit("Tab never reached the start button")
count = len(spoken())
press_key("space")

moves = 0
while True:
    heard = said_since(count, lambda t: t.endswith("doe een zet.") or RESULT.search(t), 60)
    count = len(spoken())
    if heard is None or RESULT.search(heard):
        break
    if moves == 2:
        press(find(main, "push button", "zet terug"))  # as a screen reader presses it
        moves += 1
        continue
    room = heights(board(main))
    column = next(c for c in (5, 4, 3, 2, 1, 6, 7, 8, 9) if room[c] < 7)
    press_key(str(column))
    moves += 1
time.sleep(1.5)  # the last words

lines = spoken()
print("What Orca would have said (seconds from the start; keys pressed in brackets):")
events = [(at, "  [%s]" % name) for at, name in KEYS] + [(at, "  %s" % text) for at, text in lines]
first = min(at for at, _ in events)
for at, text in sorted(events, key=lambda e: e[0]):
    print("%6.2f %s" % (at - first, text))

texts = [text for _, text in lines]
told = {
    "the computer's moves": any(re.match(r"computer: kolom [1-9], rij [1-7]", t) for t in texts),
    "the player's turn": any(t.endswith("doe een zet.") for t in texts),
    "the search": any("computer zoekt" in t for t in texts),
    "the result": any(RESULT.search(t) for t in texts),
}
for what, ok in told.items():
    print("%s %s" % ("ok   " if ok else "MISSING", what))
sys.exit(0 if all(told.values()) else 1)
