#!/usr/bin/env bash
# The scale factor fits the screen: under openbox on Xvfb, at a desktop scale of
# 200 % (Xft.dpi 192), the game's three windows lie wholly on the screen, frames
# included. On a 1366x768 laptop screen they are drawn at factor 1, which fits; on
# 1920x1080 at factor 2.
#   screen_fit_test.sh KOLDRIX
set -uo pipefail
source "$(dirname "$0")/../../tools/xvfb.sh"
koldrix=$(realpath "$1")
work=$(mktemp -d)
pids=()
stop_all() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

# Sets x y w h of a window's frame, in screen pixels.
frame_of() {
  local info extents
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  local cx cy
  cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  x=$((cx - left)) y=$((cy - top)) w=$((w + left + right)) h=$((h + top + bottom))
}

# window_fits SCREEN-W SCREEN-H ID NAME CLIENT-W CLIENT-H
window_fits() {
  local screen_w=$1 screen_h=$2 id=$3 name=$4 want_w=$5 want_h=$6
  local client
  client=$(xwininfo -id "$id" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
  [ "$client" = "${want_w}x${want_h}" ] || problem "$case: $name is $client, not ${want_w}x${want_h}"
  frame_of "$id"
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ]; then
    echo "ok    $case: $name ($client) with its frame at ${w}x${h}+$x+$y, wholly on the screen"
  else
    problem "$case: $name with its frame at ${w}x${h}+$x+$y is not wholly on the ${screen_w}x${screen_h} screen"
  fi
}

# find_window TITLE SECONDS: the id of the shown window of that title, asked again
# and again (xdotool gives up on a window that goes away while it looks, as the
# game's short-lived window for asking the window manager's frame does).
find_window() {
  local id="" _
  for _ in $(seq $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# open_by_click MAIN-WINDOW X Y TITLE: clicks the point of the main window (once more
# if nothing opened, as a click given while the window was still being set up is
# lost) and prints the id of the window that opened.
open_by_click() {
  local main=$1 x=$2 y=$3 title=$4 id="" _
  for _ in 1 2; do
    xdotool mousemove --window "$main" "$x" "$y" click 1
    id=$(find_window "$title" 5)
    [ -n "$id" ] && break
  done
  echo "$id"
}

# one_case SCREEN-W SCREEN-H DPI FACTOR
one_case() {
  local screen_w=$1 screen_h=$2 dpi=$3 k=$4
  case="${screen_w}x${screen_h} at Xft.dpi $dpi"
  local dir="$work/$screen_w"
  mkdir -p -m 700 "$dir/runtime"
  start_xvfb "${screen_w}x${screen_h}" "$dir"
  pids+=("$xvfb")
  export DISPLAY="$xvfb_display" XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
  (cd "$dir" && exec "$koldrix") 2>"$dir/game.err" &
  pids+=($!)
  local main hof help
  main=$(find_window '^KOLDRIX 4.0N$' 20)
  if [ -z "$main" ]; then
    problem "$case: no main window"; cat "$dir/game.err"; stop_all; return
  fi
  sleep 1.5  # the welcome, then the setup
  window_fits "$screen_w" "$screen_h" "$main" "the main window" $((k * 585)) $((k * 428))

  hof=$(open_by_click "$main" $((k * 436)) $((k * 404)) '^ere - galerij$')
  if [ -n "$hof" ]; then
    sleep 0.3
    window_fits "$screen_w" "$screen_h" "$hof" "the hall of fame" $((k * 632)) $((k * 440))
    xdotool mousemove --window "$hof" $((k * 576)) $((k * 356)) click 1  # sluiten
    sleep 0.3
  else
    problem "$case: G opened no hall of fame"; cat "$dir/game.err"
  fi

  help=$(open_by_click "$main" $((k * 541)) $((k * 24)) '^help / info$')
  if [ -n "$help" ]; then
    sleep 0.3
    window_fits "$screen_w" "$screen_h" "$help" "the help window" $((k * 503)) $((k * 435))
  else
    problem "$case: info opened no help window"; cat "$dir/game.err"
  fi
  stop_all
}

one_case 1366 768 192 1
one_case 1920 1080 192 2
exit "$fail"
