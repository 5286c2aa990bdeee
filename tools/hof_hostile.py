#!/usr/bin/python3
"""Walks the hall of fame through hostile files, in the game's real window, played by
a user who is not root. For each case: a folder prepared as root, the game started
there as the player, a clean game won at level 1, the hall of fame opened (its file
loaded) and a name added (the file saved). Prints the messages shown at the load and
at the save, the winners shown before and after the name, whether the file changed,
the window-manager pings answered all the while, and the verdict.

The message boxes' texts are read through the accessibility bus, from a second
process that runs as the player and answers each box with its OK button.

Run by tools/hof-hostile.sh, which starts Xvfb, the player's session and
accessibility buses, and sets DISPLAY. Usage:
    hof_hostile.py run PROGRAM HELPER WORKDIR UID BUS RUNTIME [CASE ...]
    hof_hostile.py read-messages     (as the player)
With CASEs, only the cases whose names contain one of them.
"""
import fcntl
import hashlib
import os
import random
import select
import shutil
import subprocess
import sys
import time

READ = "kan ere-galerij niet lezen"
WRITE = "kan ere-galerij niet schrijven"
FILE = "dropwell.hof"
STRANGER = 4321  # the owner of another user's file
PING_BOUND_MS = 1000.0

# Main window points (their middles); the hall-of-fame window's table box and bands.
START, LEVEL_DOWN, FAME = (540, 404), (556, 352), (436, 404)
TABLE_LEFT, TABLE_TOP = 3, 88


def read_messages():
    """As the player: every tenth of a second, looks for a message box of the game on
    the accessibility bus. Writes "message TEXT" for each box and presses its OK, and
    "idle T" after each look that found none (T: when the look began, on the monotonic
    clock that all processes share)."""
    import pyatspi
    from a11y_tree import application, children, find, find_all, press
    from gi.repository import GLib

    answered = set()
    while True:
        while GLib.MainContext.default().iteration(False):
            pass  # the bus's news of windows come and gone
        began = time.monotonic()
        showing = False
        try:
            app = application()
            if app is not None:
                app.clear_cache()  # its windows as they are now
            windows = children(app) if app is not None else []
            if windows:  # a question that no cache answers: the game is there to answer it
                windows[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            for window in windows:
                if window.getRoleName() != "alert" or not window.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                showing = True
                if window.path in answered:
                    continue
                answered.add(window.path)
                texts = [label.name for label in find_all(window, "label") if label.name]
                print("message " + " / ".join(texts), flush=True)
                press(find(window, "push button", "OK"))
        except Exception:  # a window or the game went while it was read
            continue
        if not showing:
            print(f"idle {began:.3f}", flush=True)
        time.sleep(0.1)


# --- the cases -------------------------------------------------------------------


class Case:
    def __init__(self, name, prepare, load, save, rows, changed):
        self.name = name
        self.prepare = prepare  # (folder, world) -> nothing; may add clean-ups to the world
        self.load = list(load)  # messages at the first display
        self.save = list(save)  # messages at the added name
        self.rows = rows        # winners shown on the page before and after the name
        self.changed = changed  # whether the file (or what is at its place) changed


class Skip(Exception):
    """A case that this machine cannot set up; the message says why."""


class World:
    """What the cases share: the player, a valid file to copy, and clean-ups."""

    def __init__(self, helper, work, uid):
        self.uid = uid
        self.work = work
        self.cleanups = []
        sample = os.path.join(work, "sample")
        os.mkdir(sample)
        subprocess.run([helper, "play", sample, "Anna", "Bram", "Cas"], check=True, capture_output=True)
        with open(os.path.join(sample, FILE), "rb") as f:
            self.valid = f.read()  # three winners on page 0

    def give(self, path, mode, uid=None):
        os.chown(path, self.uid if uid is None else uid, self.uid if uid is None else uid)
        os.chmod(path, mode)

    def write(self, folder, data, mode=0o644, uid=None):
        path = os.path.join(folder, FILE)
        with open(path, "wb") as f:
            f.write(data)
        self.give(path, mode, uid)

    def mount_tmpfs(self, folder):
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size=64k,uid={self.uid},gid={self.uid},mode=0755",
                        "koldrix-hostile", folder], check=True)
        self.cleanups.append(lambda: subprocess.run(["umount", "-l", folder], check=False))

    def fill(self, folder):
        """Fills the file system up to its last byte."""
        with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
            for size in (4096, 1):
                try:
                    while f.write(b"x" * size):
                        pass
                except OSError:
                    pass

    def mount_vfat(self, folder):
        if not os.access("/dev/fuse", os.R_OK | os.W_OK):
            raise Skip("/dev/fuse cannot be used here")
        if shutil.which("fusefat") is None or shutil.which("mkfs.vfat", path="/usr/sbin:/sbin:/usr/bin") is None:
            raise Skip("mkfs.vfat (dosfstools) or fusefat is not installed")
        image = folder + ".img"
        subprocess.run(["mkfs.vfat", "-C", image, "1024"], check=True, capture_output=True)
        subprocess.run(["fusefat", "-o", "rw+,allow_other", image, folder], check=True, capture_output=True)
        self.cleanups.append(lambda: subprocess.run(["fusermount", "-u", folder], check=False))

    def hold_lock(self, folder):
        """Another program that locks the file and never lets go."""
        fd = os.open(os.path.join(folder, FILE), os.O_RDONLY)
        fcntl.flock(fd, fcntl.LOCK_EX)
        self.cleanups.append(lambda: os.close(fd))

    def clean_up(self):
        while self.cleanups:
            self.cleanups.pop()()


def resized(data, size):
    return (data * (size // len(data) + 1))[:size]


def flipped(data, at):
    return data[:at] + bytes([data[at] ^ 0x20]) + data[at + 1:]


def cases():
    def file_of(data, mode=0o644, uid=None):
        return lambda folder, world: world.write(folder, data(world) if callable(data) else data, mode, uid)

    def valid(world):
        return world.valid

    def link(target):
        return lambda folder, world: os.symlink(target, os.path.join(folder, FILE))

    def loop(folder, world):
        os.symlink("other.hof", os.path.join(folder, FILE))
        os.symlink(FILE, os.path.join(folder, "other.hof"))

    def directory(folder, world):
        os.mkdir(os.path.join(folder, FILE))

    def fifo(folder, world):
        os.mkfifo(os.path.join(folder, FILE))

    def read_only_folder(with_file):
        def prepare(folder, world):
            if with_file:
                world.write(folder, world.valid)
            world.give(folder, 0o555, uid=STRANGER)
        return prepare

    def folder_without_search(folder, world):
        world.write(folder, world.valid)
        world.give(folder, 0o600)

    def lock_held(folder, world):
        world.write(folder, world.valid)
        world.hold_lock(folder)

    def full(with_file):
        def prepare(folder, world):
            world.mount_tmpfs(folder)
            if with_file:
                world.write(folder, world.valid)
            world.fill(folder)
        return prepare

    def read_only_mount(folder, world):
        world.mount_tmpfs(folder)
        world.write(folder, world.valid)
        subprocess.run(["mount", "-o", "remount,ro", folder], check=True)

    def vfat(with_file):
        def prepare(folder, world):
            world.mount_vfat(folder)
            if with_file:
                with open(os.path.join(folder, FILE), "wb") as f:
                    f.write(world.valid)
        return prepare

    noise = random.Random(17).randbytes(2880)
    shown, reset, fresh = (3, 4), (0, 1), (0, 1)
    return [
        Case("no file", lambda folder, world: None, [], [], fresh, True),
        Case("valid file", file_of(valid), [], [], shown, True),
        Case("a directory", directory, [READ], [WRITE], reset, False),
        Case("a FIFO", fifo, [READ], [WRITE], reset, False),
        Case("link to /dev/zero", link("/dev/zero"), [READ], [WRITE], reset, False),
        Case("link to /dev/full", link("/dev/full"), [READ], [WRITE], reset, False),
        Case("link to itself", link(FILE), [READ], [WRITE], reset, False),
        Case("links in a loop", loop, [READ], [WRITE], reset, False),
        Case("size 0", file_of(b""), [], [], reset, True),
        Case("size 2879", file_of(lambda w: w.valid[:2879]), [], [], reset, True),
        Case("size 2881", file_of(lambda w: w.valid + b"\0"), [], [], shown, True),
        Case("size 1 MB", file_of(lambda w: resized(w.valid, 1 << 20)), [], [], reset, True),
        Case("random bytes", file_of(noise), [], [], reset, True),
        Case("one flipped byte", file_of(lambda w: flipped(w.valid, 1)), [], [], reset, True),
        Case("mode 0444", file_of(valid, 0o444), [], [WRITE], shown, False),
        Case("mode 0200", file_of(valid, 0o200), [READ], [WRITE], reset, False),
        Case("mode 0000", file_of(valid, 0o000), [READ], [WRITE], reset, False),
        Case("another user's file", file_of(valid, 0o644, STRANGER), [], [WRITE], shown, False),
        Case("read-only folder", read_only_folder(True), [], [], shown, True),
        Case("read-only folder, no file", read_only_folder(False), [WRITE], [WRITE], fresh, False),
        Case("folder without x", folder_without_search, [READ], [WRITE], reset, False),
        Case("lock held for ever", lock_held, [], [WRITE], shown, False),
        Case("full file system", full(True), [], [], shown, True),
        Case("full file system, no file", full(False), [WRITE], [WRITE], fresh, False),
        Case("read-only mount", read_only_mount, [], [WRITE], shown, False),
        Case("vfat", vfat(True), [], [], shown, True),
        Case("vfat, no file", vfat(False), [], [], fresh, True),
    ]


def snapshot(path):
    """What is at the path, without following it and without reading endless files."""
    try:
        info = os.lstat(path)
    except FileNotFoundError:
        return ("missing",)
    if os.path.islink(path):
        return ("link", os.readlink(path))
    if os.path.isdir(path):
        return ("directory", tuple(sorted(os.listdir(path))))
    if not os.path.isfile(path):
        return ("special", info.st_mode)
    with open(path, "rb") as f:
        return ("file", info.st_mode, hashlib.sha256(f.read()).hexdigest())


# --- the player at the window ------------------------------------------------------


class Session:
    """One run of the game in one folder, pinged throughout, its boxes read."""

    def __init__(self, program, folder, player, reader):
        from ping_probe import Probe

        self.folder = os.path.realpath(folder)
        self.probe = Probe(program, folder, launcher=player, env=dict(os.environ))
        self.reader = subprocess.Popen(reader, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        os.set_blocking(self.reader.stdout.fileno(), False)
        self.pending = b""
        self.messages = []
        self.last_idle = 0.0

    def tick(self, seconds):
        """Pings the window for `seconds`, reading what the reader tells meanwhile."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            self.probe.serve(min(0.05, left))
            self.hear()

    def hear(self):
        if not select.select([self.reader.stdout], [], [], 0)[0]:
            return
        chunk = self.reader.stdout.read() or b""
        self.pending += chunk
        *lines, self.pending = self.pending.split(b"\n")
        for line in lines:
            word, _, rest = line.decode().partition(" ")
            if word == "message":
                self.messages.append(rest)
            elif word == "idle":
                self.last_idle = max(self.last_idle, float(rest))

    def file_in_use(self):
        """Whether the game has a file of its folder open: a load or a save under way."""
        fds = f"/proc/{self.probe.app.pid}/fd"
        for fd in os.listdir(fds):
            try:
                if os.readlink(os.path.join(fds, fd)).startswith(self.folder + "/"):
                    return True
            except OSError:
                pass
        return False

    def settle(self, since, limit=40.0):
        """From `since` on, waits until the game has no file of its folder open, and
        then until it has answered the bus with no box shown: the load or save is over
        and every box of it answered."""
        end = time.monotonic() + limit
        self.tick(max(0.0, since - time.monotonic()))
        while self.file_in_use() and time.monotonic() < end:
            self.tick(0.1)
        closed = time.monotonic()
        while self.last_idle < closed and time.monotonic() < end:
            self.tick(0.1)

    def close(self):
        end = time.monotonic() + 1.0  # late answers still count
        while len(self.probe.answered) < len(self.probe.sent) and time.monotonic() < end:
            self.probe.read_answers(0.05)
        self.probe.close()
        self.reader.terminate()
        self.reader.wait()
        self.probe.d.close()


def won(cells, side):
    from ping_probe import four_in_a_row

    return four_in_a_row({cell: v if v == side else "." for cell, v in cells.items()})


def play_until_won(session, rng, games=12, limit=90.0):
    """Clean games at level 1 until the player wins one; the number of games, or None."""
    from board_rules import heights
    from ping_probe import cell_origin, choose

    probe = session.probe
    session.tick(1.8)  # the welcome text, then the setup screen
    probe.click(LEVEL_DOWN)
    session.tick(0.3)
    for game in range(1, games + 1):
        probe.click(START)
        session.tick(0.4)
        turn, clicked, started = 0, 0.0, time.monotonic()
        while time.monotonic() - started < limit:
            cells, revealing = probe.board()
            discs = sum(v != "." for v in cells.values())
            if won(cells, "X"):
                session.tick(1.0)
                return game
            if won(cells, "O") or discs == 63:
                break
            if discs == 2 * turn and not revealing:
                session.tick(0.15)
                column = choose(cells, rng.randrange(3))
                left, top = cell_origin(column, heights(cells)[column] + 1)
                probe.click((left + 20, top + 20))
                turn, clicked = turn + 1, time.monotonic()
            elif discs == 2 * turn - 2 and time.monotonic() - clicked > 3 and not revealing:
                turn -= 1  # the click came before the player's turn opened: again
            session.tick(0.1)
        session.tick(1.0)
        probe.click(START)  # "nieuw": back to the setup
        session.tick(0.4)
    return None


class FameWindow:
    def __init__(self, session):
        self.session = session
        self.window = None
        end = time.monotonic() + 10
        while self.window is None and time.monotonic() < end:
            session.tick(0.1)
            for child in session.probe.root.query_tree().children:
                try:
                    if child.get_wm_name() == "ere - galerij" and child.get_attributes().map_state != 0:
                        self.window = child
                except Exception:  # a window that went while it was asked
                    pass
        if self.window is None:
            raise RuntimeError("the hall-of-fame window did not appear")
        origin = self.window.translate_coords(session.probe.root, 0, 0)
        self.origin = (-origin.x, -origin.y)

    def rows(self):
        """The ranks of the page shown whose band holds text."""
        count = 0
        for rank in range(1, 11):
            y = TABLE_TOP + 25 * rank + 12
            row = self.session.probe.pixels(TABLE_LEFT + 28, y, 460, self.window)
            band = (0, 0, 170) if rank % 2 else (0, 0, 150)
            count += sum(pixel != band for pixel in row) > 3
        return count

    def type_name(self, name):
        """Types the name and Enter into the window; the moment Enter went out."""
        from Xlib import X, XK
        from Xlib.ext import xtest

        d = self.session.probe.d
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.flush()
        self.session.tick(0.3)
        sent = 0.0
        for key in list(name) + ["Return"]:
            code = d.keysym_to_keycode(XK.string_to_keysym(key))
            xtest.fake_input(d, X.KeyPress, code)
            xtest.fake_input(d, X.KeyRelease, code)
            d.flush()
            sent = time.monotonic()
            self.session.tick(0.05)
        return sent


def run_case(case, world, program, player, reader, rng):
    folder = os.path.join(world.work, "cases", case.name.replace(" ", "-").replace("/", "-").replace("'", ""))
    os.makedirs(folder)
    world.give(folder, 0o755)
    case.prepare(folder, world)
    path = os.path.join(folder, FILE)
    before = snapshot(path)
    session = Session(program, folder, player, reader)
    result = {"games": None, "load": [], "save": [], "rows": (None, None)}
    try:
        result["games"] = play_until_won(session, rng)
        if result["games"] is not None:
            opened = time.monotonic()
            session.probe.click(FAME)
            fame = FameWindow(session)
            session.settle(opened + 0.3)
            result["load"] = session.messages[:]
            shown_before = fame.rows()
            entered = fame.type_name("tester")
            session.settle(entered + 0.3)
            result["save"] = session.messages[len(result["load"]):]
            result["rows"] = (shown_before, fame.rows())
            session.tick(0.5)
    finally:
        session.close()
        try:
            result["changed"] = snapshot(path) != before
        finally:
            world.clean_up()
    probe = session.probe
    waits = [probe.answered[s] * 1000 for s in probe.sent if s in probe.answered]
    result["pings"] = (len(waits), len(probe.sent), max(waits) if waits else 0.0)
    return result


def verdict(case, result):
    answered, sent, longest = result["pings"]
    problems = []
    if result["games"] is None:
        problems.append("no game won")
    if result["load"] != case.load:
        problems.append("load messages")
    if result["save"] != case.save:
        problems.append("save messages")
    if tuple(result["rows"]) != tuple(case.rows):
        problems.append("winners shown")
    if result["changed"] != case.changed:
        problems.append("file " + ("changed" if result["changed"] else "unchanged"))
    if answered < sent or longest > PING_BOUND_MS:
        problems.append("pings")
    return "ok" if not problems else "FAIL: " + ", ".join(problems)


def short(messages):
    names = {READ: "lezen", WRITE: "schrijven"}
    return ", ".join(names.get(m, repr(m)) for m in messages) or "-"


def run(program, helper, work, uid, bus, runtime, wanted):
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    env = ["env", "-i", "PATH=/usr/bin:/bin", f"HOME={runtime}", f"XDG_RUNTIME_DIR={runtime}",
           f"DISPLAY={os.environ['DISPLAY']}", f"DBUS_SESSION_BUS_ADDRESS={bus}"]
    as_player = ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", *env]
    player = [*as_player, "QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"]
    reader = [*as_player, "/usr/bin/python3", os.path.abspath(__file__), "read-messages"]
    world = World(helper, work, uid)
    rng = random.Random(4)
    header = f"{'case':28s} {'at the load':12s} {'at the save':12s} {'winners':8s} {'changed':8s} " \
             f"{'pings answered, longest':24s} verdict"
    print(header, flush=True)
    print("-" * len(header), flush=True)
    chosen = [case for case in cases() if not wanted or any(w in case.name for w in wanted)]
    failed = skipped = 0
    for case in chosen:
        try:
            result = run_case(case, world, program, player, reader, rng)
            answered, sent, longest = result["pings"]
            rows = "{}->{}".format(*result["rows"]) if result["rows"][0] is not None else "-"
            judged = verdict(case, result)
            line = (f"{case.name:28s} {short(result['load']):12s} {short(result['save']):12s} {rows:8s} "
                    f"{'yes' if result['changed'] else 'no':8s} {f'{answered}/{sent}, {longest:.0f} ms':24s} {judged}")
        except Skip as reason:
            skipped += 1
            print(f"{case.name:28s} skipped: {reason}", flush=True)
            continue
        except Exception as error:  # one broken case does not stop the walk
            judged = "FAIL"
            line = f"{case.name:28s} FAIL: {error}"
        failed += judged != "ok"
        print(line, flush=True)
    print(f"{len(chosen) - failed - skipped} of {len(chosen)} cases as they should be"
          + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "read-messages":
        read_messages()
        return 0
    if len(sys.argv) >= 8 and sys.argv[1] == "run":
        program, helper, work, uid, bus, runtime = sys.argv[2:8]
        return run(program, helper, work, int(uid), bus, runtime, sys.argv[8:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
