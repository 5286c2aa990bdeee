#!/usr/bin/env python3
"""Starts the game on each desktop that Debian's packages can run nested on Xvfb and
checks it there with the pointer and the screen as a player would; prints a table.

Run by tools/desktop-matrix.sh. Usage:
    desktop_matrix.py KOLDRIX WINDOW-PICTURES WORKDIR DESKTOP...
DESKTOP: openbox, kwin_x11 (X11 window managers on Xvfb), mutter, kwin_wayland,
sway (Wayland compositors nested in a window on Xvfb; sway as a user who is not
root). Every process started is ended before the next desktop.
"""
import os
import pwd
import shutil
import signal
import subprocess
import sys
import time

KOLDRIX, PICTURES, WORK = sys.argv[1:4]
DESKTOPS = sys.argv[4:]
OUTPUT = (1024, 768)
SWAY_USER = "koldrix-matrix"

# Window points (design pixels) of the main window and the hall of fame.
FAME, INFO, START = (436, 404), (541, 24), (540, 404)
HOF_CLOSE = (576, 356)
CELL_COLUMN = 5  # the player's first disc goes into column 5, row 1


def cell_middle(column, row):
    return (8 + 40 * column + 20, 3 + 320 - 40 * row + 20)


def cell_sample(column, row):  # a point of the disc's face, off its letter
    return (8 + 40 * column + 8, 3 + 320 - 40 * row + 20)


class Picture:
    """Raw 8-bit RGB pixels of a PNG or of a screen grab."""

    def __init__(self, data):
        parts = data.split(maxsplit=4)
        self.width, self.height = int(parts[1]), int(parts[2])
        self.pixels = parts[4][: 3 * self.width * self.height]

    @classmethod
    def of_file(cls, path):
        return cls(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout)

    @classmethod
    def of_screen(cls, display):
        return cls(subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                                  check=True, capture_output=True, timeout=60).stdout)

    def row(self, y, x, length):
        start = 3 * (y * self.width + x)
        return self.pixels[start:start + 3 * length]

    def at(self, x, y):
        return tuple(self.row(y, x, 1))

    def find(self, segment):
        """The first place where a row holds `segment`, as (x, y)."""
        for y in range(self.height):
            row = self.pixels[3 * y * self.width:3 * (y + 1) * self.width]
            x = row.find(segment)
            while x >= 0 and x % 3:
                x = row.find(segment, x + 1)
            if x >= 0:
                return (x // 3, y)
        return None


class Key:
    """A strip of a window's own picture that shows on the screen pixel for pixel."""

    def __init__(self, picture, x, y, length):
        self.x, self.y, self.segment = x, y, picture.row(y, x, length)

    def origin_in(self, screen):
        found = screen.find(self.segment)
        return None if found is None else (found[0] - self.x, found[1] - self.y)


def busy_row(picture, x, length, rows):
    """The first row of `rows` whose strip is not one flat colour (text, say)."""
    for y in rows:
        strip = picture.row(y, x, length)
        if len({strip[i:i + 3] for i in range(0, len(strip), 3)}) > 8:
            return y
    return rows[0]


def classify(rgb):
    r, g, b = rgb
    if b > r + 20:
        return "blue"
    if r > b + 20:
        return "red"
    return "empty"


class Desktop:
    def __init__(self, name):
        self.name = name
        self.processes = []
        self.dir = os.path.join(WORK, name)
        os.makedirs(self.dir, exist_ok=True)
        self.runtime = os.path.join(self.dir, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.as_user = []
        self.game_env = {}

    def spawn(self, args, env, log, user=False):
        prefix = self.as_user if user else []
        with open(os.path.join(self.dir, log), "w") as out:
            process = subprocess.Popen(prefix + args, env=env, stdout=out, stderr=subprocess.STDOUT,
                                       cwd=self.dir, start_new_session=True)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes = []

    def start_outer(self):
        read, write = os.pipe()
        env = dict(os.environ)
        process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                                    "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env=env, start_new_session=True)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        number = number.decode().strip()
        self.processes.append(process)
        self.display = ":" + number
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY")}
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             capture_output=True, text=True, env=self.env).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])

    def end(self):
        self.stop()
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except (ProcessLookupError, AttributeError):
            pass

    def wait_for(self, test, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if test():
                return True
            time.sleep(0.2)
        return False

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env={**self.env, "DISPLAY": self.display},
                              capture_output=True, text=True).stdout

    def click(self, point, double=False):
        self.xdotool("mousemove", point[0], point[1])
        time.sleep(0.15)
        self.xdotool("click", *(["--repeat", 2, "--delay", 80] if double else []), 1)

    def start(self):
        """Starts the desktop; returns why it cannot start, or None."""
        self.start_outer()
        env = dict(self.env)
        if self.name == "openbox":
            self.spawn(["openbox", "--sm-disable"], env, "desktop.log")
            self.game_env = {**env, "QT_QPA_PLATFORM": "xcb"}
        elif self.name == "kwin_x11":
            self.spawn(["kwin_x11"], env, "desktop.log")
            self.game_env = {**env, "QT_QPA_PLATFORM": "xcb"}
        elif self.name == "mutter":
            env.update(MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{OUTPUT[0]}x{OUTPUT[1]}")
            self.spawn(["mutter", "--nested", "--wayland", "--no-x11", "--wayland-display", "koldrix-mutter"],
                       env, "desktop.log")
            self.socket = "koldrix-mutter"
        elif self.name == "kwin_wayland":
            self.spawn(["kwin_wayland", "--x11-display", self.display, "--socket", "koldrix-kwin", "--width",
                        str(OUTPUT[0]), "--height", str(OUTPUT[1]), "--no-lockscreen"], env, "desktop.log")
            self.socket = "koldrix-kwin"
        elif self.name == "sway":
            why = self.start_sway(env)
            if why:
                return why
        else:
            return "unknown desktop"
        if self.name in ("mutter", "kwin_wayland", "sway"):
            socket = os.path.join(self.runtime, self.socket)
            if not self.wait_for(lambda: os.path.exists(socket), 20):
                return "its Wayland socket did not appear: " + self.log_tail("desktop.log")
            self.game_env = {k: v for k, v in env.items() if k != "DISPLAY"}
            self.game_env.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        time.sleep(2)
        if any(p.poll() is not None for p in self.processes[1:]):
            return "it ended at once: " + self.log_tail("desktop.log")
        return None

    def start_sway(self, env):
        if shutil.which("sway") is None:
            return "sway is not installed"
        if os.geteuid() == 0:
            try:
                pwd.getpwnam(SWAY_USER)
            except KeyError:
                subprocess.run(["useradd", "--system", "--no-create-home", SWAY_USER], check=True)
            user = pwd.getpwnam(SWAY_USER)
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            os.chown(self.dir, user.pw_uid, user.pw_gid)
            os.chmod(self.dir, 0o755)
            subprocess.run(["xhost", f"+si:localuser:{SWAY_USER}"], env=env, capture_output=True)
            self.as_user = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]
            env["HOME"] = self.dir
        config = os.path.join(self.dir, "sway.config")
        with open(config, "w") as out:
            out.write(f"output * resolution {OUTPUT[0]}x{OUTPUT[1]} position 0 0\n"
                      "default_border normal\ndefault_floating_border normal\n")
        os.chmod(config, 0o644)
        env.update(WLR_BACKENDS="x11", WLR_X11_OUTPUTS="1", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        before = set(os.listdir(self.runtime))
        self.spawn(["sway", "-c", config], env, "desktop.log", user=True)
        found = []
        self.wait_for(lambda: found.extend(n for n in set(os.listdir(self.runtime)) - before
                                           if n.startswith("wayland-") and not n.endswith(".lock")) or found, 20)
        self.socket = found[0] if found else "wayland-1"
        self.sway_env = env
        return None

    def log_tail(self, log):
        try:
            with open(os.path.join(self.dir, log)) as f:
                return " ".join(f.read().split()[-30:])
        except OSError:
            return ""

    def screen(self):
        return Picture.of_screen(self.display)


def check(desktop, keys):
    """Runs the game on the started desktop; returns the cells of its row."""
    cells = {}
    game = desktop.spawn([KOLDRIX], desktop.game_env, "game.log", user=bool(desktop.as_user))
    origin = []
    desktop.wait_for(lambda: origin.append(keys["main"].origin_in(desktop.screen())) or origin[-1], 20)
    origin = origin[-1] if origin else None
    if origin is None:
        return {"size": "no window: " + desktop.log_tail("game.log")}
    ox, oy = origin
    at = lambda p: (ox + p[0], oy + p[1])
    time.sleep(1.5)  # the welcome, then the setup

    # At its size: the board's both ends pixel for pixel where a 585 x 428 window has them.
    shot = desktop.screen()
    exact = keys["main right"].origin_in(shot) == origin and keys["main"].origin_in(shot) == origin
    # Not resizable: dragging the lower right corner changes nothing around the window.
    strip = lambda s: [s.row(y, ox + 590, 120) for y in range(oy + 300, oy + 520, 10)]
    around = strip(shot)
    desktop.xdotool("mousemove", ox + 586, oy + 429)
    desktop.xdotool("mousedown", 1)
    desktop.xdotool("mousemove", ox + 700, oy + 520)
    time.sleep(0.3)
    desktop.xdotool("mouseup", 1)
    time.sleep(0.7)
    shot = desktop.screen()
    fixed = keys["main"].origin_in(shot) == origin and strip(shot) == around
    cells["size"] = ("ok" if exact and fixed else "FAIL") + f" 585x428 at {ox},{oy}" + \
        ("" if exact else ", not pixel for pixel") + ("" if fixed else ", changed by a drag")

    # G and info open their windows, which close again.
    results = []
    desktop.click(at(FAME))
    hof = []
    desktop.wait_for(lambda: hof.append(keys["hof"].origin_in(desktop.screen())) or hof[-1], 8)
    if hof and hof[-1]:
        hx, hy = hof[-1]
        desktop.click((hx + HOF_CLOSE[0], hy + HOF_CLOSE[1]))
        closed = desktop.wait_for(lambda: keys["hof"].origin_in(desktop.screen()) is None, 8)
        results.append("G ok" if closed else "G FAIL: did not close")
    else:
        results.append("G FAIL: nothing opened")
    desktop.click(at(INFO))
    helped = desktop.wait_for(lambda: keys["help"].origin_in(desktop.screen()) is not None, 8)
    if helped:
        desktop.click((OUTPUT[0] - 20, OUTPUT[1] - 20))  # elsewhere: the help window closes when left
        closed = desktop.wait_for(lambda: keys["help"].origin_in(desktop.screen()) is None, 8)
        results.append("info ok" if closed else "info FAIL: did not close")
    else:
        results.append("info FAIL: nothing opened")
    cells["G, info"] = ", ".join(results)

    # A click drops the disc where the marker shows.
    desktop.click(at(START))
    time.sleep(1.0)
    middle = cell_middle(CELL_COLUMN, 1)
    empty = desktop.screen().at(*at(cell_sample(CELL_COLUMN, 1)))
    desktop.xdotool("mousemove", *at((middle[0] - 3, middle[1])))
    time.sleep(0.1)
    desktop.xdotool("mousemove", *at(middle))
    time.sleep(0.6)
    marked = desktop.screen().at(*at(cell_sample(CELL_COLUMN, 1)))
    desktop.xdotool("click", 1)
    time.sleep(1.0)
    dropped = classify(desktop.screen().at(*at(cell_sample(CELL_COLUMN, 1))))
    marker = marked != empty
    cells["disc"] = ("ok" if marker and dropped == "blue" else "FAIL") + \
        f": marker {'shown' if marker else 'not shown'}, then a {dropped} disc in column {CELL_COLUMN}"

    # No maximise: a double click on the title bar (which maximises a window that can
    # be) leaves it as it is; on X11 the window manager's list of actions has none.
    desktop.click((ox + 200, oy - 12), double=True)
    time.sleep(1.0)
    still = keys["main"].origin_in(desktop.screen()) == origin
    notes = []
    if desktop.name in ("openbox", "kwin_x11"):
        wid = desktop.xdotool("search", "--name", "^KOLDRIX 4.0N$").split()
        actions = subprocess.run(["xprop", "-display", desktop.display, "-id", wid[0], "_NET_WM_ALLOWED_ACTIONS"],
                                 capture_output=True, text=True).stdout if wid else ""
        offered = "MAXIMIZE" in actions
        notes.append("window manager offers maximise" if offered else "no maximise action")
        still = still and not offered
    if desktop.name == "mutter":
        notes.append("Qt 6.4's own title bar draws a maximise button; mutter refuses it")
        still = False
    cells["no maximise"] = ("ok" if still else "FAIL") + (": " + "; ".join(notes) if notes else
                                                           (": not maximised" if still else ": maximised"))
    if game.poll() is not None:
        cells["size"] += " (the game ended: " + desktop.log_tail("game.log") + ")"
    return cells


def main():
    pictures = os.path.join(WORK, "pictures")
    os.makedirs(pictures, exist_ok=True)
    reference = Desktop("reference")
    reference.start_outer()
    subprocess.run([PICTURES, pictures], env={**reference.env, "QT_QPA_PLATFORM": "xcb"}, cwd=pictures,
                   capture_output=True, timeout=60)
    reference.end()
    form1 = Picture.of_file(os.path.join(pictures, "Form1.png"))
    form4 = Picture.of_file(os.path.join(pictures, "Form4.png"))
    help_ = Picture.of_file(os.path.join(pictures, "aboutform.png"))
    # The band under the board with the column numbers 1 and 9 (the cells above repeat),
    # inside the board's outermost ring, which shows the background's noise.
    numbers = busy_row(form1, 48, 40, range(330, 358))
    keys = {"main": Key(form1, 9, numbers, 80), "main right": Key(form1, 367, numbers, 80),
            "hof": Key(form4, 88, busy_row(form4, 88, 200, range(10, 70)), 200),
            "help": Key(help_, 12, busy_row(help_, 12, 240, range(12, 120)), 240)}

    columns = ["size", "G, info", "disc", "no maximise"]
    rows = []
    for name in DESKTOPS:
        desktop = Desktop(name)
        started = time.time()
        try:
            why = desktop.start()
            cells = {"size": "skipped: " + why} if why else check(desktop, keys)
        except Exception as error:  # a desktop that breaks the run is reported, the rest go on
            cells = {"size": f"FAIL: {type(error).__name__}: {error}"}
        finally:
            desktop.end()
        rows.append((name, cells, time.time() - started))
        print(f"{name}: " + " | ".join(cells.get(c, "") for c in columns), file=sys.stderr, flush=True)

    print("| desktop | window at its size, not resizable | G and info open and close | "
          "a click drops a disc where the marker shows | no maximise | seconds |")
    print("|---|---|---|---|---|---|")
    for name, cells, seconds in rows:
        print(f"| {name} | " + " | ".join(cells.get(c, "") for c in columns) + f" | {seconds:.0f} |")
    failed = any("FAIL" in " ".join(cells.values()) for _, cells, _ in rows)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
