"""The game through the real accessibility bus, in a real window: what a screen
reader finds there. Run by bus_check.sh inside tools/accessibility-session.sh.

Checks the names of all controls and the captions that label the values, a few
moves played with digit keys and the board's 63 cells after them, the analysis
readout shown by its button's action and labelled by column, and visible to a reader
that listened all along (listening_reader.py), the hall of fame's ten
places and its spoken page change, and the help window's text box without its store
of lines. Prints one line per check; exits 1 when one fails.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import pyatspi

from a11y_tree import (board, children, discs, find, find_all, key, labelled_by, newest_notice, press,
                       wait_for, window)
from board_rules import heights
from check_lines import Checks

check = Checks()


def turn_spoken(frame):
    """The player's turn, with the analysis readout after it while the analysis is on."""
    return re.search(r"doe een zet(\. analyse: [^.]*)?$", newest_notice(frame)) is not None


main = window("KOLDRIX 4.0N")
if not check(main is not None, "the main window is on the bus"):
    sys.exit(1)
check(main.getRoleName() == "frame", "the main window is a frame")
check(wait_for(lambda: newest_notice(main) == "kies level/strategie en start", 10) is not None,
      "the setup message was spoken")

# --- Names of the controls, and the captions of the values ---
buttons = {b.name for b in find_all(main, "push button")}
for name in ("level hoger", "level lager", "strategie hoger", "strategie lager", "zet terug", "ere-galerij", "start",
             "info"):
    check(name in buttons, "a button named %r" % name)
unnamed = [b for b in find_all(main, "push button") if not b.name]
check(not unnamed, "no button without a name")
check(find(main, "check box", "analyse") is not None, "the analysis button is named")
for caption, value in (("level", "2"), ("strategie", "0, random"), ("zet", "0")):
    labels = [l for l in find_all(main, "label") if l.name == value and caption in labelled_by(l)]
    check(len(labels) == 1, "the value %r is labelled %r" % (value, caption))
combo = find(main, "combo box")
check(combo is not None and "eerste zet" in labelled_by(combo), "the first-mover box is labelled 'eerste zet'")

# --- A few moves with digit keys, the analysis on by its action ---
press(find(main, "check box", "analyse"))
analysis = [l for l in find_all(main, "label") if re.match(r"^kolom [1-9]: ", l.name)]
check(len(analysis) == 9, "nine analysis labels")
check(wait_for(lambda: all(l.getState().contains(pyatspi.STATE_SHOWING) for l in analysis), 5) is not None,
      "the analysis button's action shows the labels")
press(find(main, "push button", "start"))
check(wait_for(lambda: turn_spoken(main), 10) is not None, "the player's turn was spoken")
played = []
for column in (5, 5, 4):
    before = discs(board(main))
    key(str(column))
    played.append(column)
    if not check(wait_for(lambda: discs(board(main)) == before + 2 and turn_spoken(main), 30) is not None,
                 "after the digit %d the computer moved and the turn was spoken" % column):
        break

cells = board(main)
table = find(main, "table", "speelbord")
check(table.queryTable().nRows == 7 and table.queryTable().nColumns == 9 and table.childCount == 63,
      "the board is a table of 7 rows by 9 columns, 63 cells")
check(table.queryTable().getAccessibleAt(6, 0).name.startswith("kolom 1, rij 1:"),
      "the table's bottom row is the board's row 1")
check(list(cells.values()).count("X") == 3 and list(cells.values()).count("O") == 3,
      "three blue and three red cells after three moves each")
check(all(cells[(c, r)] != "." for c in range(1, 10) for r in range(1, heights(cells)[c] + 1))
      and all(cells[(c, r)] == "." for c in range(1, 10) for r in range(heights(cells)[c] + 1, 8)),
      "the discs stand on one another from row 1")
check(cells[(5, 1)] == "X", "the first digit's disc is blue at column 5, row 1")
spoken = newest_notice(main)
m = re.match(r"^computer: kolom ([1-9]), rij ([1-7])\. doe een zet\. analyse: [^.]*$", spoken)
check(m is not None and cells[(int(m.group(1)), int(m.group(2)))] == "O",
      "the computer's move was spoken with its column, its cell is red, and the readout came after (%r)" % spoken)

names = [l.name for l in analysis]
meaning = re.compile(r"^kolom [1-9]: (winst in \d+ zetten?|verlies in \d+|geen uitslag|leeg)$")
check(all(meaning.match(n) for n in names) and any(not n.endswith("leeg") for n in names),
      "the analysis readout is labelled by column and meaning: %s" % "; ".join(names))

# --- A reader that listened all along, and read the labels while they were hidden ---
press(find(main, "check box", "analyse"))
check(wait_for(lambda: not any(l.getState().contains(pyatspi.STATE_SHOWING) for l in find_all(main, "label")
                               if re.match(r"^kolom [1-9]: ", l.name)), 5) is not None, "the analysis is off again")
reader = subprocess.run(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           "listening_reader.py")],
                        capture_output=True, text=True, timeout=60)
print(reader.stdout, end="", flush=True)
check(reader.returncode == 0, "a listening reader sees the labels shown" + (": " + reader.stderr if reader.stderr else ""))

# --- The hall of fame ---
press(find(main, "push button", "ere-galerij"))
fame = window("ere - galerij")
if check(fame is not None, "the hall of fame opened"):
    places = find(fame, "table", "winnaars KOLDRIX")
    check(places is not None and places.queryTable().nRows == 10 and places.queryTable().nColumns == 5,
          "the hall of fame is a table of ten places by five columns")
    if places is not None:
        rows = [[places.queryTable().getAccessibleAt(r, c).name for c in range(5)] for r in range(10)]
        check(all(row[0] == str(r + 1) for r, row in enumerate(rows)), "the places are ranked 1 to 10")
        check(all(row[1] == "leeg" for row in rows), "an empty hall of fame has ten empty places")
        headings = [places.queryTable().getColumnDescription(c) for c in range(5)]
        check(headings == ["plaats", "naam", "level", "zetten", "datum"], "the columns are %s" % headings)
    for name in ("strategie lager", "strategie hoger", "sluiten"):
        check(find(fame, "push button", name) is not None, "the hall of fame has a button %r" % name)
    check("strategie" in labelled_by(find(fame, "label", "0")), "the page number is labelled 'strategie'")
    check("naam" in labelled_by(find(fame, "text")), "the name field is labelled 'naam'")
    press(find(fame, "push button", "strategie hoger"))
    check(wait_for(lambda: newest_notice(fame) == "strategie 1: geen namen", 5) is not None,
          "the page change was spoken")
    press(find(fame, "push button", "sluiten"))
    check(wait_for(lambda: window("ere - galerij", 0.1) is None, 5) is not None, "the hall of fame closed")

# --- The help window ---
press(find(main, "push button", "info"))
helpwindow = window("help / info")
if check(helpwindow is not None, "the help window opened"):
    check(not find_all(helpwindow, "list") and not find_all(helpwindow, "list item"),
          "the help window's store of lines is not in the tree")
    text = find(helpwindow, "text", "help / info")
    check(text is not None and text.queryText().characterCount > 100, "the help text box holds the text")
    if text is not None:
        reading = text.queryText()
        first = reading.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
        check("KOLDRIX" in first[0], "the text box reads line by line: %r" % first[0].strip())
        key("Down", "help / info")
        second = reading.getText(0, -1).index("\n") + 1
        moved = wait_for(lambda: reading.caretOffset == second, 5)
        check(moved is not None, "the Down key moves the caret to the second line, where a reader reads on")

check.finish()
