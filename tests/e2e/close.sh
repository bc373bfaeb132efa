#!/usr/bin/env bash
# One close request (WM_DELETE_WINDOW, as a window manager's close button sends it) at each moment
# of the game, reached deterministically with the scripted build: the program must end at the first
# request and store its settings. Usage: close.sh RUN_DIR SCRIPTED_BINARY CLOSE_REQUEST
set -euo pipefail

run_dir=$(realpath "$1")
scripted=$(realpath "$2")
close_request=$(realpath "$3")

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$run_dir"

phase() { awk '/^phase / {print $2}' "$report" 2>/dev/null; }
wait_phase() { wait_report "^phase $1\$"; }

# Starts the scripted game, brings it to a moment with the given steps, sends one close request and
# checks that the program ends (within 30 s, on a busy machine), having written its settings.
moment() {
  local name=$1 steps=$2 shortcut=${3:-}
  # Settings of the moment's own: each moment must store them afresh.
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  report=$(mktemp)
  TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT=$report TARNWICK_TEST_SHORTCUT=$shortcut "$scripted" &
  local pid=$!
  wid=$(find_window)
  top=$(client_top "$wid")
  if ! $steps; then
    fail "$name: the moment was not reached (phase $(phase))"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    return
  fi
  "$close_request" "$wid"
  local ended=0
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until 30 gone && ended=1
  if [ $ended = 0 ]; then
    fail "$name: the first close request was ignored"
    kill "$pid"
  fi
  wait "$pid" 2>/dev/null || true
  local conf=$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf
  if [ $ended = 1 ] && grep -q '^1753=1' "$conf" 2>/dev/null && grep -q '^5314=1' "$conf"; then
    pass "$name: ended at the first close request and stored its settings"
  elif [ $ended = 1 ]; then
    fail "$name: no settings stored"
  fi
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$report"
}

at_level_select() { wait_phase menu; }
start_level() { wait_phase menu && xdotool mousemove --window "$wid" 187 $((37 + top)) click 1; }
settling() { start_level && wait_phase settling; }
# The user's opening shot: a full pull on the first ball, or a weak nudge that reaches nothing.
shoot() {
  start_level && wait_phase user || return 1
  read -r bx by _ < <(awk '/^ball / {print $2, $3, $4; exit}' "$report")
  local dx=$1 mx
  mx=$((bx - dx)); [ $mx -lt 25 ] && mx=$((bx + dx))
  xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
  xdotool mousemove --window "$wid" "$mx" $((by + top)) mouseup 1
}
rolling() { shoot 150 && wait_phase rolling; }
computer_wait() { shoot 24 && wait_phase computer-wait; }
result() { start_level && wait_phase result; }

moment "level-select screen" at_level_select
moment "settle phase" settling
moment "a shot rolling" rolling
moment "the computer's aim shown" computer_wait
moment "the result screen" result result

echo "$failures failed"
[ "$failures" = 0 ]
