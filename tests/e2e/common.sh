# shellcheck shell=bash
# The opening the end-to-end scripts share; each sources it from its own folder:
#   . "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The game runs in an X server of the script's own (tests/e2e/x_server.sh), with settings, data and
# runtime folders of the run's own (never the player's) and the dummy audio driver (a script that
# listens sets SDL_AUDIODRIVER=disk on the game's command line). Scripts run side by side on a busy
# machine: each waits for what it checks (a window, a line of the report, a picture), never for a
# fixed time.
export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

# A check's verdict; the script ends by failing when any check did.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Waits until the game's window ($wid, or the window given) has handled every event sent to it so
# far: the keys and pointer moves of xdotool, a close request (x_sync, which the test's CMake names).
sync_game() { "$TARNWICK_X_SYNC" "${1:-$wid}" 60; }

# The whole screen into a file, once it shows a settled picture: after the game has handled what
# was sent to it, two grabs in a row alike (a moving table is taken as it is after about ten tries).
steady_screen() {
  local file=$1 grab last="" now
  [ -z "${wid:-}" ] || sync_game >/dev/null 2>&1 || true
  grab=$(mktemp --suffix=.miff)
  for _ in $(seq 1 10); do
    import -window root -depth 8 "rgb:$grab.rgb" 2>/dev/null
    now=$(md5sum <"$grab.rgb")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.05
  done
  read -r sw sh < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  convert -size "${sw}x${sh}" -depth 8 "rgb:$grab.rgb" "$file"
  rm -f "$grab" "$grab.rgb"
}
# shot NAME: the settled screen to $out/$shot_prefix NAME.png; snap NAME: the screen as it is now
# (a ball rolling), after the game has handled what was sent to it.
shot_prefix=""
shot() { steady_screen "$out/$shot_prefix$1.png"; }
snap() {
  [ -z "${wid:-}" ] || sync_game >/dev/null 2>&1 || true
  import -window root "$out/$shot_prefix$1.png"
}

# The game the script started last ($game_pid), ended when the script ends, however it ends.
game_pid=""
stop_game() {
  [ -n "${game_pid:-}" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
trap stop_game EXIT

# A window manager of the script's own (openbox), for frames, maximizing and full screen; it ends
# with the script, after the game.
wm_pid=""
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  trap 'stop_game; kill "$wm_pid" 2>/dev/null || true' EXIT
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until 60 wm_ready || fail "openbox did not start"
}
# The main window, under a window manager: the visible one at least 790 wide (the splash goes first).
main_window() {
  local w
  for _ in $(seq 1 300); do
    for w in $(xdotool search --onlyvisible --name '^Tarnwick$' 2>/dev/null || true); do
      if [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}')" -ge 790 ] 2>/dev/null; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# The main window (Qt also maps a hidden window named after the program: take the visible one).
find_window() { timeout 30 xdotool search --sync --onlyvisible --name "${1:-^Tarnwick$}" | head -n 1; }
# The client area starts below the menu bar: the table's top in the window, while the window is at
# the table's own size.
client_top() {
  local h
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  echo $((h - 520))
}
# The window's upper-left corner on the screen, as "x y".
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'; }

# Waits until the scripted game's report ($report) matches a pattern (grep -E), for up to SECONDS
# (default 60); false if it never does.
wait_report() {
  local until=$((SECONDS + ${2:-60}))
  while :; do
    grep -qE "$1" "$report" 2>/dev/null && return 0
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}
# Waits until a command succeeds, for up to SECONDS (for conditions on a picture or a file).
wait_until() {
  local until=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}
