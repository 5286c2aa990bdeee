#!/usr/bin/env bash
# Starts the game on the desktops that Debian's packages run here nested on Xvfb —
# X11 with openbox and with kwin_x11, mutter on Wayland, kwin_wayland, and sway (as
# a user who is not root) — in the environment of a session of each, and checks on
# each, with the pointer and the screen: the window appears at its size and cannot be
# resized; G and info open their windows, which close again; a click drops a disc
# where the marker shows; the desktop offers no maximise. Prints a table; a desktop
# that cannot start here is skipped with the reason. Pictures of each desktop's
# windows and title bars land in build/desktop-matrix/. Takes a few minutes; not
# part of the test command.
#
#   tools/desktop-matrix.sh [DESKTOP ...]    (default: all five; also mutter-wayland,
#                                             the game told to use Wayland on mutter)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh kwin-x11 kwin-wayland breeze mutter sway xwayland qt6-wayland dbus-daemon \
  libglib2.0-bin python3-numpy
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target koldrix window-pictures >/dev/null

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
shots=$PWD/build/desktop-matrix
rm -rf "$shots"
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(openbox kwin_x11 mutter kwin_wayland sway)
/usr/bin/python3 tools/desktop_matrix.py "$PWD/build/koldrix" "$PWD/build/window-pictures" "$work" "$shots" \
  "${desktops[@]}"
