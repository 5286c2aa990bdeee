"""A desktop started nested on Xvfb for tools/desktop_matrix.py and
tools/scale_sharpness.py: the outer X display, the desktop itself (an X11 window
manager, or a Wayland compositor with its XWayland), the environment of a session
of it for the game, the pointer, screen grabs, and what the desktop tells of a window.

Desktops: openbox, kwin_x11, mutter, mutter-wayland (mutter, the game told to use
Wayland), kwin_wayland, sway (run as a user who is not root, as it demands).
"""
import json
import os
import pwd
import shutil
import signal
import subprocess
import time

import numpy
from Xlib import X, display as xdisplay

OUTER = (1280, 1024)
OUTPUT = (1024, 768)
# With a scale: room for the main window at 200 % (1170 x 856 pixels) and its frame.
SCALED_OUTER = (2560, 1600)
SCALED_OUTPUT = (2048, 1536)
SWAY_USER = "koldrix-matrix"
WAYLAND = ("mutter", "mutter-wayland", "kwin_wayland", "sway")


class Picture:
    """8-bit RGB pixels, rows of columns."""

    def __init__(self, pixels):
        self.pixels = pixels

    @classmethod
    def of_file(cls, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        _, width, height, _, data = ppm.split(maxsplit=4)
        return cls(numpy.frombuffer(data[:3 * int(width) * int(height)], numpy.uint8)
                   .reshape(int(height), int(width), 3))

    def save(self, path, box=None):
        pixels = self.pixels
        if box:
            x, y, w, h = box
            pixels = pixels[max(y, 0):max(y + h, 0), max(x, 0):max(x + w, 0)]
        header = f"P6 {pixels.shape[1]} {pixels.shape[0]} 255\n".encode()
        subprocess.run(["convert", "ppm:-", path], input=header + numpy.ascontiguousarray(pixels).tobytes(),
                       check=True)

    def at(self, x, y):
        return tuple(int(v) for v in self.pixels[y, x])

    def colours(self, box):
        x, y, w, h = box
        block = self.pixels[y:y + h, x:x + w].reshape(-1, 3)
        return len(numpy.unique(block[:, 0].astype(numpy.uint32) << 16 | block[:, 1].astype(numpy.uint32) << 8
                                | block[:, 2]))


class Screen(Picture):
    """A grab of an X display's root window."""

    def __init__(self, name):
        connection = xdisplay.Display(name)
        try:
            root = connection.screen().root
            geometry = root.get_geometry()
            data = root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xffffffff).data
        finally:
            connection.close()
        bgrx = numpy.frombuffer(data, numpy.uint8).reshape(geometry.height, geometry.width, 4)
        super().__init__(numpy.ascontiguousarray(bgrx[:, :, 2::-1]))


class WindowLook:
    """Finds a window on the screen by parts of its own picture that stay as they are
    (regions in window pixels): one row of them, the key, is looked for byte for
    byte, and each place where it shows is checked against the whole regions."""

    MATCH = 0.98  # the share of a region's pixels that must be the same

    def __init__(self, picture, *regions):
        self.picture, self.regions = picture, regions
        rows = [(picture.colours((x, y, w, 1)), x, y, w) for x, y, w, h in regions for y in range(y, y + h)]
        _, self.key_x, self.key_y, width = max(rows)
        self.key = picture.pixels[self.key_y, self.key_x:self.key_x + width].tobytes()

    def _matches(self, screen, ox, oy, regions):
        for x, y, w, h in regions:
            if ox + x < 0 or oy + y < 0:
                return False
            block = screen.pixels[oy + y:oy + y + h, ox + x:ox + x + w]
            if block.shape != (h, w, 3):
                return False
            if (block == self.picture.pixels[y:y + h, x:x + w]).all(axis=2).mean() < self.MATCH:
                return False
        return True

    def find(self, screen, whole=False):
        """The window's origin on the screen, or None; `whole`: every region, else the first."""
        regions = self.regions if whole else self.regions[:1]
        data = screen.pixels.tobytes()
        row_bytes = 3 * screen.pixels.shape[1]
        at = data.find(self.key)
        while at >= 0:
            if at % 3 == 0:
                y, x = divmod(at // 3, screen.pixels.shape[1])
                origin = (x - self.key_x, y - self.key_y)
                if at % row_bytes + len(self.key) <= row_bytes and self._matches(screen, *origin, regions):
                    return origin
            at = data.find(self.key, at + 1)
        return None


def classify(rgb):
    r, g, b = rgb
    if b > r + 20:
        return "blue"
    if r > b + 20:
        return "red"
    return "empty"


class Desktop:
    def __init__(self, name, work, shots, scale=None, tag="", framebuffer=False, xwayland_scale=False):
        """`scale`: the output's scale (Wayland compositors); `framebuffer`: mutter's
        fractional scaling; `xwayland_scale`: KWin lets X11 programs scale themselves."""
        self.name, self.shots, self.scale = name, shots, scale
        self.framebuffer, self.xwayland_scale = framebuffer, xwayland_scale
        self.outer, self.output = (SCALED_OUTER, SCALED_OUTPUT) if scale else (OUTER, OUTPUT)
        self.dir = os.path.join(work, name + (f"-{scale}" if scale else "") + (f"-{tag}" if tag else ""))
        os.makedirs(self.dir, exist_ok=True)
        self.runtime = os.path.join(self.dir, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.processes, self.pids = [], []
        self.as_user = []
        self.inner = None  # the X display of the compositor's XWayland: DISPLAY, XAUTHORITY

    # --- processes ---

    def spawn(self, args, env, log, user=False):
        with open(os.path.join(self.dir, log), "w") as out:
            process = subprocess.Popen((self.as_user if user else []) + args, env=env, stdout=out,
                                       stderr=subprocess.STDOUT, cwd=self.dir, start_new_session=True)
        self.processes.append(process)
        return process

    def run(self, args, env, cwd=None, input_text=None):
        return subprocess.run(args, env=env, cwd=cwd or self.dir, capture_output=True, text=True, timeout=60,
                              input=input_text)

    def end(self):
        """Ends what was started, the last first, each before the next: a desktop that
        outlived its X display would take the next one of that number."""
        for pid in self.pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=5)
            except ProcessLookupError:
                pass
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes, self.pids = [], []
        self.remove_stale_x_locks()

    def remove_stale_x_locks(self):
        """The lock files and sockets of the compositor's X displays, where a compositor
        that had to be killed left them behind (their process is gone)."""
        for number in getattr(self, "x_numbers", []):
            lock = f"/tmp/.X{number}-lock"
            try:
                with open(lock) as f:
                    os.kill(int(f.read().strip()), 0)
            except ProcessLookupError:
                for path in (lock, f"/tmp/.X11-unix/X{number}"):
                    try:
                        os.unlink(path)
                    except FileNotFoundError:
                        pass
            except (OSError, ValueError):
                pass

    def wait_for(self, test, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if test():
                return True
            time.sleep(0.2)
        return False

    def log_tail(self, log):
        try:
            with open(os.path.join(self.dir, log), errors="replace") as f:
                return " ".join(f.read().split()[-30:])
        except OSError:
            return ""

    # --- the outer display, the pointer and the screen ---

    def start_outer(self):
        read, write = os.pipe()
        process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self.outer[0]}x{self.outer[1]}x24",
                                    "-nolisten", "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        self.processes.append(process)
        self.display = ":" + number.decode().strip()
        drop = ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "DISPLAY",
                "XAUTHORITY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "GTK_THEME")
        self.env = {k: v for k, v in os.environ.items() if k not in drop}
        # KDE_DEBUG: a KDE program that loses its display ends, rather than being started
        # again by its crash handler on whatever display has that number next.
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, HOME=self.dir,
                        XDG_CONFIG_HOME=os.path.join(self.dir, "config"), KDE_DEBUG="1")

    def start_bus(self):
        bus = self.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"], self.env)
        address, pid = bus.stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.pids.append(int(pid))

    def xdotool(self, *args):
        return self.run(["xdotool", *map(str, args)], {**self.env, "DISPLAY": self.display}).stdout

    def move(self, point):
        self.xdotool("mousemove", point[0], point[1])

    def click_here(self, double=False):
        self.xdotool("click", *(["--repeat", 2, "--delay", 80] if double else []), 1)

    def click(self, point, double=False):
        self.move(point)
        time.sleep(0.15)
        self.click_here(double)

    def drag(self, start, end):
        self.move(start)
        time.sleep(0.15)
        self.xdotool("mousedown", 1)
        for step in range(1, 6):
            self.move((start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5))
            time.sleep(0.05)
        self.xdotool("mouseup", 1)

    def screen(self):
        return Screen(self.display)

    def save_shot(self, screen, what, box=None):
        screen.save(os.path.join(self.shots, f"{os.path.basename(self.dir)}-{what}.png"), box)

    # --- the desktop ---

    def session_dump(self):
        """A program for the desktop to start, which writes the environment it gives
        its programs (and its own id) into the desktop's folder."""
        script = os.path.join(self.dir, "session-env.sh")
        with open(script, "w") as out:
            out.write(f"#!/bin/sh\necho $$ > {self.dir}/session.pid\nenv > {self.dir}/session.env.part\n"
                      f"mv {self.dir}/session.env.part {self.dir}/session.env\nexec sleep 3600\n")
        os.chmod(script, 0o755)
        return script

    def read_session(self):
        """DISPLAY and XAUTHORITY of the compositor's XWayland, and its Wayland socket."""
        path = os.path.join(self.dir, "session.env")
        if not self.wait_for(lambda: os.path.exists(path), 20):
            return None
        with open(path) as f:
            session = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        with open(os.path.join(self.dir, "session.pid")) as f:
            self.pids.append(int(f.read()))
        self.inner = {k: session[k] for k in ("DISPLAY", "XAUTHORITY") if session.get(k)}
        self.x_numbers = [session[k].lstrip(":").split(".")[0] for k in ("DISPLAY", "GNOME_SETUP_DISPLAY")
                          if session.get(k, "").startswith(":")]
        return session.get("WAYLAND_DISPLAY")

    def start(self):
        """Starts the desktop; returns why it cannot start, or None."""
        self.start_outer()
        self.start_bus()
        env = dict(self.env)
        if self.name == "openbox":
            self.spawn(["openbox", "--sm-disable"], env, "desktop.log")
        elif self.name == "kwin_x11":
            self.spawn(["kwin_x11", "--replace"], env, "desktop.log")
        elif self.name in ("mutter", "mutter-wayland"):
            env.update(MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.output[0]}x{self.output[1]}")
            if self.scale:
                self.mutter_scale(env)
            self.spawn(["mutter", "--nested", "--wayland", "--wayland-display", "koldrix-mutter", "--",
                        self.session_dump()], env, "desktop.log")
        elif self.name == "kwin_wayland":
            why = self.start_kwin_wayland(env)
            if why:
                return why
        elif self.name == "sway":
            why = self.start_sway(env)
            if why:
                return why
        else:
            return "unknown desktop"
        if self.name in WAYLAND:
            socket = self.read_session()
            if socket is None:
                return "it did not start its programs: " + self.log_tail("desktop.log")
            self.game_env = {**self.env, "WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland",
                             **(self.inner or {})}
            if not self.inner:
                self.game_env.pop("DISPLAY")
            if self.name == "mutter-wayland":
                self.game_env["QT_QPA_PLATFORM"] = "wayland"
        else:
            if not self.wait_for(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                                 self.env).stdout, 20):
                return "no window manager answered: " + self.log_tail("desktop.log")
            self.game_env = {**self.env, "XDG_SESSION_TYPE": "x11"}
        time.sleep(1)
        if any(p.poll() is not None for p in self.processes[1:]):
            return "it ended at once: " + self.log_tail("desktop.log")
        return None

    def mutter_scale(self, env):
        """mutter scales its dummy monitor by this factor; a fractional one needs its
        experimental scaling of the monitor's frame buffer (a GSettings key)."""
        env["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"] = str(self.scale)
        if not self.framebuffer:
            return
        settings = os.path.join(self.dir, "config", "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as out:
            out.write("[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n")
        env["GSETTINGS_BACKEND"] = "keyfile"

    def start_kwin_wayland(self, env):
        # Its window on the outer display is the output's size times its scale.
        # The installed program carries file capabilities that a process here may not
        # gain, so it would not start; a plain copy carries none.
        if shutil.which("kwin_wayland") is None:
            return "kwin_wayland is not installed"
        copy = os.path.join(self.dir, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), copy)
        if self.xwayland_scale:
            # What KWin's display settings write for "Legacy applications: apply scaling
            # themselves".
            os.makedirs(env["XDG_CONFIG_HOME"], exist_ok=True)
            with open(os.path.join(env["XDG_CONFIG_HOME"], "kwinrc"), "w") as out:
                out.write(f"[Xwayland]\nScale={self.scale}\n")
        self.spawn([copy, "--x11-display", self.display, "--socket", "koldrix-kwin", "--width", str(round(self.output[0] / (self.scale or 1))),
                    "--height", str(round(self.output[1] / (self.scale or 1))), *(["--scale", str(self.scale)] if self.scale else []),
                    "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities", "--xwayland",
                    self.session_dump()], env, "desktop.log")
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
            for path in (self.dir, self.runtime):
                os.chown(path, user.pw_uid, user.pw_gid)
            os.chmod(self.dir, 0o755)
            self.as_user = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]
        config = os.path.join(self.dir, "sway.config")
        with open(config, "w") as out:
            out.write(f"output * resolution {self.output[0]}x{self.output[1]} position 0 0"
                      + (f" scale {self.scale}" if self.scale else "") + "\n"
                      "default_border normal\ndefault_floating_border normal\n"
                      f"exec {self.session_dump()}\n")
        os.chmod(config, 0o644)
        env.update(WLR_BACKENDS="x11", WLR_X11_OUTPUTS="1", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.spawn(["sway", "-c", config], env, "desktop.log", user=True)
        self.sway_env = env
        return None

    # --- the game and what the desktop tells of it ---

    def start_game(self, program, extra_env=None):
        return self.spawn([program], {**self.game_env, **(extra_env or {})}, "game.log", user=bool(self.as_user))

    def x_display(self):
        """The environment for X tools on the display the game's windows would be on."""
        if self.name in WAYLAND:
            return {**self.env, **self.inner} if self.inner else None
        return self.env

    def x_window(self, title):
        env = self.x_display()
        if env is None:
            return None, None
        ids = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env).stdout.split()
        return (ids[0], env) if ids else (None, env)

    def game_route(self, title):
        if self.name not in WAYLAND:
            return "X11"
        window, _ = self.x_window(title)
        return "X11 through XWayland" if window else "Wayland"

    def x_facts(self, title):
        window, env = self.x_window(title)
        if window is None:
            return None
        info = self.run(["xwininfo", "-id", window], env).stdout
        field = lambda key: info.split(key)[1].split()[0]
        actions = self.run(["xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS"], env).stdout
        return {"size": f"{field('Width:')}x{field('Height:')}", "resizable": "_NET_WM_ACTION_RESIZE" in actions,
                "place": (int(field("Absolute upper-left X:")), int(field("Absolute upper-left Y:"))),
                "maximise": "_NET_WM_ACTION_MAXIMIZE" in actions, "actions": actions}

    def kwin_facts(self, title):
        """What KWin's scripting tells of the window, printed into its log."""
        script = os.path.join(self.dir, "window-facts.js")
        marker = f"koldrix-facts-{time.time_ns()}"
        with open(script, "w") as out:
            out.write("var cs = workspace.clientList();\n"
                      "for (var i = 0; i < cs.length; ++i) { var c = cs[i];\n"
                      f"  if (c.caption != {json.dumps(title)}) continue;\n"
                      f"  print({json.dumps(marker)} + JSON.stringify({{min: c.minSize.width + 'x' + c.minSize.height,"
                      " max: c.maxSize.width + 'x' + c.maxSize.height, resizable: c.resizeable,"
                      " maximizable: c.maximizable, minimizable: c.minimizable})); }\n")
        call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path", "/Scripting", "--method"]
        self.run(call + ["org.kde.kwin.Scripting.loadScript", script, marker], self.env)
        self.run(call + ["org.kde.kwin.Scripting.start"], self.env)
        facts = None
        for _ in range(20):
            with open(os.path.join(self.dir, "desktop.log"), errors="replace") as f:
                lines = [line for line in f if marker in line]
            if lines:
                told = json.loads(lines[-1].split(marker, 1)[1])
                facts = {"size": told["min"] if told["min"] == told["max"] else f"{told['min']} to {told['max']}",
                         "resizable": told["resizable"], "maximise": told["maximizable"],
                         "minimise": told["minimizable"]}
                break
            time.sleep(0.2)
        self.run(call + ["org.kde.kwin.Scripting.unloadScript", marker], self.env)
        return facts

    def sway_facts(self, title):
        sockets = [n for n in os.listdir(self.runtime) if n.startswith("sway-ipc")]
        if not sockets:
            return None
        tree = json.loads(self.run(["swaymsg", "-s", os.path.join(self.runtime, sockets[0]), "-t", "get_tree", "-r"],
                                   self.env).stdout)
        stack = [tree]
        while stack:
            node = stack.pop()
            if node.get("name") == title and node.get("window_rect"):
                rect = node["window_rect"]
                return {"size": f"{rect['width']}x{rect['height']}", "floating": node["type"] == "floating_con",
                        "fullscreen": node.get("fullscreen_mode", 0) != 0}
            stack.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return None

    def window_facts(self, title):
        """Size and whether it can be resized, as the desktop tells; empty where it
        tells nothing."""
        facts = self.x_facts(title)
        if facts is None and self.name == "kwin_wayland":
            facts = self.kwin_facts(title)
        if facts is None and self.name == "sway":
            facts = self.sway_facts(title)
        return {k: v for k, v in (facts or {}).items() if k in ("size", "resizable")}

    def maximise_facts(self, title, origin):
        """Whether the desktop offers to maximise the window, and what shows it."""
        facts = self.x_facts(title)
        if facts is not None:
            return facts["maximise"], ["no maximise action" if not facts["maximise"] else "maximise offered"]
        if self.name == "kwin_wayland":
            facts = self.kwin_facts(title) or {}
            return facts.get("maximise", True), [f"KWin: maximizable {facts.get('maximise')}, "
                                                 f"minimizable {facts.get('minimise')}"]
        if self.name == "sway":
            facts = self.sway_facts(title) or {}
            ok = facts.get("floating") and not facts.get("fullscreen")
            return not ok, ["floating at its own size, a title bar without buttons" if ok
                            else f"sway tiles it: {facts}"]
        return True, ["Qt 6.4's own title bar, which offers maximise"]
