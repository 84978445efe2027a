# Sourced by the scripts that run the real game in a window on a virtual display.
#
# open_display WORK: starts a virtual display on a number that the display server picks itself among
# the free ones, waits until it takes clients and sets `display` and `xvfb`. Fails with the server's
# own words when it does not come up. The screen's pixels are kept in WORK/Xvfb_screen0 (an X window
# dump, read live), so a script can look at what the game shows without a screenshot tool.
#
# wait_for_window NAME GAME_PID DATA_DIR GAME_ERR: waits for the game's window and sets `window`. Fails
# at once, with what the game printed and the end of its log, when the game ends before showing one.
# The window is looked for once the game has loaded its first scene since the call (the call comes
# right after the start, well before the game gets that far): while it sets up its drawing, the first
# window it opens may be replaced by another.
#
# start_game_window GAME DATA_DIR WORK: opens a display, starts GAME on it with DATA_DIR and waits for
# its window, setting `display`, `xvfb`, `game` and `window`. A start that shows no window is told in
# full and tried again on a new display, up to three times, so that a display server lost to another
# one's clean-up does not fail the check; a game that cannot show a window fails every time.

open_display() {
  local work=$1
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 720x1280x24 -fbdir "$work" -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb.err" &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$work/display" ]; then
    echo "$0: the virtual display did not come up; it said:" >&2
    tail -n 20 "$work/xvfb.err" >&2 || true
    return 1
  fi
  display=:$(head -n 1 "$work/display" | tr -d '[:space:]')
  # A server on a number that another one was just leaving can lose its socket to the other's
  # clean-up: take it only once a client really reaches it.
  for _ in $(seq 50); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$0: the virtual display $display came up but takes no client" >&2
  return 1
}

wait_for_window() {
  local name=$1 game=$2 data=$3 err=$4
  local loads
  loads=$(scene_loads "$data")
  window=""
  # A busy machine (a whole test suite beside it) may take a while to show the first frame.
  for _ in $(seq 1200); do
    if (($(scene_loads "$data") > loads)); then
      window=$(DISPLAY=$display xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1 || true)
      [ -n "$window" ] && return 0
    fi
    if ! kill -0 "$game" 2>/dev/null; then
      local status=0
      wait "$game" || status=$?
      say_what_the_game_said "the game ended with $status before it showed a window" "$data" "$err"
      return 1
    fi
    sleep 0.1
  done
  say_what_the_game_said "the game showed no window in two minutes" "$data" "$err"
  return 1
}

# scene_loads DATA_DIR: how many scene loads the game's log holds.
scene_loads() {
  local n
  n=$(grep -c '\[Scene\] Loaded ' "$1/cardfort.log" 2>/dev/null) || true
  echo "${n:-0}"
}

# say_what_the_game_said WHAT DATA_DIR GAME_ERR
say_what_the_game_said() {
  echo "$0: $1; the game printed:" >&2
  tail -n 20 "$3" >&2 || true
  echo "$0: the end of its log:" >&2
  tail -n 20 "$2/cardfort.log" >&2 || true
}

start_game_window() {
  local binary=$1 data=$2 work=$3
  for attempt in 1 2 3; do
    if open_display "$work"; then
      DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" >/dev/null 2>"$work/game.err" &
      game=$!
      wait_for_window Cardfort "$game" "$data" "$work/game.err" && return 0
      kill "$game" 2>/dev/null || true
      wait "$game" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    [ "$attempt" -lt 3 ] && echo "$0: start $attempt showed no window; trying again" >&2
  done
  return 1
}
