"""A screen reader that listens all along, as Orca does: its main loop runs, so it
keeps what it has read of each object and learns of changes only from the game's
events. It hears the analysis labels while they are hidden (their texts change at
the computer's turn), then switches the analysis on by its button's action: the
nine labels must then read as visible, showing and named by column. Run by
bus_check.py in the player's turn with the analysis off. Prints one line per check;
exits 1 when one fails.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import pyatspi
from gi.repository import GLib

from a11y_tree import board, find, find_all, key, newest_notice, press, window
from board_rules import heights
from check_lines import Checks

NAMED = re.compile(r"^kolom [1-9]: ")
PLAYERS_TURN = re.compile(r"doe een zet(\. analyse: .*)?$")
heard_hidden = set()
done = []
check = Checks()


def heard(event):
    """Reads what it hears of, and keeps it, as a screen reader does."""
    try:
        if NAMED.match(event.source.name or "") and not event.source.getState().contains(pyatspi.STATE_SHOWING):
            heard_hidden.add(event.source.name.split(":")[0])
    except Exception:  # an object gone meanwhile
        pass


def stop(after_ms):
    GLib.timeout_add(after_ms, lambda: pyatspi.Registry.stop())


main = window("KOLDRIX 4.0N")
column = next(c for c in (1, 2, 3, 4, 5, 6, 7, 8, 9) if heights(board(main))[c] < 7)
pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
# Orca listens to changes of "showing", not of "visible".
pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")


def move():
    key(str(column))
    GLib.timeout_add(100, after_the_computer)
    return False


waited = [0]


def after_the_computer():
    """Once it is the player's turn again, switches the analysis on."""
    waited[0] += 1
    if not PLAYERS_TURN.search(newest_notice(main)) and waited[0] < 300:
        return True
    check(len(heard_hidden) > 0, "heard labels while they were hidden: %s" % ", ".join(sorted(heard_hidden)))
    press(find(main, "check box", "analyse"))
    GLib.timeout_add(1000, read_labels)
    return False


def read_labels():
    done.append(True)
    labels = [l for l in find_all(main, "label") if NAMED.match(l.name)]
    states = [l.getState() for l in labels]
    check(len(labels) == 9, "nine analysis labels")
    check(all(s.contains(pyatspi.STATE_VISIBLE) and s.contains(pyatspi.STATE_SHOWING) for s in states),
          "switched on, they are visible and showing to a reader that listened all along")
    pyatspi.Registry.stop()
    return False


GLib.timeout_add(300, move)
stop(40000)
pyatspi.Registry.start()
check(bool(done), "the labels were read in time")
check.finish()
