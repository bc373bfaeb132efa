# shellcheck shell=bash
# The opening the end-to-end scripts share; each sources it from its own folder:
#   . "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The game runs in the real X server of xvfb-run, with settings and runtime folders of the run's own
# (never the player's) and the dummy audio driver (a script that listens sets SDL_AUDIODRIVER=disk on
# the game's command line).
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

# A check's verdict; the script ends by failing when any check did.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# shot NAME: the whole screen to $out/$shot_prefix NAME.png, once the window has had $shot_pause
# seconds to paint.
shot_pause=0.6
shot_prefix=""
shot() { sleep "$shot_pause"; import -window root "$out/$shot_prefix$1.png"; }

# The game the script started last ($game_pid), ended when the script ends, however it ends.
game_pid=""
stop_game() {
  [ -n "${game_pid:-}" ] || return 0
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
trap stop_game EXIT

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

# Waits until the scripted game's report ($report) matches a pattern (grep -E), for up to TRIES
# (default 150) looks 0.2 s apart; false if it never does.
wait_report() {
  for _ in $(seq 1 "${2:-150}"); do grep -qE "$1" "$report" 2>/dev/null && return 0; sleep 0.2; done
  return 1
}
