#!/usr/bin/env bash
# Starts the game natively on a Wayland compositor (Weston's headless backend, no
# screen needed) and checks that its main window is created and painted there, and
# that the game then keeps running until it is told to end. Then, in a Wayland
# session with an X server beside it (an Xvfb standing in for XWayland), checks the
# window system the game chooses itself: Weston draws no title bars, so the game goes
# through the X server, whose window manager frames it; but not when that X screen
# has fewer pixels than Weston's output, as XWayland's has under a fractional scale.
#
#   tools/wayland-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh weston qt6-wayland xvfb xdotool
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target koldrix koldrix-startup-probe > /dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=koldrix-check --idle-time=0 > "$work/weston.log" 2>&1 &
weston=$!
xvfb=""
trap 'kill "$weston" $xvfb 2> /dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/koldrix-check" ] && break
  sleep 0.1
done
export WAYLAND_DISPLAY=koldrix-check QT_QPA_PLATFORM=wayland
unset DISPLAY

# The startup probe runs the game's own start and reports its main window's first paint.
painted=$(cd "$work" && timeout 30 "$OLDPWD/build/koldrix-startup-probe" 2> "$work/probe.log" | sed -n 's/^first paint //p')
if [ -z "$painted" ]; then
  echo "FAIL: no painted main window on Wayland"; cat "$work/probe.log"; exit 1
fi
echo "ok: the main window was painted on Wayland"

# The game itself: the welcome, then the setup screen; it must still run after 3 s.
(cd "$work" && exec "$OLDPWD/build/koldrix" 2> "$work/game.log") &
game=$!
sleep 3
if ! kill -0 "$game" 2> /dev/null; then
  echo "FAIL: the game ended on its own"; cat "$work/game.log"; exit 1
fi
kill "$game"
wait "$game" || true
echo "ok: the game ran on Wayland until it was ended"
if [ -s "$work/game.log" ]; then
  echo "what it said on standard error:"; cat "$work/game.log"
fi

# chosen SCREEN EXPECTED: the game, left to choose in a Wayland session, on Weston
# with an X server of that screen size beside it.
chosen() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3> "$work/display" > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  local display=":$(cat "$work/display")" window=""
  (cd "$work" && env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_SESSION_TYPE=wayland \
    "$OLDPWD/build/koldrix" 2> "$work/game.log") &
  game=$!
  for _ in $(seq 30); do
    window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^KOLDRIX 4.0N$' 2> /dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  local route=Wayland
  [ -n "$window" ] && route=X11
  if ! kill -0 "$game" 2> /dev/null; then
    echo "FAIL: with an X screen of $1 the game ended on its own"; cat "$work/game.log"; exit 1
  fi
  kill "$game"; wait "$game" || true
  kill "$xvfb"; wait "$xvfb" 2> /dev/null || true
  xvfb="" && : > "$work/display"
  if [ "$route" != "$2" ]; then
    echo "FAIL: with an X screen of $1 beside Weston the game chose $route, not $2"; exit 1
  fi
  echo "ok: with an X screen of $1 beside Weston's 1024x640 output the game chose $route"
}
chosen 1280x1024 X11
chosen 800x600 Wayland
