#!/usr/bin/env python3
"""Measures how sharp the game's main window shows at a desktop scale of 125 %, 150 %
and 200 %, on each route a player can have there: natively on the Wayland
compositor, or through its XWayland (enlarged by the compositor, or scaling itself
where the desktop lets X11 programs do that), and on the route the game chooses
itself. Prints a table, then the same routes as a compositor that draws with the
graphics processor shows them (modelled), since the compositors nested here draw in
software and partly otherwise.

Run by tools/scale-sharpness.sh. Usage:
    scale_sharpness.py KOLDRIX WORKDIR SHOTDIR [DESKTOP ...]
DESKTOP: mutter, kwin_wayland, sway (default: all three).

Each route's main window, in its setup screen, is grabbed from the screen and
compared with the exact pictures of the game on X11 at factor 1 and 2:
  shown     its size on the screen, in device pixels;
  colours   distinct colours in it; blurring mixes new ones;
  edges     how steep its edges are: the mean squared difference of neighbouring
            pixels, against that of the exact factor-1 picture enlarged to the same
            size pixel for pixel (1.00: as steep as that; a blur spreads each edge
            over more pixels and lowers it);
  exact     the share of its pixels whose colour is one of the exact pictures';
  same      where it is shown at factor 1 or 2, the share of its pixels that are
            those of the exact picture of that size.
"""
import os
import sys
import time

import numpy

from desktop_session import Desktop, Picture

KOLDRIX, WORK, SHOTS = sys.argv[1:4]
DESKTOPS = sys.argv[4:] or ["mutter", "kwin_wayland", "sway"]
SCALES = [1.25, 1.5, 2]
MAIN_TITLE = "KOLDRIX 4.0N"
WINDOW = (585, 428)
WAYLAND = {"QT_QPA_PLATFORM": "wayland"}
X11 = {"QT_QPA_PLATFORM": "xcb"}
CHOICE = {}  # the game chooses, as in a session of the desktop
NOTES = {
    "mutter": "mutter nested in a window shows its logical pixels, so at a fractional scale "
              "every route here is scaled once more on the way to the screen",
    "kwin_wayland": "KWin draws without OpenGL here (QPainter), which enlarges and shrinks pixel for pixel",
    "sway": "sway draws with pixman here, which enlarges and shrinks pixel for pixel; with a graphics "
            "processor it does so at whole scales only (its scale_filter 'smart')",
}


def routes(desktop, scale):
    """(route, the game's environment, Xft.dpi set on XWayland or None, desktop options)."""
    dpi = round(96 * scale)
    if desktop == "mutter":
        if scale != int(scale):
            # GNOME scales fractionally only with mutter's experimental scaling of the
            # monitor's frame buffer, under which X11 windows are enlarged from factor 1.
            fractional = {"framebuffer": True}
            return [("Wayland", WAYLAND, None, fractional), ("XWayland, enlarged by mutter", X11, None, fractional),
                    ("the game's choice", CHOICE, None, fractional)]
        # A whole scale without it: X11 programs scale themselves by Xft.dpi, which
        # GNOME's settings daemon sets to 96 times the scale.
        return [("Wayland", WAYLAND, None, {}), ("XWayland, scaling itself (Xft.dpi)", X11, dpi, {}),
                ("the game's choice", CHOICE, dpi, {}),
                ("fractional scaling on: XWayland, enlarged by mutter", X11, None, {"framebuffer": True}),
                ("fractional scaling on: the game's choice", CHOICE, None, {"framebuffer": True})]
    if desktop == "kwin_wayland":
        return [("Wayland", WAYLAND, None, {}), ("XWayland, enlarged by KWin", X11, None, {}),
                ("XWayland, scaling itself (KWin's setting, Xft.dpi)", X11, dpi, {"xwayland_scale": True}),
                ("the game's choice", CHOICE, None, {})]
    return [("Wayland", WAYLAND, None, {}), ("XWayland, enlarged by sway", X11, None, {}),
            ("the game's choice", CHOICE, None, {})]


def frame_box(pixels):
    """The bounding box of the board's yellow frame: the rows where yellow runs across
    the board (its top and bottom bands), not the short yellow captions beside it."""
    p = pixels.astype(int)
    yellow = (p[:, :, 0] > 200) & (p[:, :, 1] > 200) & (p[:, :, 2] < 90)
    counts = yellow.sum(axis=1)
    if counts.max() < 100:
        return None
    rows = numpy.nonzero(counts > counts.max() // 2)[0]
    columns = numpy.nonzero(yellow[rows].any(axis=0))[0]
    return (int(columns.min()), int(rows.min()), int(columns.max() - columns.min() + 1),
            int(rows.max() - rows.min() + 1))


def drawn_area(pixels, design_box):
    """The main window's client area as drawn: where its board's frame shows, against
    where it lies in the exact factor-1 picture; the frame's width on the screen gives
    the factor the window is really shown at."""
    x, y, w, _ = frame_box(pixels)
    shown = w / design_box[2]
    return (round(x - design_box[0] * shown), round(y - design_box[1] * shown), round(WINDOW[0] * shown),
            round(WINDOW[1] * shown))


def colour_codes(pixels):
    flat = pixels.reshape(-1, 3).astype(numpy.uint32)
    return flat[:, 0] << 16 | flat[:, 1] << 8 | flat[:, 2]


def edge_energy(pixels):
    p = pixels.astype(numpy.int32)
    dx = ((p[:, 1:] - p[:, :-1]) ** 2).sum(axis=2)
    dy = ((p[1:] - p[:-1]) ** 2).sum(axis=2)
    return (dx.sum() + dy.sum()) / p.shape[0] / p.shape[1]


def resampled(pixels, factor, smooth):
    """Enlarged or shrunk by `factor` as a compositor samples a window's pixels: the
    nearest pixel, or between the four nearest (bilinear, as graphics processors do),
    rounded to 8 bits."""
    height, width = pixels.shape[:2]
    size = (round(width * factor), round(height * factor))
    ys = ((numpy.arange(size[1]) + 0.5) / factor - 0.5).clip(0, height - 1)
    xs = ((numpy.arange(size[0]) + 0.5) / factor - 0.5).clip(0, width - 1)
    if not smooth:
        return pixels[numpy.rint(ys).astype(int)][:, numpy.rint(xs).astype(int)]
    y0, x0 = numpy.floor(ys).astype(int), numpy.floor(xs).astype(int)
    y1, x1 = (y0 + 1).clip(0, height - 1), (x0 + 1).clip(0, width - 1)
    fy, fx = (ys - y0)[:, None, None], (xs - x0)[None, :, None]
    p = pixels.astype(float)
    top = p[y0][:, x0] * (1 - fx) + p[y0][:, x1] * fx
    bottom = p[y1][:, x0] * (1 - fx) + p[y1][:, x1] * fx
    return numpy.rint(top * (1 - fy) + bottom * fy).clip(0, 255).astype(numpy.uint8)


class Measure:
    def __init__(self, exact1, exact2):
        self.exact1, self.exact2 = exact1, exact2
        self.exact_colours = numpy.union1d(colour_codes(exact1), colour_codes(exact2))
        self.frame = frame_box(exact1)

    def aligned(self, screen, area):
        """The window's pixels on the screen; where it is shown at the size of an exact
        picture, placed within two pixels where most of them are that picture's."""
        x, y, w, h = area
        exact = [e for e in (self.exact1, self.exact2) if e.shape[:2] == (h, w)]
        if exact:
            def same(dx, dy):
                block = screen[y + dy:y + dy + h, x + dx:x + dx + w]
                return (block == exact[0]).all(axis=2).mean() if block.shape == exact[0].shape else 0
            _, x, y = max((same(dx, dy), x + dx, y + dy) for dx in range(-2, 3) for dy in range(-2, 3))
        return screen[max(y, 0):y + h, max(x, 0):x + w]

    def of(self, pixels):
        height, width = pixels.shape[:2]
        reference = edge_energy(resampled(self.exact1, width / self.exact1.shape[1], smooth=False))
        codes = colour_codes(pixels)
        same = [f"{(pixels == exact).all(axis=2).mean():.1%}" for exact in (self.exact1, self.exact2)
                if exact.shape == pixels.shape]
        return (f"{width}x{height} | {len(numpy.unique(codes))} | {edge_energy(pixels) / reference:.2f} | "
                f"{numpy.isin(codes, self.exact_colours).mean():.0%} | {''.join(same)}")


def exact_pictures():
    """The game on bare X displays at Xft.dpi 96 and 192: factor 1 and 2, no frame."""
    pictures = []
    for dpi in (96, 192):
        desktop = Desktop(f"exact-{dpi}", WORK, SHOTS, scale=dpi / 96)
        try:
            desktop.start_outer()
            desktop.run(["xrdb", "-nocpp", "-merge"], desktop.env, input_text=f"Xft.dpi: {dpi}\n")
            desktop.game_env = {**desktop.env, **X11}
            desktop.start_game(KOLDRIX)
            facts = [None]

            def shown():
                facts[0] = desktop.x_facts(MAIN_TITLE)
                return facts[0] is not None
            if not desktop.wait_for(shown, 20):
                raise RuntimeError("no window on X11: " + desktop.log_tail("game.log"))
            time.sleep(1.5)  # the welcome, then the setup
            x, y = facts[0]["place"]
            k = dpi // 96
            pictures.append(desktop.screen().pixels[y:y + WINDOW[1] * k, x:x + WINDOW[0] * k])
        finally:
            desktop.end()
    return pictures


def measure_route(name, scale, number, route, measure):
    """The route's cells of the table: shown, colours, edges, exact (or why not)."""
    title, game_env, dpi, options = route
    desktop = Desktop(name, WORK, SHOTS, scale=scale, tag=str(number), **options)
    try:
        why = desktop.start()
        if why:
            return "skipped: " + why + " | | | |"
        if dpi is not None:
            desktop.run(["xrdb", "-nocpp", "-merge"], desktop.x_display(), input_text=f"Xft.dpi: {dpi}\n")
        desktop.start_game(KOLDRIX, game_env)
        if not desktop.wait_for(lambda: frame_box(desktop.screen().pixels) is not None, 20):
            return "no window: " + desktop.log_tail("game.log") + " | | | |"
        time.sleep(2.5)  # the welcome, then the setup, and the compositor's next frame
        screen = desktop.screen()
        pixels = measure.aligned(screen.pixels, drawn_area(screen.pixels, measure.frame))
        Picture(pixels).save(os.path.join(SHOTS, f"{name}-{round(scale * 100)}-{number}.png"))
        cells = measure.of(pixels)
        if game_env is CHOICE:
            cells = desktop.game_route(MAIN_TITLE) + ": " + cells
        return cells
    finally:
        desktop.end()


def modelled(measure, exact2):
    """What a compositor drawing with the graphics processor shows: Qt's picture at
    factor 2 shrunk, or that at factor 1 enlarged, sampled bilinearly."""
    print("\nModelled: a compositor that draws with the graphics processor (bilinear sampling), "
          "from the exact pictures")
    print("| scale | route | shown | colours | edges | exact colours | same |")
    print("|---|---|---|---|---|---|---|")
    for scale in SCALES:
        rows = [("Wayland: factor 2 shrunk" if scale < 2 else "Wayland: factor 2 as it is",
                 resampled(exact2, scale / 2, smooth=True)),
                ("XWayland: factor 1 enlarged", resampled(measure.exact1, scale, smooth=True))]
        if scale == 2:
            rows.append(("XWayland: factor 1 doubled pixel for pixel", resampled(measure.exact1, 2, smooth=False)))
        for route, pixels in rows:
            print(f"| {scale:.0%} | {route} | {measure.of(pixels)} |")


def main():
    os.makedirs(SHOTS, exist_ok=True)
    exact1, exact2 = exact_pictures()
    Picture(exact1).save(os.path.join(SHOTS, "exact-1x.png"))
    Picture(exact2).save(os.path.join(SHOTS, "exact-2x.png"))
    measure = Measure(exact1, exact2)
    print("Exact pictures (the game on X11): factor 1: " + measure.of(exact1).replace(" |", ",") +
          "; factor 2: " + measure.of(exact2).replace(" |", ","))
    print("\n| desktop | scale | route | shown | colours | edges | exact colours | same |")
    print("|---|---|---|---|---|---|---|---|")
    for name in DESKTOPS:
        for scale in SCALES:
            for number, route in enumerate(routes(name, scale)):
                started = time.time()
                print(f"| {name} | {scale:.0%} | {route[0]} | {measure_route(name, scale, number, route, measure)} |",
                      flush=True)
                print(f"  ({time.time() - started:.0f} s)", file=sys.stderr, flush=True)
    print("\nHere: " + "; ".join(f"{name}: {NOTES[name]}" for name in DESKTOPS if name in NOTES) + ".")
    modelled(measure, exact2)
    print(f"\nThe windows as grabbed: {SHOTS}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
