#!/usr/bin/env bash
# Under a dark desktop palette the game keeps Qt's light one: its three windows are
# drawn pixel for pixel as on a desktop without a theme, with the palette dark from
# the start (the GTK 3 theme with Adwaita:dark) and turning dark while the game runs
# (Qt's dark Fusion colours). On Xvfb, since the GTK theme needs a display.
#   dark_theme_test.sh WINDOW-PICTURES
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
source "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb 1280x1024 "$work"
export DISPLAY="$xvfb_display" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME GTK_THEME QT_STYLE_OVERRIDE

fail=0
# draw NAME EXPECTED-DESKTOP-PALETTE [ENV=VALUE ...] [-- ARGUMENT]
draw() {
  local name=$1 expected=$2
  shift 2
  local settings=() argument=()
  while [ $# -gt 0 ]; do
    [ "$1" = "--" ] && { argument=("$2"); break; }
    settings+=("$1")
    shift
  done
  mkdir -p "$work/$name"
  local said
  said=$(cd "$work/$name" && env "${settings[@]}" timeout 60 "$program" "$work/$name" "${argument[@]}" 2>"$work/$name.err")
  if [ "$said" != "desktop palette $expected" ]; then
    echo "FAIL: $name: '$said', not a $expected desktop palette"; cat "$work/$name.err"; fail=1
  fi
}

draw default light
draw gtk3-adwaita-dark dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
draw fusion-dark-later light -- dark-later
for name in gtk3-adwaita-dark fusion-dark-later; do
  for window in Form1 aboutform Form4; do
    if [ ! -s "$work/default/$window.png" ] || [ ! -s "$work/$name/$window.png" ]; then
      echo "FAIL: $name: no picture of $window"; fail=1
    elif differing=$(compare -metric AE "$work/default/$window.png" "$work/$name/$window.png" null: 2>&1) && [ "$differing" = 0 ]; then
      echo "ok    $name: $window pixel-identical to the default"
    else
      echo "FAIL: $name: $window differs from the default in $differing pixels"; fail=1
    fi
  done
done
exit "$fail"
