#!/usr/bin/env bash
# Measures how sharp the game's main window shows at a desktop scale of 125 %, 150 %
# and 200 % on mutter, kwin_wayland and sway (nested on Xvfb), natively on Wayland
# and through XWayland, against the exact pictures at factor 1 and 2; prints a table.
# The grabbed windows land in build/scale-sharpness/. Takes a few minutes; not part
# of the test command.
#
#   tools/scale-sharpness.sh [DESKTOP ...]    (default: mutter kwin_wayland sway)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh kwin-wayland breeze mutter sway xwayland qt6-wayland dbus-daemon libglib2.0-bin \
  python3-numpy
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target koldrix >/dev/null

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
shots=$PWD/build/scale-sharpness
rm -rf "$shots"
/usr/bin/python3 tools/scale_sharpness.py "$PWD/build/koldrix" "$work" "$shots" "$@"
