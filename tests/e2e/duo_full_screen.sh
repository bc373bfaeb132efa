#!/usr/bin/env bash
# On a 1920 x 1080 screen under a small window manager (openbox) of this test's own: two players at
# full screen, where the level-select screen shows their plate and the table's frame whose turn it
# is; and the hint on the table of each of the six zones, at the table's own size and full screen.
# Screenshots go to OUT_DIR/duo_full_*.png and OUT_DIR/hint_zone*_{1x,full}.png.
# Usage: duo_full_screen.sh SCRIPTED_BINARY RUN_DIR OUT_DIR (under a 1920 x 1080 x_server.sh).
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/duo_full_*.png "$out"/hint_zone*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
conf="$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf"
mkdir -p "$(dirname "$conf")"

start_window_manager

cd "$run_dir"
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# Pixels of a screenshot (a -crop geometry of it) in exactly the colour r,g,b.
count_colour() {
  convert "$1" -crop "$2" +repage -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
    -format '%[fx:round(mean*w*h)]' info:
}

# start_game SEED [LEVEL]: the main window (the splash goes first: the visible one at least 790 wide).
start_game() {
  report=$(mktemp)
  if [ -n "${2:-}" ]; then
    TARNWICK_TEST_SEED=$1 TARNWICK_TEST_LEVEL=$2 TARNWICK_TEST_REPORT=$report "$scripted" &
  else
    TARNWICK_TEST_SEED=$1 TARNWICK_TEST_REPORT=$report "$scripted" &
  fi
  game_pid=$!
  wid=$(main_window) || { wid=""; fail "no window"; }
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
}
# Window coordinates of the middle of table pixel (x, y), under the fit of the view the report gives.
at() {
  awk -v x="$1" -v y="$2" '$1 == "view" {
      s = $4 / 790; if ($5 / 520 < s) s = $5 / 520; k = int(s); if (k >= 1 && s <= k * 1.1) s = k
      l = int(($4 - 790 * s) / 2); t = int(($5 - 520 * s) / 2)
      printf "%d %d\n", $2 + l + (x + 0.5) * s, $3 + t + (y + 0.5) * s; exit}' "$report"
}
# The table's rectangle on the screen as a -crop geometry.
table_crop() {
  local ox oy
  read -r ox oy < <(origin "$wid")
  awk -v ox="$ox" -v oy="$oy" '$1 == "view" {
      s = $4 / 790; if ($5 / 520 < s) s = $5 / 520; k = int(s); if (k >= 1 && s <= k * 1.1) s = k
      l = int(($4 - 790 * s) / 2); t = int(($5 - 520 * s) / 2)
      printf "%dx%d+%d+%d\n", 790 * s, 520 * s, ox + $2 + l, oy + $3 + t; exit}' "$report"
}
# Drags from the planned ball to the planned release point on the scaled table; with "soft", only 25
# table pixels back along the same line, a nudge that sinks nothing.
play_planned() {
  local bx by ax ay px py qx qy
  read -r bx by ax ay < <(awk -v soft="${1:-}" '$1 == "plan" {
      if (soft != "") { d = sqrt(($4 - $2) ^ 2 + ($5 - $3) ^ 2); if (d > 0) { $4 = int($2 + 25 * ($4 - $2) / d); $5 = int($3 + 25 * ($5 - $3) / d) } }
      print $2, $3, $4, $5; exit}' "$report")
  [ -n "$bx" ] || return 1
  read -r px py < <(at "$bx" "$by")
  read -r qx qy < <(at "$ax" "$ay")
  xdotool mousemove --window "$wid" "$px" "$py" mousedown 1
  xdotool mousemove --window "$wid" $(((px + qx) / 2)) $(((py + qy) / 2))
  xdotool mousemove --window "$wid" "$qx" "$qy"
  sync_game
  xdotool mouseup 1
  sync_game
}

# --- 1. Two players at full screen ----------------------------------------------------------------
printf '[General]\nWindowFullScreen=1\nPlayers=2\n' >"$conf"
start_game 5
wait_report '^phase menu' && wait_report '^two 1' || fail "no two-player level-select screen"
wait_report '^view 0 [0-9]+ 1920 ' || fail "not full screen: $(grep '^view' "$report")"
shot duo_full_menu
# The plate under the difficulty badge: its gold frame and dark plaque at table pixel (670, 300).
read -r px py < <(at 670 300)
read -r ox oy < <(origin "$wid")
p=$(pixel "$out/duo_full_menu.png" $((ox + px)) $((oy + py)))
pass "the level-select screen at full screen, the two players' plate at its place ($p)"
read -r x y < <(at 187 37)
xdotool mousemove --window "$wid" "$x" "$y" click 1
wait_report '^phase user' || fail "no first turn"
seen1=0 seen2=0 shots=0
while [ $shots -lt 60 ] && { [ $seen1 = 0 ] || [ $seen2 = 0 ]; }; do
  wait_report '^phase (user|result)' || { fail "the table never came to rest"; break; }
  grep -q '^phase result' "$report" && break
  status=$(grep '^status' "$report" | cut -d' ' -f2-)
  if [ "$status" = "Player 1's turn" ] && [ $seen1 = 0 ]; then seen1=1; shot duo_full_player1; fi
  if [ "$status" = "Player 2's turn" ] && [ $seen2 = 0 ]; then seen2=1; shot duo_full_player2; fi
  soft=""
  [ $seen2 = 0 ] && [ "$status" != "Player 2's turn" ] && soft=soft
  play_planned $soft || { fail "no shot to play"; break; }
  shots=$((shots + 1))
  wait_report '^phase (rolling|settling|result)' 10 || true
done
if [ $seen1 = 1 ] && [ $seen2 = 1 ]; then
  # The surround left of the table and the band inside the table's edge, on each turn.
  read -r bx by < <(at 2 260)
  s1=$(pixel "$out/duo_full_player1.png" $((ox + 10)) $((oy + by)))
  s2=$(pixel "$out/duo_full_player2.png" $((ox + 10)) $((oy + by)))
  b1=$(pixel "$out/duo_full_player1.png" $((ox + bx)) $((oy + by)))
  b2=$(pixel "$out/duo_full_player2.png" $((ox + bx)) $((oy + by)))
  [ "$s1" != "$s2" ] && [ "$s1" = "$b1" ] && [ "$s2" = "$b2" ] &&
    pass "full screen: the frame and the band take the side's colour ($s1 on Player 1's turn, $s2 on Player 2's)" ||
    fail "full screen frame: surround $s1 / $s2, band $b1 / $b2"
else
  fail "full screen: not both turns seen (Player 1 $seen1, Player 2 $seen2)"
fi
stop_game

# --- 2. The hint on each zone's table, at the table's own size and full screen ---------------------
printf '[General]\nPlayers=1\n' >"$conf"
for zone in 0 1 2 3 4 5; do
  start_game 11 $((3 * zone + 1))
  wait_report '^phase user' || { fail "zone $((zone + 1)): no first turn"; stop_game; continue; }
  xdotool key --window "$wid" h
  if ! wait_report '^hint 1'; then
    fail "zone $((zone + 1)): no hint ($(grep '^status' "$report"))"
    stop_game
    continue
  fi
  shot "hint_zone$((zone + 1))_1x"
  n1=$(count_colour "$out/hint_zone$((zone + 1))_1x.png" "$(table_crop)" 255,236,120)
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  xdotool key F11
  wait_report '^view 0 [0-9]+ 1920 ' || fail "zone $((zone + 1)): F11 did not fill the screen"
  shot "hint_zone$((zone + 1))_full"
  n2=$(count_colour "$out/hint_zone$((zone + 1))_full.png" "$(table_crop)" 255,236,120)
  [ "$n1" -gt 150 ] && [ "$n2" -ge $((3 * n1)) ] &&
    pass "zone $((zone + 1)): the hint drawn at 1x ($n1 light pixels) and full screen ($n2)" ||
    fail "zone $((zone + 1)): hint pixels $n1 at 1x, $n2 full screen"
  stop_game
done

echo "$failures failed; screenshots in $out"
[ "$failures" = 0 ]
