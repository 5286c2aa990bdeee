#!/usr/bin/env bash
# The part of tools/accessibility-session.sh that runs on the private session bus.
set -uo pipefail

workdir=$KOLDRIX_WORKDIR
pids=()
stop() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2> /dev/null || true; done
  wait 2> /dev/null
}
trap stop EXIT

"$KOLDRIX_LAUNCHER" --launch-immediately > "$workdir/bus.log" 2>&1 &
pids+=($!)
bus_up() {
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q "boolean true"
}
for _ in $(seq 50); do
  bus_up && break
  sleep 0.1
done
if ! bus_up; then
  echo "accessibility session skipped: the accessibility bus did not start" >&2
  exit 77
fi

if [ "$KOLDRIX_ORCA" = 1 ]; then
  # Orca's settings live in the work folder; its spoken lines go to speech.log, its
  # debug file keeps only what goes wrong (a full one slows it down much).
  mkdir -p "$workdir/orca"
  export KOLDRIX_SPEECH_LOG="$workdir/speech.log"
  cat > "$workdir/orca/orca-customizations.py" << 'PY'
import logging, os
import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_SEVERE
_handler = logging.FileHandler(os.environ["KOLDRIX_SPEECH_LOG"])
_handler.setFormatter(logging.Formatter("%(asctime)s %(message)s"))
logging.getLogger("speech").addHandler(_handler)
# With speech off Orca drops its own messages (flat review's lines among them)
# before they reach the log: they are logged here as it would have spoken them.
import orca.scripts.default
_speak_message = orca.scripts.default.Script.speakMessage
def _logged_message(self, string, *args, **kwargs):
    if string:
        logging.getLogger("speech").info("SPEECH OUTPUT: '%s'" % string)
    return _speak_message(self, string, *args, **kwargs)
orca.scripts.default.Script.speakMessage = _logged_message
PY
  : > "$KOLDRIX_SPEECH_LOG"
  # Orca starts only when no other Orca runs under this user (on this machine or
  # anywhere else): wait a while for one to end.
  orca_pid=
  for _ in $(seq 30); do
    orca -u "$workdir/orca" -d speech -d braille --debug-file "$workdir/orca-debug.log" > "$workdir/orca.log" 2>&1 &
    orca_pid=$!
    for _ in $(seq 100); do
      kill -0 "$orca_pid" 2> /dev/null || break
      /usr/bin/python3 -c '
import pyatspi, sys
d = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(d.getChildAtIndex(i) is not None and d.getChildAtIndex(i).name == "orca" for i in range(d.childCount)) else 1)' \
        2> /dev/null && break
      sleep 0.2
    done
    kill -0 "$orca_pid" 2> /dev/null && break
    orca_pid=
    sleep 2
  done
  if [ -z "$orca_pid" ]; then
    echo "accessibility session skipped: Orca did not start; it said:" >&2
    cat "$workdir/orca.log" >&2
    exit 77
  fi
  pids+=("$orca_pid")
fi

(cd "$workdir" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$KOLDRIX_PROGRAM") > "$workdir/game.log" 2>&1 &
pids+=($!)
window=$(timeout 30 xdotool search --sync --name '^KOLDRIX 4.0N$' | head -1)
if [ -z "$window" ]; then
  echo "the game's window did not appear; its output:" >&2
  cat "$workdir/game.log" >&2
  exit 1
fi
export KOLDRIX_WINDOW=$window

driver=$1
shift
if [ "${driver%.py}" != "$driver" ]; then
  /usr/bin/python3 "$driver" "$@"
else
  "$driver" "$@"
fi
