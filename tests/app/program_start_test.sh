#!/usr/bin/env bash
# The real program at its door: a wrong command line and a missing or unreachable
# display each give one line and their exit code before Qt starts; the offscreen
# platform still starts the game; and a menu start (--data-home) in a temporary
# home, as a user who is not root, carries ~/dropwell.hof over into
# ~/.local/share/koldrix, or leaves it where it is when the home folder refuses.
#
#   program_start_test.sh KOLDRIX
set -euo pipefail
koldrix=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

# Runs the program to its end; sets code, out and err.
run() {
  code=0
  "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# One line on stderr containing each of the given texts, nothing on stdout.
expect_refusal() {
  local what=$1 want_code=$2
  shift 2
  [ "$code" = "$want_code" ] || problem "$what: exit code $code, not $want_code (stderr: $err)"
  [ -z "$out" ] || problem "$what: printed on stdout: $out"
  [ "$(wc -l <"$work/err")" = 1 ] || problem "$what: not one line on stderr: $err"
  local text
  for text in "$@"; do
    grep -qF -- "$text" <<<"$err" || problem "$what: '$text' missing in: $err"
  done
}

# An X display number with no server behind it.
free_display=""
for n in $(seq 917 999); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix; then
    free_display=":$n"
    break
  fi
done

mkdir -m 700 "$work/runtime"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime")

run "$koldrix" --bogus
expect_refusal "an unknown option" 2 "'--bogus'" "--help"
run "$koldrix" extra
expect_refusal "an argument" 2 "'extra'" "--help"
run "${no_display[@]}" "$koldrix"
expect_refusal "no display" 1 "no display" "DISPLAY is not set"
run "${no_display[@]}" QT_QPA_PLATFORM=xcb "$koldrix"
expect_refusal "the X platform without a display" 1 "no display" "DISPLAY is not set"
run "${no_display[@]}" QT_QPA_PLATFORM=wayland "$koldrix"
expect_refusal "the Wayland platform without a compositor" 1 "no display" "Wayland"
run "${no_display[@]}" DISPLAY="$free_display" "$koldrix"
expect_refusal "an unreachable display" 1 "no display" "'$free_display'"

# The offscreen platform needs no display: the game starts and runs until stopped.
run "${no_display[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$koldrix"
[ "$code" = 124 ] || problem "offscreen: the game ended by itself with exit code $code: $err"

# Menu starts as a player who is not root: nobody, in a home of nobody's own.
as_player=()
if [ "$(id -u)" = 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
player_dir() {
  mkdir -p "$@"
  [ "$(id -u)" != 0 ] || chown 65534:65534 "$@"
}
menu_start() {
  local home=$1
  player_dir "$home/runtime"
  chmod 700 "$home/runtime"
  "${as_player[@]}" env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$koldrix" --data-home >"$home.out" 2>"$home.err" </dev/null &
  pids+=($!)
}
stop_game() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
}

home=$work/carry
player_dir "$home"
printf 'winners of earlier menu starts' >"$home/dropwell.hof"
[ "$(id -u)" != 0 ] || chown 65534:65534 "$home/dropwell.hof"
menu_start "$home"
new=$home/.local/share/koldrix/dropwell.hof
# The new name comes first, the link in the old place last: wait for the link.
for _ in $(seq 200); do
  [ "$(readlink "$home/dropwell.hof")" = "$new" ] && break
  sleep 0.05
done
stop_game
[ "$(cat "$new" 2>/dev/null)" = "winners of earlier menu starts" ] || problem "--data-home: the winners did not reach $new"
[ "$(readlink "$home/dropwell.hof")" = "$new" ] || problem "--data-home: ~/dropwell.hof is no link to the moved one"
[ ! -s "$home.err" ] || problem "--data-home: printed: $(cat "$home.err")"

# A home folder that refuses the move: the file stays, the game says so and plays on.
home=$work/refuse
player_dir "$home/.local/share/koldrix"
printf 'winners of earlier menu starts' >"$home/dropwell.hof"
if [ "$(id -u)" = 0 ]; then chown 65534:65534 "$home/dropwell.hof"; fi
chmod 555 "$home"
menu_start "$home"
for _ in $(seq 200); do
  [ -s "$home.err" ] && break
  sleep 0.05
done
sleep 0.5
kill -0 "${pids[-1]}" 2>/dev/null || problem "--data-home in a read-only home: the game did not start"
stop_game
chmod 755 "$home"
[ "$(cat "$home/dropwell.hof")" = "winners of earlier menu starts" ] || problem "--data-home: the refused file changed"
[ ! -e "$home/.local/share/koldrix/dropwell.hof" ] || problem "--data-home: a copy was left beside the refused file"
grep -q "stays in the home folder" "$home.err" || problem "--data-home in a read-only home said: $(cat "$home.err")"
[ "$(wc -l <"$home.err")" = 1 ] || problem "--data-home in a read-only home: not one line: $(cat "$home.err")"

[ "$fail" = 0 ] && echo "the program's door: all cases as expected"
exit "$fail"
