"""The game by keys alone, in a real window: real key events through xdotool, read
back through the accessibility bus. Run by bus_check.sh inside
tools/accessibility-session.sh.

A focused button answers the space bar and Return in the player's turn too, while
the window's key preview keeps the characters: the space bar on "zet terug" takes
back two moves, Return on "nieuw" ends the game, the space bar on a level arrow steps
only outside the player's turn. A screen reader's toggle of "analyse" given while the
computer searches at level 8 waits until its disc has landed. Prints one line per
check; exits 1 when one fails.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import pyatspi

from a11y_tree import board, discs, find, find_all, key, labelled_by, newest_notice, press, wait_for, window
from board_rules import heights
from check_lines import Checks

check = Checks()


def has_focus(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)


def tab_to(name):
    """Presses Tab until the button with this name has the focus."""
    for _ in range(16):
        if has_focus(find(main, "push button", name)):
            return True
        key("Tab", focus=False)
    return has_focus(find(main, "push button", name))


def level():
    return next(l.name for l in find_all(main, "label") if "level" in labelled_by(l))


def players_turn(count):
    """Waits until `count` discs stand and the player's turn has been spoken."""
    return wait_for(lambda: discs(board(main)) == count and newest_notice(main).endswith("doe een zet"), 30)


def stays(test, seconds=0.6):
    """Whether test() holds all the while (the keys given have been handled by then)."""
    end = time.time() + seconds
    while time.time() < end:
        if not test():
            return False
        time.sleep(0.05)
    return test()


main = window("KOLDRIX 4.0N")
if not check(main is not None, "the main window is on the bus"):
    sys.exit(1)
check(wait_for(lambda: newest_notice(main) == "kies level/strategie en start", 10) is not None, "setup")
key("shift")  # the window takes the keyboard

# --- Outside the player's turn the space bar steps a focused arrow, Return presses "start" ---
if check(tab_to("level hoger"), "Tab reaches the level's up arrow"):
    key("space")
    check(wait_for(lambda: level() == "3", 5) is not None, "the space bar on the arrow in setup: level 3")
if check(tab_to("start"), "Tab reaches start"):
    key("Return")
    check(players_turn(0) is not None, "Return on a focused start begins the game")

for count, column in ((2, "5"), (4, "4")):
    key(column)
    check(players_turn(count) is not None, "the digit %s: the player's disc and the computer's" % column)

# --- In the player's turn ---
if check(tab_to("level hoger"), "Tab reaches the level's up arrow in the player's turn"):
    key("space")
    check(stays(lambda: level() == "3" and discs(board(main)) == 4), "the space bar on the arrow does not step")
if check(tab_to("zet terug"), "Tab reaches zet terug"):
    key("space")
    check(players_turn(2) is not None, "the space bar on a focused zet terug takes back two moves")
if check(tab_to("nieuw"), "Tab reaches nieuw"):
    key("Return")
    check(wait_for(lambda: newest_notice(main) == "kies level/strategie en start" and discs(board(main)) == 0
                   and find(main, "push button", "start") is not None, 10) is not None,
          "Return on a focused nieuw ends the game")

# --- A screen reader's toggle during the computer's search at level 8 ---
if check(tab_to("level hoger"), "Tab reaches the level's up arrow again"):
    for _ in range(5):
        key("space")
    check(wait_for(lambda: level() == "8", 5) is not None, "level 8")
if check(tab_to("start"), "Tab reaches start again"):
    key("space")
    check(players_turn(0) is not None, "the space bar on a focused start begins the game")
key("5")
check(players_turn(2) is not None, "the first move")
analyse = find(main, "check box", "analyse")


def analysis_on():
    return analyse.getState().contains(pyatspi.STATE_CHECKED)


# While the game holds the thread it answers the bus between its steps: what is
# watched then is read straight from its objects, found beforehand (a search of the
# whole window takes too long). The computer's disc lands on the next free cell of a
# column: those nine cells are watched.
bar = find(main, "status bar")
height = heights(board(main))
height[5] += 1
table = find(main, "table", "speelbord")
free = [table.queryTable().getAccessibleAt(7 - (height[c] + 1), c - 1) for c in range(1, 10) if height[c] < 7]


def computer_disc_landed():
    return any(not cell.name.endswith(": leeg") for cell in free)


key("5")  # move 3; the computer's move 4 is searched
if check(wait_for(lambda: bar.getChildAtIndex(0).name.endswith("computer zoekt"), 10, 0.01) is not None,
         "the computer searches"):
    press(analyse)
    before_disc = not computer_disc_landed()
    seen = []  # (disc landed, analysis on) while the computer moves
    while True:
        now = (computer_disc_landed(), analysis_on())
        seen.append(now)
        if now[1] or len(seen) > 400:
            break
        time.sleep(0.01)
    check(before_disc, "the toggle was given before the computer's disc came")
    check(not any(on and not landed for landed, on in seen), "the analysis stayed off until the disc landed")
    check(seen[-1] == (True, True), "then the toggle switched it on")
    check(wait_for(lambda: all(l.getState().contains(pyatspi.STATE_SHOWING) for l in find_all(main, "label")
                               if l.name.startswith("kolom ")), 5) is not None, "and the labels show")

# --- Alt+A switches the analysis from the keyboard ---
players_turn(4)
key("alt+a")
check(wait_for(lambda: not analysis_on(), 5) is not None, "Alt+A switches the analysis off")
check(stays(lambda: discs(board(main)) == 4), "and drops no disc")

check.finish()
