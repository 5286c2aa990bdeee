"""The game as the accessibility bus shows it, for the scripts that drive it there.

Run with the system's Python (it has gi and pyatspi) inside
tools/accessibility-session.sh, which starts the game and sets KOLDRIX_WINDOW.
"""
import os
import re
import subprocess
import time

import pyatspi

from board_rules import heights


def wait_for(what, timeout=20.0, step=0.1):
    """The first true value of what(), or None after `timeout` seconds."""
    end = time.time() + timeout
    while True:
        try:
            value = what()
        except Exception:  # an object that went away while it was read
            value = None
        if value:
            return value
        if time.time() > end:
            return None
        time.sleep(step)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "koldrix":
            return app
    return None


def window(title, timeout=20.0):
    """The game's window with this title, once it shows."""
    def find():
        app = application()
        if app is None:
            return None
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None
    return wait_for(find, timeout)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def find(node, role, name=None):
    """The first node under `node` (itself included) in this role (and with this name)."""
    if node.getRoleName() == role and (name is None or node.name == name):
        return node
    for child in children(node):
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def find_all(node, role):
    found = [node] if node.getRoleName() == role else []
    for child in children(node):
        found += find_all(child, role)
    return found


def press(node):
    """Does the node's first action (press, or toggle), as a screen reader does."""
    node.queryAction().doAction(0)


def labelled_by(node):
    """The names of what labels the node."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def newest_notice(frame):
    bar = find(frame, "status bar")
    if bar is None or bar.childCount == 0:
        return ""
    return bar.getChildAtIndex(0).name


CELL = re.compile(r"^kolom ([1-9]), rij ([1-7]): (leeg|rood|blauw|markering)(, vier op een rij)?$")


def board(frame):
    """The board read from its table: {(column, row): "X"/"O"/"."}, a mark "!" on the
    discs of a winning line, as board_rules has it."""
    table = find(frame, "table", "speelbord")
    cells = {}
    for cell in children(table):
        m = CELL.match(cell.name)
        if m is None:
            raise ValueError("a cell named %r" % cell.name)
        side = {"rood": "O", "blauw": "X"}.get(m.group(3), ".")
        cells[(int(m.group(1)), int(m.group(2)))] = side + ("!" if m.group(4) else "")
    return cells


def discs(cells):
    return sum(heights(cells).values())


def key(name, title=None, focus=True):
    """A key as the window system delivers it, to the game's main window or the window
    with this title. There is no window manager: the window is given the focus first,
    unless `focus` is false (it has it already; giving it again tells a screen reader
    of a change of focus, which ends its flat review)."""
    if focus:
        target = os.environ["KOLDRIX_WINDOW"]
        if title is not None:
            found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)], capture_output=True,
                                   text=True)
            target = found.stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", target], check=False)
    subprocess.run(["xdotool", "key", name], check=True)
