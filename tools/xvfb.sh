# An X server on a free display, for the scripts that run the game in a real window
# (sourced, not run).
#
#   start_xvfb SIZE FOLDER   Xvfb with one screen of SIZE (WIDTHxHEIGHT, 24 bits); it
#                            picks a free display and writes the number to
#                            FOLDER/display, its log goes to FOLDER/xvfb.log. Sets
#                            xvfb (its process) and xvfb_display (":N").
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$2/display" >"$2/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$2/display" ] && break
    sleep 0.05
  done
  xvfb_display=":$(cat "$2/display")"
}
