#!/usr/bin/env bash
# The window on a 1920 x 1080 screen, with a small window manager (openbox) of this test's own:
# resized, maximized, aimed and shot on the scaled table, full screen on F11 and back, closed and
# started again with its size and state remembered. Screenshots go to OUT_DIR/fill_*.png.
# Usage: fill_screen.sh SCRIPTED_BINARY CLOSE_REQUEST RUN_DIR OUT_DIR (under a 1920 x 1080
# x_server.sh).
set -euo pipefail

scripted=$(realpath "$1")
close_request=$(realpath "$2")
run_dir=$(realpath "$3")
out=$(realpath -m "$4")
mkdir -p "$out"
rm -f "$out"/fill_*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
shot_prefix=fill_
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

start_window_manager

cd "$run_dir"
report=$(mktemp)
start_game() {
  rm -f "$report"
  TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT=$report "$scripted" &
  game_pid=$!
  # The splash goes first; the main window is the visible one at least 790 wide.
  wid=$(main_window) || return 0
  wait_report '^phase menu' || true
  # The window manager has framed the window (its title bar is where title_double_click looks).
  framed() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
  wait_until 30 framed || fail "openbox did not frame the window"
}
size() { xwininfo -id "$wid" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'; }
# Waits until the window's size is no longer "W H" (a change the window manager makes in its time).
size_changed_from() {
  local from=$1
  wait_until 30 eval '[ "$(size)" != "$from" ]' || true
}
# The title bar: a few pixels above the client area, left of the middle.
title_double_click() {
  local x y
  read -r x y < <(origin "$wid")
  local was
  was=$(size)
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  # Two clicks further apart than the window manager's double-click time are two single clicks (on
  # a busy machine they can be): a player would double-click again.
  for _ in 1 2 3; do
    xdotool mousemove $((x + 60)) $((y - 8)) click --repeat 2 --delay 80 1
    wait_until 10 eval '[ "$(size)" != "$was" ]' && break
  done
  sync_game
}
# The view below the menu bar and where the table picture stands in it: scale, crispness, corner.
fit() {
  local w h
  read -r w h < <(size)
  awk -v w="$w" -v h="$((h - bar))" 'BEGIN {
    s = w / 790; if (h / 520 < s) s = h / 520
    k = int(s); crisp = k >= 1 && s <= k * 1.1; if (crisp) s = k
    printf "%s %d %d %d\n", s, crisp, int((w - 790 * s) / 2), int((h - 520 * s) / 2) }'
}
# Window coordinates of the middle of table pixel (x, y).
at() { awk -v s="$scale" -v l="$left" -v t="$top" -v b="$bar" -v x="$1" -v y="$2" \
  'BEGIN {printf "%d %d\n", l + (x + 0.5) * s, b + t + (y + 0.5) * s}'; }

# --- The smallest window, then a size of the player's, then maximized -----------------------------
start_game
[ -n "$wid" ] || { fail "no window"; exit 1; }
read -r w0 h0 < <(size)
bar=$((h0 - 520))
[ "$w0" = 790 ] && pass "starts at today's size, 790 x 520 below a $bar px menu bar" || fail "starts at $w0 x $h0"
xdotool windowsize "$wid" 1200 $((bar + 800))
size_changed_from "$w0 $h0"
sync_game
read -r w h < <(size)
[ "$w" = 1200 ] && pass "resized to ${w} x ${h}" || fail "resize gave $w x $h"
shot resized
title_double_click
read -r w h < <(size)
[ "$w" = 1920 ] && [ "$h" -gt 900 ] && pass "maximized to $w x $h" || fail "not maximized: $w x $h"
read -r scale crisp left top < <(fit)
echo "table at scale $scale (crisp $crisp), corner ($left, $top)"
shot maximized_menu

# --- A level on the scaled table: the first aim dot lies under the pointer -------------------------
read -r x y < <(at 187 37)
xdotool mousemove --window "$wid" "$x" "$y" click 1
wait_report '^turn 1' && pass "level 1 starts from its scaled button" || fail "no player turn"
read -r bx by < <(awk '/^ball / {print $2, $3; exit}' "$report")
mx=$((bx - 100))
[ $mx -lt 25 ] && mx=$((bx + 100))
read -r px py < <(at "$bx" "$by")
read -r qx qy < <(at "$mx" "$by")
xdotool mousemove --window "$wid" "$px" "$py" mousedown 1
xdotool mousemove --window "$wid" $(((px + qx) / 2)) "$qy"
xdotool mousemove --window "$wid" "$qx" "$qy"
shot aiming
read -r ox oy < <(origin "$wid")
p=$(pixel "$out/fill_aiming.png" $((ox + qx)) $((oy + qy)))
[ "$p" = "srgb(255,255,255)" ] && pass "the first aim dot lies under the pointer" || fail "under the pointer: $p"
p=$(pixel "$out/fill_aiming.png" $((ox + px)) $((oy + py)))
[ "$p" = "srgb(255,255,255)" ] && pass "the selection mark lies on the ball's centre" || fail "on the ball: $p"
xdotool mouseup 1
wait_report '^first 0' && pass "the shot was released" || fail "no shot"
snap rolling

# --- F11 and back ----------------------------------------------------------------------------------
# F11 pressed on the activated window, as a player presses it; the window manager's resize awaited.
press_f11() {
  local was
  was=$(size)
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  xdotool key F11
  size_changed_from "$was"
  sync_game
}
press_f11
read -r w h < <(size)
[ "$w" = 1920 ] && [ "$h" = 1080 ] && pass "F11: full screen, $w x $h" || fail "F11 gave $w x $h"
shot full_screen
press_f11
read -r w2 h2 < <(size)
[ "$w2" = 1920 ] && [ "$h2" -lt 1080 ] && pass "F11 again: maximized as before, $w2 x $h2" || fail "back to $w2 x $h2"
shot back

# --- Closed and started again: maximized, and the player's size under it ------------------------------
"$close_request" "$wid"
closed() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_until 30 closed || true
kill -0 "$game_pid" 2>/dev/null && fail "the window did not close" || pass "closed"
game_pid=""
start_game
read -r w h < <(size)
[ "$w" = 1920 ] && pass "started again maximized, $w x $h" || fail "started again at $w x $h"
shot restarted
title_double_click
read -r w h < <(size)
[ "$w" = 1200 ] && [ "$h" = $((bar + 800)) ] && pass "restored to the player's size, $w x $h" ||
  fail "restored to $w x $h"
shot restored
stop_game

echo "$failures failed"
[ "$failures" = 0 ]
